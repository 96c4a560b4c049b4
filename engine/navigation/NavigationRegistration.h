#pragma once

namespace engine
{

class ComponentRegistry;

// Registers the navigation components by name: NavMeshSource, NavMeshAgent.
void RegisterNavigationComponents(ComponentRegistry& registry);

} // namespace engine
