#pragma once

namespace engine
{

class ComponentRegistry;

// Registers the animation components by name ("Animator", "TwoBoneIKConstraint", "TailChain") and the
// animation assets ("AnimationClip", "AnimatorController", "AnimatorOverrideController").
void RegisterAnimationComponents(ComponentRegistry& registry);

} // namespace engine
