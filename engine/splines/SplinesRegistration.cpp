/*
 * Makes SplineContainer known to a component registry under the type name "SplineContainer".
 */
#include "engine/splines/SplinesRegistration.h"

#include "engine/serialize/ComponentRegistry.h"
#include "engine/splines/SplineContainer.h"

namespace engine
{

void RegisterSplinesComponents(ComponentRegistry& registry)
{
    registry.Register<SplineContainer>("SplineContainer");
}

} // namespace engine
