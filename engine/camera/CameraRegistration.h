#pragma once

namespace engine
{

class ComponentRegistry;

// Registers the camera rig's components by name: "VirtualCamera", "CameraNoise", "CameraBrain".
void RegisterCameraComponents(ComponentRegistry& registry);

} // namespace engine
