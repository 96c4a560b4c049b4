/*
 * Runs real scene changes through the service locator and checks which save scope a component's
 * writes end up in. Loading Boot binds the project services; the gameplay scenes then find them
 * through the static ProjectServices lookup, so Boot has to be loaded before either of them. A
 * worker in MainCity counts frames into the scene scope, and a bootstrapper notes at each arrival
 * what the scope of the entered scene holds. Both report through static members, because their
 * instances are gone or out of reach when the test reads the results, and the fixture's
 * constructor resets these for each test.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/testing/TestEngine.h"
#include "game/core/CoreRegistration.h"
#include "game/core/SaveLoad/DefaultSaveLoadSystem.h"
#include "game/core/SceneChanger/GlobalGameData.h"
#include "game/core/SceneChanger/SceneChanger.h"
#include "game/core/SceneChanger/TransitionUI.h"
#include "game/core/ServiceLocator/Binders/ServiceBinder.h"
#include "game/core/ServiceLocator/Bootstrapper.h"
#include "game/core/ServiceLocator/ProjectServices.h"
#include "game/core/ServiceLocator/SceneStarter.h"
#include "tests/game/core/SceneChanger/SceneChangeFixture.h"
#include "tests/game/core/support/Fields.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using namespace Quorvane;
using namespace Quorvane::Core;
using namespace Quorvane::Core::SaveLoad;
using engine::Ref;
using QuorvaneTests::SetField;

namespace
{

// The project binder of the test's boot scene: the scene changer, the global game data, the overlay and the save
// system, constructed and initialised in the project binder's order.
class SceneChangeProjectBinder final : public Binders::ServiceBinder<IProjectService>
{
public:
    // The strings are the names under which BuildBoot fills these private references, so a renamed
    // string has to change there too. The base call keeps the inherited fields visible to the
    // visitor.
    void Reflect(engine::FieldVisitor& visitor) override
    {
        Binders::ServiceBinder<IProjectService>::Reflect(visitor);
        visitor("_allGameScenesContainer", _allGameScenesContainer);
        visitor("_transitionUI", _transitionUI);
    }

protected:
    void BindServices() override
    {
        // BuildBoot attaches the save system to the same object before the binder, which is why a
        // plain GetComponent finds it.
        auto* saveLoadSystem = GetComponent<DefaultSaveLoadSystem>();
        // Both references are dereferenced here, so they must be set before the scene start runs
        // the binder. The changer comes first because the game data and the save system are both
        // built on it.
        _sceneChanger = std::make_unique<SceneChanger>(*_allGameScenesContainer, *_transitionUI);
        _globalGameData = std::make_unique<GlobalGameData>(*_sceneChanger);
        BindAsSelf<TransitionUI>(*_transitionUI);
        // A service bound under an interface is found only by that interface, so callers ask for
        // ISaveLoadSystem and ISceneChanger. The overlay is bound as itself, which
        // StepUntilSettled relies on.
        BindAs<DefaultSaveLoadSystem, ISaveLoadSystem>(*saveLoadSystem);
        BindAs<SceneChanger, ISceneChanger>(*_sceneChanger);
        saveLoadSystem->Construct(*_sceneChanger);
        _sceneChanger->Initialize();
        saveLoadSystem->Initialize();
        _transitionUI->Initialize();
        _globalGameData->Initialize();
    }

private:
    Ref<AllGameScenesDataContainer> _allGameScenesContainer;
    Ref<TransitionUI> _transitionUI;
    // The binder owns these two, while the locator is handed plain references. Members are
    // destroyed in reverse order of declaration, so the game data goes before the changer it was
    // built from.
    std::unique_ptr<SceneChanger> _sceneChanger;
    std::unique_ptr<GlobalGameData> _globalGameData;
};

// Works in the city every frame and saves it in the scene scope; writes nothing while its scene is torn down.
class CityWorker final : public engine::Component
{
protected:
    // Reads the count back from the scope and stores it one higher: 0 becomes 1 on the first
    // frame, then 2, and so on. The early return matters because the scope already belongs to the
    // next scene while the old one is torn down, and a write then would land in the wrong place.
    void Update() override
    {
        if (GlobalGameData::IsUnloadingScene())
            return;
        ISaveLoadSystem* saveLoadSystem = ProjectServices::GetService<ISaveLoadSystem>();
        lastSaved = saveLoadSystem->SceneScope().GetInt("worked", 0) + 1;
        saveLoadSystem->SceneScope().SaveInt("worked", lastSaved);
    }
    // Records whether the unloading flag was up when the worker died. If it was not, a marker is
    // saved that the test later looks for.
    void OnDestroy() override
    {
        destroyedWhileUnloading = GlobalGameData::IsUnloadingScene();
        if (!destroyedWhileUnloading)
            ProjectServices::GetService<ISaveLoadSystem>()->SceneScope().SaveBool("left_untidy", true);
    }

public:
    // Static so that the values outlive the worker, which is destroyed with its scene before the
    // test looks at them.
    static inline bool destroyedWhileUnloading = false;
    static inline int lastSaved = 0;
};

// What a scene's composition root reads at its start: where the hero came from and what the scene saved.
class ArrivalBootstrap final : public Bootstrapper
{
public:
    int DefaultStartOrder() const override { return 0; }
    void Bootstrap() override
    {
        auto* sceneChanger = ProjectServices::GetService<ISceneChanger>();
        auto* saveLoadSystem = ProjectServices::GetService<ISaveLoadSystem>();
        // Entering MainCity from Boot with exit index 1 gives "Boot exit 1 worked 0". The last
        // number comes from the scope of the scene being entered, not from the one just left.
        arrivals.push_back(QuorvaneTests::NameOf(sceneChanger->PreviousScene()) + " exit " +
                           std::to_string(sceneChanger->PreviousSceneExitIndex()) + " worked " +
                           std::to_string(saveLoadSystem->SceneScope().GetInt("worked", 0)));
    }
    static inline std::vector<std::string> arrivals;
};

class SceneChangeSaveTest : public ::testing::Test
{
protected:
    // Prepares the data and registers the builders without loading anything; each test decides
    // when Boot starts. The statics are reset first because they would otherwise carry over from
    // an earlier test in the same process.
    SceneChangeSaveTest()
    {
        ArrivalBootstrap::arrivals.clear();
        CityWorker::lastSaved = 0;
        CityWorker::destroyedWhileUnloading = false;
        // The last argument is the prefix of the scene's stored keys: "city" leads to the
        // "city_INT_DATA" that the test reads from PlayerPrefs.
        QuorvaneTests::DescribeScene(noneScene, "NONE", "none");
        QuorvaneTests::DescribeScene(bootScene, "Boot", "boot");
        QuorvaneTests::DescribeScene(city, "MainCity", "city");
        QuorvaneTests::DescribeScene(sawmill, "Sawmill", "sawmill");
        using SceneRef = Ref<SceneData>;
        SetField(catalogue, "_noneScene", SceneRef(noneScene));
        SetField(catalogue, "_allGameScenes",
                 std::vector<SceneRef>{SceneRef(bootScene), SceneRef(city), SceneRef(sawmill)});

        // Types are registered before the scene builders can run, since Create looks them up by
        // these names.
        auto& registry = t->Components();
        CoreRegistration::RegisterComponents(registry);
        registry.Register<SceneChangeProjectBinder>("SceneChangeProjectBinder");
        t->Scenes().RegisterScene("Boot", [this](engine::Scene& scene) { BuildBoot(scene); });
        // A builder runs at each load, so the second visit to MainCity gets a fresh worker and a
        // fresh bootstrapper. The flag is what gives MainCity a worker and Sawmill none.
        t->Scenes().RegisterScene("MainCity", [this](engine::Scene& scene) { BuildGameplay(scene, true); });
        t->Scenes().RegisterScene("Sawmill", [this](engine::Scene& scene) { BuildGameplay(scene, false); });
    }

    // Unloads while every member is still alive. Left to the members' own destruction, the
    // catalogue and the scene data would go before the engine, which is declared first, while
    // components still refer to them.
    ~SceneChangeSaveTest() override { t->Scenes().UnloadAll(); }

    // Returns the base type, so callers cast it down with static_cast. That cast is unchecked: the
    // type string and the cast target must name the same class.
    engine::Component& Create(engine::GameObject& object, const char* type)
    {
        return object.AttachComponent(t->Components().Create(type));
    }

    // A scene start as content lays it out: the starter, the project locator with its binder and save system, and
    // under it the overlay (created by its registered name) with its two faders.
    void BuildBoot(engine::Scene& scene)
    {
        auto& starter = static_cast<SceneStarter&>(Create(scene.CreateGameObject("SceneStarter"), "SceneStarter"));
        auto& projectObject = scene.CreateGameObject("ProjectServices");
        auto& project = static_cast<ProjectServices&>(Create(projectObject, "ProjectServices"));
        Create(projectObject, "DefaultSaveLoadSystem");
        auto& binder = static_cast<SceneChangeProjectBinder&>(Create(projectObject, "SceneChangeProjectBinder"));
        // The overlay hangs under the project object because it has to outlive the boot scene;
        // later scene changes still show it.
        auto& overlayObject = scene.CreateGameObject("TransitionUI", &projectObject.GetTransform());
        auto& transitionUI = static_cast<TransitionUI&>(Create(overlayObject, "TransitionUI"));
        using FaderRef = Ref<UI::Transitions::BaseSceneFaderAnimation>;
        // Each fader object is named after the field it fills, so one string serves as both the
        // object's name and the field's name.
        for (const char* field : {"_mainFadeAnimation", "_simpleBlackFadeAnimation"})
        {
            auto& fader =
                scene.CreateGameObject(field, &overlayObject.GetTransform()).AddComponent<QuorvaneTests::FramesFader>();
            SetField(transitionUI, field, FaderRef(fader));
        }
        SetField(binder, "_allGameScenesContainer", Ref<AllGameScenesDataContainer>(catalogue));
        SetField(binder, "_transitionUI", Ref<TransitionUI>(transitionUI));
        SetField(project, "_serviceBinders",
                 std::vector<Ref<Binders::ServiceBinder<IProjectService>>>{
                     Ref<Binders::ServiceBinder<IProjectService>>(binder)});
        SetField(starter, "_projectServices", Ref<ProjectServices>(project));
    }

    // A gameplay scene carries its own copy of the project locator, which removes itself unbound.
    void BuildGameplay(engine::Scene& scene, bool withWorker)
    {
        auto& starter = static_cast<SceneStarter&>(Create(scene.CreateGameObject("SceneStarter"), "SceneStarter"));
        // No binder is set on this copy. The services that this scene's bootstrapper finds are
        // those bound when Boot started.
        auto& project =
            static_cast<ProjectServices&>(Create(scene.CreateGameObject("ProjectServices"), "ProjectServices"));
        auto& arrival = scene.CreateGameObject("DefaultSceneBootstrap").AddComponent<ArrivalBootstrap>();
        if (withWorker)
            scene.CreateGameObject("Worker").AddComponent<CityWorker>();
        SetField(starter, "_projectServices", Ref<ProjectServices>(project));
        SetField(starter, "_bootsprappers", std::vector<Ref<Bootstrapper>>{Ref<Bootstrapper>(arrival)});
    }

    // Steps frames until the load is over and the overlay is off, and returns false if that takes
    // more than maxFrames. Both conditions are needed, since the overlay fades out only after the
    // load has ended. The check comes before the step, so a settled changer costs no frame.
    bool StepUntilSettled(ISceneChanger& sceneChanger, int maxFrames = 120)
    {
        auto* transitionUI = ProjectServices::GetService<TransitionUI>();
        for (int i = 0; i < maxFrames; ++i)
        {
            if (!sceneChanger.IsLoadingScene() && !transitionUI->GetGameObject().ActiveSelf())
                return true;
            t.Step();
        }
        return false;
    }

    engine::testing::TestEngine t;
    SceneData noneScene, bootScene, city, sawmill;
    AllGameScenesDataContainer catalogue;
};

// Goes from Boot to the city, on to the sawmill and back to the city. The first stay fills the
// city's scope, leaving it must store that scope, and the return must read it back.
TEST_F(SceneChangeSaveTest, TheSaveSystemWritesTheOldScopesBeforeTheNewSceneScopeLoads)
{
    t.LoadScene("Boot");
    auto* sceneChanger = ProjectServices::GetService<ISceneChanger>();
    auto* saveLoadSystem = ProjectServices::GetService<ISaveLoadSystem>();
    ASSERT_NE(sceneChanger, nullptr) << t.DumpLogs();
    ASSERT_NE(saveLoadSystem, nullptr);
    EXPECT_EQ(sceneChanger->CurrentScene(), Ref<SceneData>(bootScene));

    // Set once and never again, which is why all three arrivals below report exit 1.
    sceneChanger->SetExitIndex(1);
    sceneChanger->LoadScene(city);
    ASSERT_TRUE(StepUntilSettled(*sceneChanger)) << t.DumpLogs();
    // Gives the worker frames to count, so that the city's scope holds something that has not yet
    // been stored.
    t.Step(30);
    ASSERT_GT(saveLoadSystem->SceneScope().GetInt("worked", 0), 0);
    EXPECT_EQ(engine::PlayerPrefs::GetString("city_INT_DATA"), "") << "nothing is written before the save timer";

    // Heard after the save system, as the later project services hear it.
    std::string storedWhenStarted;
    // The value -1 tells a listener that never ran apart from one that read 0 from the sawmill's
    // empty scope.
    int sceneScopeWhenStarted = -1;
    // The handler captures locals by reference and also runs for the later return to the city. It
    // overwrites both values then, after they have been checked.
    sceneChanger->StartedLoadingScene().Subscribe(
        [&](const SceneData&)
        {
            storedWhenStarted = engine::PlayerPrefs::GetString("city_INT_DATA");
            sceneScopeWhenStarted = saveLoadSystem->SceneScope().GetInt("worked", 0);
        });
    sceneChanger->LoadScene(sawmill);
    ASSERT_TRUE(StepUntilSettled(*sceneChanger)) << t.DumpLogs();

    // Copied before the next load, because the worker of the second city visit counts on and
    // changes lastSaved. Had the last write been 31, the stored text would be
    // {"_items":[{"Key":"worked","Value":31}]}.
    const std::string worked = std::to_string(CityWorker::lastSaved);
    EXPECT_EQ(storedWhenStarted, "{\"_items\":[{\"Key\":\"worked\",\"Value\":" + worked + "}]}");
    EXPECT_EQ(sceneScopeWhenStarted, 0) << "the sawmill's scope is loaded by then";
    EXPECT_TRUE(CityWorker::destroyedWhileUnloading);
    EXPECT_EQ(saveLoadSystem->SceneScope().GetInt("worked", 0), 0) << "the city's frames during the load wrote nothing";

    sceneChanger->LoadScene(city);
    ASSERT_TRUE(StepUntilSettled(*sceneChanger));
    // The third entry ends with the count from the first stay, so the city's scope was stored on
    // leaving and loaded again before its bootstrapper ran.
    const std::vector<std::string> expected{"Boot exit 1 worked 0", "MainCity exit 1 worked 0",
                                            "Sawmill exit 1 worked " + worked};
    EXPECT_EQ(ArrivalBootstrap::arrivals, expected);
    EXPECT_FALSE(saveLoadSystem->SceneScope().GetBool("left_untidy", false));
}

} // namespace
