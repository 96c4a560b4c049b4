#pragma once

namespace engine
{

class ComponentRegistry;

// Adds the UI toolkit's components to the registry by name, so that content can place them.
void RegisterUiComponents(ComponentRegistry& registry);

} // namespace engine
