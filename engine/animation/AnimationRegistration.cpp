/*
 * Ties six animation types to the names they are known by in the registry passed in, three through
 * Register and three through RegisterAsset. The names are string literals independent of the C++
 * type names, so renaming a class leaves its registered name unchanged.
 */
#include "engine/animation/AnimationRegistration.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorOverrideController.h"
#include "engine/animation/TailChain.h"
#include "engine/animation/TwoBoneIKConstraint.h"
#include "engine/serialize/ComponentRegistry.h"

namespace engine
{

void RegisterAnimationComponents(ComponentRegistry& registry)
{
    registry.Register<Animator>("Animator");
    registry.Register<TwoBoneIKConstraint>("TwoBoneIKConstraint");
    registry.Register<TailChain>("TailChain");
    registry.RegisterAsset<AnimationClip>("AnimationClip");
    registry.RegisterAsset<AnimatorController>("AnimatorController");
    registry.RegisterAsset<AnimatorOverrideController>("AnimatorOverrideController");
}

} // namespace engine
