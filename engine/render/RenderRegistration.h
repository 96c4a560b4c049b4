#pragma once

namespace engine
{

class ComponentRegistry;

// Adds the renderer's components to the registry by name, so that content can place them.
void RegisterRenderComponents(ComponentRegistry& registry);

} // namespace engine
