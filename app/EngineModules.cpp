/*
 * Adds the simulation, web request and audio modules to the engine in a fixed order. Only the
 * audio backend depends on whether the run is headless.
 */
#include "app/EngineModules.h"

#include "engine/animation/AnimationSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/SdlAudioBackend.h"
#include "engine/camera/CameraSystem.h"
#include "engine/core/Engine.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/WebRequestSystem.h"
#include "engine/timeline/TimelineSystem.h"
#include "engine/tween/TweenManager.h"

#include <memory>

namespace Quorvane::App
{

void AddEngineModules(engine::Engine& engine, bool headless)
{
    // Physics and navigation take their settings from engine.Project(), so the project has to be
    // mounted before this function is called.
    engine.AddModule<engine::PhysicsWorld>(engine::PhysicsSettings::FromProject(engine.Project()));
    engine.AddModule<engine::NavigationWorld>(engine::NavMeshSettings::FromProject(engine.Project()));
    engine.AddModule<engine::TweenManager>();
    engine.AddModule<engine::TimelineSystem>();
    engine.AddModule<engine::AnimationSystem>();
    engine.AddModule<engine::CameraSystem>();
    engine.AddModule<engine::WebRequestSystem>();
    // main passes true whenever no window was opened, so a run that fell back to headless for lack
    // of a display gets the null backend too.
    if (headless)
        engine.AddModule<engine::AudioSystem>(std::make_unique<engine::NullAudioBackend>());
    else
        engine.AddModule<engine::AudioSystem>(std::make_unique<engine::SdlAudioBackend>());
}

} // namespace Quorvane::App
