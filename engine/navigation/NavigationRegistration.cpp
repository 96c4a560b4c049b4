/*
 * Registers the source and agent component types with the given registry, each under the name of
 * its class.
 */
#include "engine/navigation/NavigationRegistration.h"

#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSource.h"
#include "engine/serialize/ComponentRegistry.h"

namespace engine
{

void RegisterNavigationComponents(ComponentRegistry& registry)
{
    registry.Register<NavMeshSource>("NavMeshSource");
    registry.Register<NavMeshAgent>("NavMeshAgent");
}

} // namespace engine
