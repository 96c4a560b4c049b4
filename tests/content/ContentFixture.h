#pragma once

#include "engine/animation/AnimationSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/camera/CameraSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputSettings.h"
#include "engine/input/InputSystem.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/registration/EngineTypes.h"
#include "engine/render/RenderSystem.h"
#include "engine/testing/TestEngine.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiSystem.h"
#include "game/boot/GameTypes.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace QuorvaneTests
{

// A headless engine over the game's content, as the game sets it up: every type content may name, the modules a
// headless run of the game adds (physics and navigation from the project's settings, tweens, animation, cameras,
// silent audio), input from the project's axes read from the engine's input driver, the renderer without a window
// and the UI with the game's font.
class ContentFixture : public ::testing::Test
{
protected:
    ContentFixture()
    {
        engine::RegisterEngineTypes(t->Components());
        Quorvane::Boot::RegisterGameTypes(t->Components());
        t.MountContent(QUORVANE_CONTENT_DIR);
        input = &t->AddModule<engine::InputSystem>(engine::InputSettings::FromProject(t->Project()));
        t->AddModule<engine::PhysicsWorld>(engine::PhysicsSettings::FromProject(t->Project()));
        t->AddModule<engine::NavigationWorld>(engine::NavMeshSettings::FromProject(t->Project()));
        t->AddModule<engine::TweenManager>();
        t->AddModule<engine::AnimationSystem>();
        t->AddModule<engine::CameraSystem>();
        t->AddModule<engine::AudioSystem>(std::make_unique<engine::NullAudioBackend>());
        t->AddModule<engine::RenderSystem>();
        engine::UiSettings ui;
        ui.defaultFontPath = std::string(QUORVANE_CONTENT_DIR) + "/fonts/DejaVuSans.ttf";
        t->AddModule<engine::UiSystem>(ui);
    }

    // Scenes go while the modules their objects use are still there.
    ~ContentFixture() override { t->Scenes().UnloadAll(); }

    void ExpectQuiet(const std::string& what)
    {
        EXPECT_EQ(t.CountLogs(engine::LogLevel::Error), 0) << what << "\n" << t.DumpLogs();
        EXPECT_EQ(t.CountLogs(engine::LogLevel::Warning), 0) << what << "\n" << t.DumpLogs();
        t.Logs().Clear();
    }

    engine::testing::TestEngine t;
    engine::InputSystem* input = nullptr;
};

} // namespace QuorvaneTests
