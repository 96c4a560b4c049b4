/*
 * Ties a fixed string to the animation component's type. The string is the lookup key, so renaming
 * it breaks content that uses it.
 */
#include "game/core/Pools/PoolsRegistration.h"

#include "engine/serialize/ComponentRegistry.h"
#include "game/core/Animations/GenericTransformAnimation.h"

namespace Quorvane::Core
{

void RegisterCoreBuildingBlocks(engine::ComponentRegistry& registry)
{
    registry.Register<Animations::GenericTransformAnimation>("GenericTransformAnimation");
}

} // namespace Quorvane::Core
