/*
 * Runs each engine module's registration function against the one registry the caller passes in,
 * so a module without a call here adds nothing through this path.
 */
#include "engine/registration/EngineTypes.h"

#include "engine/animation/AnimationRegistration.h"
#include "engine/audio/AudioRegistration.h"
#include "engine/camera/CameraRegistration.h"
#include "engine/navigation/NavigationRegistration.h"
#include "engine/physics/PhysicsRegistration.h"
#include "engine/render/RenderRegistration.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/splines/SplinesRegistration.h"
#include "engine/timeline/TimelineRegistration.h"
#include "engine/ui/UiRegistration.h"

namespace engine
{

// The registry is only passed along, so a single object collects what all the modules add. A new
// module needs both its include and a call here.
void RegisterEngineTypes(ComponentRegistry& registry)
{
    RegisterAnimationComponents(registry);
    RegisterAudioComponents(registry);
    RegisterCameraComponents(registry);
    RegisterNavigationComponents(registry);
    RegisterPhysicsComponents(registry);
    RegisterRenderComponents(registry);
    RegisterSplinesComponents(registry);
    RegisterTimelineComponents(registry);
    RegisterUiComponents(registry);
}

} // namespace engine
