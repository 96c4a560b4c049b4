/*
 * Runs a small boot scene twice over one in-memory store, to show that saved keys outlive the
 * engine that wrote them. A project binder publishes a stub scene changer and the save system as
 * services, and a bootstrapper then reads the saved keys while the scene starts. The scene is
 * built in code, with private references set by field name. The first run finds nothing and saves
 * one key in each scope; the second must find both during its start.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/testing/TestEngine.h"
#include "game/core/CoreRegistration.h"
#include "game/core/SaveLoad/DefaultSaveLoadSystem.h"
#include "game/core/ServiceLocator/Binders/ServiceBinder.h"
#include "game/core/ServiceLocator/Bootstrapper.h"
#include "game/core/ServiceLocator/ProjectServices.h"
#include "game/core/ServiceLocator/SceneStarter.h"
#include "tests/game/core/support/StubSceneChanger.h"

#include <gtest/gtest.h>
#include <memory>

using namespace Quorvane;
using namespace Quorvane::Core;
using namespace Quorvane::Core::SaveLoad;
using engine::Ref;

namespace
{

// The project binder of the test's boot scene: a scene changer that knows the boot scene, and the save system.
class BootProjectBinder final : public Binders::ServiceBinder<IProjectService>
{
protected:
    // Order matters: the scene changer has to know the current scene before the save system is
    // constructed with it, and Construct has to come before Initialize.
    void BindServices() override
    {
        QuorvaneTests::DescribeScene(_bootScene, "Boot", "boot");
        _sceneChanger = std::make_unique<QuorvaneTests::StubSceneChanger>();
        _sceneChanger->current = Ref<SceneData>(_bootScene);
        // Found on the binder's own object, so the save system must be attached to the same object
        // as the binder.
        auto* saveLoadSystem = GetComponent<DefaultSaveLoadSystem>();
        // Binds the one object under its concrete type and its interface; the rest of the test
        // asks for the interface.
        BindAs<DefaultSaveLoadSystem, ISaveLoadSystem>(*saveLoadSystem);
        BindAs<QuorvaneTests::StubSceneChanger, ISceneChanger>(*_sceneChanger);
        saveLoadSystem->Construct(*_sceneChanger);
        saveLoadSystem->Initialize();
    }

private:
    // A member and not a local, because the scene changer keeps a reference to it after
    // BindServices has returned.
    SceneData _bootScene;
    std::unique_ptr<QuorvaneTests::StubSceneChanger> _sceneChanger;
};

// Reads, at the scene start, what an earlier run saved.
class ReadSavedBootstrap final : public Bootstrapper
{
public:
    int DefaultStartOrder() const override { return -50; }
    void Bootstrap() override
    {
        auto* saveLoadSystem = ProjectServices::GetService<ISaveLoadSystem>();
        // The defaults, false and 0, fail the check, so an empty store gives false and only values
        // really read back give true.
        readAtStart = saveLoadSystem->GlobalScope().GetBool("intro_finished", false) &&
                      saveLoadSystem->SceneScope().GetInt("boot_visits", 0) == 1;
    }
    // Static so the test can read the result without finding the component. It carries over
    // between the two engines, but each scene start assigns it anew.
    static inline bool readAtStart = false;
};

// Prepares the engine without loading anything. Types are registered first, because the scene
// function creates its components by those names.
void BuildBootScene(engine::Engine& engine)
{
    auto& registry = engine.Components();
    CoreRegistration::RegisterComponents(registry);
    registry.Register<BootProjectBinder>("BootProjectBinder");
    registry.Register<ReadSavedBootstrap>("ReadSavedBootstrap");
    engine.Scenes().RegisterScene(
        "Boot",
        [&registry](engine::Scene& scene)
        {
            // Returns the base type; callers cast it without a check, so the name passed in must
            // match the type cast to.
            auto create = [&](engine::GameObject& go, const char* type) -> engine::Component&
            { return go.AttachComponent(registry.Create(type)); };
            auto& starter = static_cast<SceneStarter&>(create(scene.CreateGameObject("SceneStarter"), "SceneStarter"));
            auto& projectObject = scene.CreateGameObject("ProjectServices");
            auto& project = static_cast<ProjectServices&>(create(projectObject, "ProjectServices"));
            create(projectObject, "DefaultSaveLoadSystem");
            auto& binder = static_cast<BootProjectBinder&>(create(projectObject, "BootProjectBinder"));
            auto& step =
                static_cast<Bootstrapper&>(create(scene.CreateGameObject("GameBootstrap"), "ReadSavedBootstrap"));

            // Fills the private references that a scene file would otherwise supply. The names are
            // plain strings and must match the fields exactly.
            QuorvaneTests::SetField(project, "_serviceBinders",
                                    std::vector<Ref<Binders::ServiceBinder<IProjectService>>>{
                                        Ref<Binders::ServiceBinder<IProjectService>>(binder)});
            QuorvaneTests::SetField(starter, "_projectServices", Ref<ProjectServices>(project));
            QuorvaneTests::SetField(starter, "_bootsprappers", std::vector<Ref<Bootstrapper>>{Ref<Bootstrapper>(step)});
        });
}

TEST(BootSceneTest, SavedKeysOfBothScopesSurviveARestartOverTheSameStore)
{
    // Owned by the test and shared with both engines, so its contents remain when the first engine
    // is gone.
    auto store = std::make_shared<engine::MemoryPrefsBackend>();
    {
        engine::testing::TestEngine engine(engine::EngineSettings{}, store);
        BuildBootScene(engine.GetEngine());
        engine.LoadScene("Boot");
        engine.Step();
        // Proves that the true seen in the second run can't come from defaults or from data left
        // in the store.
        EXPECT_FALSE(ReadSavedBootstrap::readAtStart);
        auto* saveLoadSystem = ProjectServices::GetService<ISaveLoadSystem>();
        ASSERT_NE(saveLoadSystem, nullptr) << engine.DumpLogs();
        ASSERT_NE(ProjectServices::GetService<ISceneChanger>(), nullptr);
        saveLoadSystem->GlobalScope().SaveBool("intro_finished", true);
        saveLoadSystem->SceneScope().SaveInt("boot_visits", 1);
        // Lets the running game go on for a few frames after the saves. The engine is then
        // destroyed at the end of the block, before the second one opens the store.
        engine.Step(10);
    }
    {
        engine::testing::TestEngine engine(engine::EngineSettings{}, store);
        BuildBootScene(engine.GetEngine());
        engine.LoadScene("Boot");
        // Checked right after loading, without a step: the saved keys have to be readable by the
        // bootstrapper during the scene start, not some frames later.
        EXPECT_TRUE(ReadSavedBootstrap::readAtStart) << engine.DumpLogs();
        auto* saveLoadSystem = ProjectServices::GetService<ISaveLoadSystem>();
        ASSERT_NE(saveLoadSystem, nullptr);
        EXPECT_TRUE(saveLoadSystem->GlobalScope().GetBool("intro_finished", false));
        EXPECT_EQ(saveLoadSystem->SceneScope().GetInt("boot_visits", 0), 1);
    }
}

} // namespace
