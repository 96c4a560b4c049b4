#pragma once

#include "engine/animation/AnimationSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/camera/CameraSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputSettings.h"
#include "engine/input/InputSystem.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/prefs/PrefsBackend.h"
#include "engine/registration/EngineTypes.h"
#include "engine/render/RenderSystem.h"
#include "engine/testing/AllocationCounter.h"
#include "engine/testing/TestEngine.h"
#include "engine/timeline/TimelineSystem.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiSystem.h"
#include "game/boot/GameTypes.h"
#include "game/core/SaveLoad/Contracts/ISaveLoadSystem.h"
#include "game/core/SaveLoad/DefaultSaveLoadSystem.h"
#include "game/core/ServiceLocator/ProjectServices.h"
#include "game/tools/Autoplay/AutoplayDirector.h"
#include "game/tools/Autoplay/AutoplayRegistry.h"
#include "tests/game/core/support/Fields.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <variant>

namespace QuorvaneTests
{

// What a headless run of the game sets up over its content: every type content may name, the modules it adds
// (physics and navigation from the project's settings, tweens, animation, cameras, silent audio), input from the
// project's axes read from the engine's input driver, the renderer without a window and the UI with the game's
// font. Returns the input. A windowed test passes its window's event source and drawing backend instead.
inline engine::InputSystem& SetUpLikeTheGame(engine::testing::TestEngine& t,
                                             std::unique_ptr<engine::IInputSource> events = nullptr,
                                             std::unique_ptr<engine::IRenderBackend> window = nullptr)
{
    engine::RegisterEngineTypes(t->Components());
    Quorvane::Boot::RegisterGameTypes(t->Components());
    t.MountContent(QUORVANE_CONTENT_DIR);
    auto& input =
        t->AddModule<engine::InputSystem>(engine::InputSettings::FromProject(t->Project()), std::move(events));
    t->AddModule<engine::PhysicsWorld>(engine::PhysicsSettings::FromProject(t->Project()));
    t->AddModule<engine::NavigationWorld>(engine::NavMeshSettings::FromProject(t->Project()));
    t->AddModule<engine::TweenManager>();
    t->AddModule<engine::TimelineSystem>();
    t->AddModule<engine::AnimationSystem>();
    t->AddModule<engine::CameraSystem>();
    t->AddModule<engine::AudioSystem>(std::make_unique<engine::NullAudioBackend>());
    t->AddModule<engine::RenderSystem>(std::move(window));
    engine::UiSettings ui;
    ui.defaultFontPath = std::string(QUORVANE_CONTENT_DIR) + "/fonts/DejaVuSans.ttf";
    t->AddModule<engine::UiSystem>(ui);
    return input;
}

// A headless engine over the game's content, as the game sets it up (see SetUpLikeTheGame).
class ContentFixture : public ::testing::Test
{
protected:
    ContentFixture() { input = &SetUpLikeTheGame(t); }

    // Scenes go while the modules their objects use are still there.
    ~ContentFixture() override { t->Scenes().UnloadAll(); }

    void ExpectQuiet(const std::string& what)
    {
        EXPECT_EQ(t.CountLogs(engine::LogLevel::Error), 0) << what << "\n" << t.DumpLogs();
        EXPECT_EQ(t.CountLogs(engine::LogLevel::Warning), 0) << what << "\n" << t.DumpLogs();
        t.Logs().Clear();
    }

    // The component on a root of the scene.
    template <class T> T& On(const char* root)
    {
        engine::GameObject* found = t->Scenes().ActiveScene()->FindRoot(root);
        EXPECT_NE(found, nullptr) << root;
        T* component = found ? found->GetComponent<T>() : nullptr;
        EXPECT_NE(component, nullptr) << root;
        return *component;
    }

    engine::testing::TestEngine t;
    engine::InputSystem* input = nullptr;
};

// The game over a store that outlives it, so that a test can close it as a player does and start it again into the
// same scene: Start, Restart and Stop, the store's entries, and the scene's roots.
class StoredGameFixture : public ::testing::Test
{
protected:
    explicit StoredGameFixture(const char* scene) : _scene(scene) {}
    ~StoredGameFixture() override { Stop(); }

    // Starts the game over the store, with the device clock `clockOn` seconds past the engine's start.
    void Start(double clockOn = 0.0)
    {
        t = std::make_unique<engine::testing::TestEngine>(engine::EngineSettings{}, store);
        if (clockOn > 0.0)
            t->AdvanceClockSeconds(clockOn);
        SetUpLikeTheGame(*t);
        t->LoadScene(_scene);
        Started();
    }
    // The game is closed as a player closes it (saving first) and started again, the clock moved on.
    void Restart(double clockOn = 0.0)
    {
        (*t)->NotifyQuit();
        Stop();
        Start(clockOn);
    }
    void Stop()
    {
        if (!t)
            return;
        (*t)->Scenes().UnloadAll();
        t.reset();
    }
    // After each start's scene load.
    virtual void Started() {}

    // Starts the game, plays the road to its end and closes the game, as a run of the app with --autoplay does.
    void PlayRoad(const char* road, double clockOn = 0.0)
    {
        SCOPED_TRACE(road);
        Start(clockOn);
        const auto registry = Quorvane::Tools::Autoplay::AutoplayRegistry::WithGameAutoplays();
        const auto& director = registry.Start(t->GetEngine(), road);
        // Four minutes of game time: the roads' own time-outs end them long before.
        for (int frame = 0; frame < 240 * 60 && !(*t)->QuitRequested(); ++frame)
            t->Step();
        ASSERT_EQ(director.ExitStatus(), Quorvane::Tools::Autoplay::AutoplayDirector::Succeeded) << t->DumpLogs();
        (*t)->NotifyQuit();
        Stop();
    }

    // The game's save, every 10 s, builds its texts: it is put off past the frames a test counts.
    void PutOffTheSave()
    {
        auto* saves = dynamic_cast<Quorvane::Core::SaveLoad::DefaultSaveLoadSystem*>(
            Quorvane::Core::ProjectServices::GetService<Quorvane::Core::SaveLoad::ISaveLoadSystem>());
        ASSERT_NE(saves, nullptr);
        saves->ForceSave();
        SetField(*saves, "_delayBetweenSaves", 600.0f);
    }

    void Seed(const std::string& entry, const std::string& json) { store->Commit({{entry, json}}, false); }

    // The text the store holds under the entry, once the game has written what it holds.
    std::string Entry(const std::string& name)
    {
        Quorvane::Core::ProjectServices::GetService<Quorvane::Core::SaveLoad::ISaveLoadSystem>()->ForceSave();
        const auto it = store->Entries().find(name);
        if (it == store->Entries().end())
            return "<none>";
        if (const auto* text = std::get_if<std::string>(&it->second))
            return *text;
        return "<not text>";
    }

    void ExpectQuiet(const std::string& what)
    {
        EXPECT_EQ(t->CountLogs(engine::LogLevel::Error), 0) << what << "\n" << t->DumpLogs();
        EXPECT_EQ(t->CountLogs(engine::LogLevel::Warning), 0) << what << "\n" << t->DumpLogs();
        t->Logs().Clear();
    }

    // The component on a root of the scene.
    template <class T> T& On(const char* root)
    {
        engine::GameObject* found = (*t)->Scenes().ActiveScene()->FindRoot(root);
        EXPECT_NE(found, nullptr) << root;
        T* component = found ? found->GetComponent<T>() : nullptr;
        EXPECT_NE(component, nullptr) << root;
        return *component;
    }

    // Steps until `until` holds; the number of frames stepped, or -1 when it never held within `maxSeconds`.
    template <class F> int StepUntil(F until, float maxSeconds = 8.0f)
    {
        for (int frame = 1; frame <= static_cast<int>(maxSeconds / t->FrameTime()); ++frame)
        {
            t->Step();
            if (until())
                return frame;
        }
        return -1;
    }

    // Frames stepped by StepSteadyFrames: how many were looked at, and " frame N: A;" for each that allocated.
    struct SteadyFrames
    {
        int measured = 0;
        std::string allocating;
    };
    // Steps the frames, counting each one's allocations; a frame in which the save system wrote to the store is
    // left out, since a save builds its texts.
    SteadyFrames StepSteadyFrames(int frames)
    {
        SteadyFrames result;
        for (int frame = 0; frame < frames; ++frame)
        {
            const int commits = store->CommitCount();
            engine::testing::AllocationCounter counter;
            t->Step();
            const std::size_t allocations = counter.Count();
            if (store->CommitCount() != commits)
                continue;
            ++result.measured;
            if (allocations != 0)
                result.allocating += " frame " + std::to_string(frame) + ": " + std::to_string(allocations) + ";";
        }
        return result;
    }

    std::shared_ptr<engine::MemoryPrefsBackend> store = std::make_shared<engine::MemoryPrefsBackend>();
    std::unique_ptr<engine::testing::TestEngine> t;

private:
    const char* _scene;
};

} // namespace QuorvaneTests
