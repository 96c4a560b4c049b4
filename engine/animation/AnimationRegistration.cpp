#include "engine/animation/AnimationRegistration.h"

#include "engine/animation/Animator.h"
#include "engine/animation/TwoBoneIKConstraint.h"
#include "engine/serialize/ComponentRegistry.h"

namespace engine
{

void RegisterAnimationComponents(ComponentRegistry& registry)
{
    registry.Register<Animator>("Animator");
    registry.Register<TwoBoneIKConstraint>("TwoBoneIKConstraint");
}

} // namespace engine
