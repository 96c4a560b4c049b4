/*
 * Enters the camera components in a registry under fixed strings, which are independent of the
 * class names and can outlast a rename.
 */
#include "engine/camera/CameraRegistration.h"

#include "engine/camera/CameraBrain.h"
#include "engine/camera/CameraNoise.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/serialize/ComponentRegistry.h"

namespace engine
{

void RegisterCameraComponents(ComponentRegistry& registry)
{
    registry.Register<VirtualCamera>("VirtualCamera");
    registry.Register<CameraNoise>("CameraNoise");
    registry.Register<CameraBrain>("CameraBrain");
}

} // namespace engine
