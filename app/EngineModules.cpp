#include "app/EngineModules.h"

#include "engine/animation/AnimationSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/SdlAudioBackend.h"
#include "engine/camera/CameraSystem.h"
#include "engine/core/Engine.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/serialize/ProjectSettings.h"
#include "engine/tween/TweenManager.h"

#include <memory>

namespace Quorvane::App
{

engine::PhysicsSettings PhysicsSettingsOf(const engine::ProjectSettings& project)
{
    engine::PhysicsSettings physics;
    for (int layer = 0; layer < engine::PhysicsSettings::LayerCount; ++layer)
    {
        physics.layerNames[static_cast<std::size_t>(layer)] = std::string(project.LayerToName(layer));
        physics.collisionMatrix[static_cast<std::size_t>(layer)] = project.CollisionMask(layer);
    }
    physics.gravity = project.Gravity();
    return physics;
}

engine::NavMeshSettings NavMeshSettingsOf(const engine::ProjectSettings& project)
{
    engine::NavMeshSettings nav;
    const engine::NavAgentSettings& agent = project.NavAgent();
    nav.agentRadius = agent.radius;
    nav.agentHeight = agent.height;
    nav.agentMaxClimb = agent.climb;
    nav.agentMaxSlope = agent.slope;
    return nav;
}

void AddEngineModules(engine::Engine& engine, bool headless)
{
    engine.AddModule<engine::PhysicsWorld>(PhysicsSettingsOf(engine.Project()));
    engine.AddModule<engine::NavigationWorld>(NavMeshSettingsOf(engine.Project()));
    engine.AddModule<engine::TweenManager>();
    engine.AddModule<engine::AnimationSystem>();
    engine.AddModule<engine::CameraSystem>();
    if (headless)
        engine.AddModule<engine::AudioSystem>(std::make_unique<engine::NullAudioBackend>());
    else
        engine.AddModule<engine::AudioSystem>(std::make_unique<engine::SdlAudioBackend>());
}

} // namespace Quorvane::App
