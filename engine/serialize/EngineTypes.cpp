#include "engine/serialize/EngineTypes.h"

#include "engine/serialize/ComponentRegistry.h"

namespace engine
{

void RegisterEngineTypes(ComponentRegistry& registry)
{
    // Each module's registration function joins this list as the module lands.
    (void)registry;
}

} // namespace engine
