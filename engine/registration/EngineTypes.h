#pragma once

namespace engine
{

class ComponentRegistry;

// The one list of the engine modules' own registration functions (their components and assets), called
// once per engine by app/ and by the content test before content loads.
void RegisterEngineTypes(ComponentRegistry& registry);

} // namespace engine
