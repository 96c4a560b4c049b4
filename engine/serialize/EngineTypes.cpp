/*
 * Runs the registration lists of five engine subsystems on one registry. The registry throws on a
 * repeated name or type, so each list should run only once per registry.
 */
#include "engine/serialize/EngineTypes.h"

#include "engine/animation/AnimationRegistration.h"
#include "engine/audio/AudioRegistration.h"
#include "engine/camera/CameraRegistration.h"
#include "engine/navigation/NavigationRegistration.h"
#include "engine/physics/PhysicsRegistration.h"
#include "engine/serialize/ComponentRegistry.h"

namespace engine
{

void RegisterEngineTypes(ComponentRegistry& registry)
{
    RegisterAnimationComponents(registry);
    RegisterAudioComponents(registry);
    RegisterCameraComponents(registry);
    RegisterNavigationComponents(registry);
    RegisterPhysicsComponents(registry);
}

} // namespace engine
