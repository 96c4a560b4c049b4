#pragma once

// The main city's egg over the game's content and a save store that outlives the engine, so that a test can leave
// the city and come back with the device clock moved: the hero (a movement that ignores orders), a camera rig
// that writes what it is told into a journal, the player input and the audio player stand-ins, and the egg of
// the content prefab with as many hand-completed steps as the test lists.

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/serialize/AssetDatabase.h"
#include "engine/serialize/Instantiate.h"
#include "game/characters/Player/Contracts/Player.h"
#include "game/core/Camera/Contracts/ICameraTargetHighlighter.h"
#include "game/core/Camera/FieldOfViewUpdater.h"
#include "game/core/Camera/GlobalFieldOfViewData.h"
#include "game/core/Camera/LocalFOVData.h"
#include "game/core/SaveLoad/DefaultSaveLoadSystem.h"
#include "game/level/Dragon/DragonEgg.h"
#include "game/level/Dragon/DragonEggGrowAnimation.h"
#include "game/level/Dragon/DragonEggVisual.h"
#include "game/level/Dragon/EggTimer.h"
#include "game/ui/Widgets/Contracts/TimeLeftProgressBar.h"
#include "game/ui/WorldWidgets/Contracts/AnimatedProgressBar.h"
#include "game/ui/WorldWidgets/Contracts/DragonEggUI.h"
#include "tests/content/ContentFixture.h"
#include "tests/game/characters/support/NeutralMovement.h"
#include "tests/game/core/support/Fields.h"
#include "tests/game/core/support/HandStep.h"
#include "tests/game/core/support/RecordingAudioPlayer.h"
#include "tests/game/core/support/StubCameraController.h"
#include "tests/game/core/support/StubPlayerInput.h"
#include "tests/game/core/support/StubSceneChanger.h"

#include <memory>
#include <string>
#include <vector>

namespace QuorvaneTests
{

using EggJournal = std::vector<std::string>;

// Writes whom it follows; its field of view is real, with the game's presets.
class JournalEggCamera final : public StubCameraController
{
public:
    JournalEggCamera()
    {
        SetField(globalFov, "_defaultFOV", engine::Ref<Quorvane::CameraStuff::LocalFOVData>(defaultFov));
    }
    Quorvane::CameraStuff::FieldOfViewUpdater& FovChanger() override { return fov; }
    Quorvane::CameraStuff::GlobalFieldOfViewData& GlobalFieldOfViewData() const override { return globalFov; }
    void FollowCharacterTarget(Quorvane::Characters::CharacterMovementBase& target, bool jumpImmediate) override
    {
        journal->push_back(std::string(&target == hero ? "follow the hero" : "follow someone else") +
                           (jumpImmediate ? " at once" : ""));
    }
    void FollowTransformTarget(engine::Transform& target) override
    {
        journal->push_back("follow " + target.GetGameObject().Name());
    }
    // The field of view the last request leads to.
    float RequestedFov()
    {
        fov.UpdateFovChange(100.0f);
        return fov.CurrentFov();
    }

    Quorvane::CameraStuff::LocalFOVData defaultFov{60.0f, 0.2f};
    mutable Quorvane::CameraStuff::GlobalFieldOfViewData globalFov;
    Quorvane::CameraStuff::FieldOfViewUpdater fov{globalFov};
    EggJournal* journal = nullptr;
    const Quorvane::Characters::CharacterMovementBase* hero = nullptr;
};

// Hands out the journal camera; its tours are never asked for here.
class JournalHighlighter final : public engine::Component, public Quorvane::CameraStuff::ICameraTargetHighlighter
{
public:
    bool IsShowingTarget() const override { return false; }
    Quorvane::CameraStuff::ICameraController& CameraController() const override { return *camera; }
    void RegisterOpener(Quorvane::WorldJobs::Openers::WorldOpener&) override {}
    void ShowTarget(const engine::Vector3&, float, float, engine::Ref<Quorvane::CameraStuff::LocalFOVData>) override {}
    void SkipCameraShowing() override {}
    Quorvane::CameraStuff::ICameraController* camera = nullptr;
};

class EggFixture : public ::testing::Test
{
protected:
    using DragonEgg = Quorvane::Environment::MainCity::DragonEgg;
    using DragonEggVisual = Quorvane::Environment::MainCity::DragonEggVisual;
    using EggTimer = Quorvane::Environment::MainCity::EggTimer;

    EggFixture()
    {
        DescribeScene(city, "MainCity", "city");
        changer.current = engine::Ref<Quorvane::Core::SceneData>(city);
    }
    ~EggFixture() override { Stop(); }

    // The city opened with the device clock `clockOn` seconds past the engine's start (negative: before it).
    void Start(double clockOn = 0.0)
    {
        t = std::make_unique<engine::testing::TestEngine>(engine::EngineSettings{}, store);
        if (clockOn != 0.0)
            t->AdvanceClockSeconds(clockOn);
        SetUpLikeTheGame(*t);
        auto& saveObject = (*t)->Scenes().PersistentScene().CreateGameObject("SaveLoad");
        save = &saveObject.AddComponent<Quorvane::Core::SaveLoad::DefaultSaveLoadSystem>();
        save->Construct(changer);
        save->Initialize();
        (*t)->Scenes().RegisterScene("City", [](engine::Scene&) {});
        t->LoadScene("City");
        engine::Scene& scene = Scene();
        hero = &scene.CreateGameObject("Hero").AddComponent<Quorvane::Characters::Player>();
        heroMovement = &hero->GetGameObject().AddComponent<NeutralMovement>();
        SetField(static_cast<Quorvane::Characters::Character&>(*hero), "_movement",
                 engine::Ref<Quorvane::Characters::CharacterMovementBase>(*heroMovement));
        engine::GameObject& level = scene.CreateGameObject("Level");
        camera = &level.AddComponent<JournalEggCamera>();
        camera->journal = &journal;
        camera->hero = heroMovement;
        playerInput = &level.AddComponent<StubPlayerInput>();
        playerInput->hero = hero;
        audio = &level.AddComponent<RecordingAudioPlayer>();
        steps.clear();
        journal.clear();
    }
    // The city left as a player leaves the game (its scope written out) and opened again.
    void Restart(double clockOn = 0.0)
    {
        Stop();
        Start(clockOn);
    }
    void Stop()
    {
        if (!t)
            return;
        (*t)->NotifyQuit();
        (*t)->Scenes().UnloadAll();
        t.reset();
    }

    engine::Scene& Scene() { return *(*t)->Scenes().ActiveScene(); }
    Quorvane::Core::SaveLoad::IScopeData& CityScope() { return save->SceneScope(); }

    // The content egg listing `listed` steps of which the first `opened` are completed, constructed and started.
    DragonEgg& MakeEgg(int listed, int opened)
    {
        DragonEgg& made = PlaceEgg(listed, opened);
        made.Construct(*hero, *camera, *playerInput, *audio, *save);
        made.Initialize();
        return made;
    }
    DragonEgg& PlaceEgg(int listed, int opened)
    {
        engine::GameObject& root =
            engine::Instantiate(engine::AssetDatabase::Current().LoadPrefab("Level/DragonEgg"), nullptr, false);
        root.GetTransform().SetPosition(engine::Vector3{0.0f, 0.0f, 10.0f});
        std::vector<engine::Ref<Quorvane::Level::Progression::ProgressTarget>> listedSteps;
        for (int i = 0; i < listed; ++i)
        {
            auto& step = Scene().CreateGameObject("Step " + std::to_string(i)).AddComponent<HandStep>();
            step.opened = i < opened;
            steps.push_back(&step);
            listedSteps.emplace_back(step);
        }
        egg = root.GetComponent<DragonEgg>();
        SetField(*egg, "_targetsToStartTimer", listedSteps);
        return *egg;
    }

    engine::Transform& Model() const { return *egg->GetTransform().Find("Model"); }
    Quorvane::UI::World::DragonEggUI& Widget() const { return egg->EggUI(); }
    void Seconds(double seconds) { t->StepSeconds(seconds); }

    Quorvane::Core::SceneData city;
    StubSceneChanger changer;
    std::shared_ptr<engine::MemoryPrefsBackend> store = std::make_shared<engine::MemoryPrefsBackend>();
    std::unique_ptr<engine::testing::TestEngine> t;
    Quorvane::Core::SaveLoad::DefaultSaveLoadSystem* save = nullptr;
    Quorvane::Characters::Player* hero = nullptr;
    NeutralMovement* heroMovement = nullptr;
    JournalEggCamera* camera = nullptr;
    StubPlayerInput* playerInput = nullptr;
    RecordingAudioPlayer* audio = nullptr;
    DragonEgg* egg = nullptr;
    std::vector<HandStep*> steps;
    EggJournal journal;
};

} // namespace QuorvaneTests
