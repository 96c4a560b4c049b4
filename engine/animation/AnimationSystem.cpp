/*
 * Keeps the lists of active animators and IK constraints and walks them when the Animation phase
 * arrives, ignoring other phases. Objects add and remove themselves through the four list methods.
 */
#include "engine/animation/AnimationSystem.h"

#include "engine/animation/Animator.h"
#include "engine/animation/TwoBoneIKConstraint.h"
#include "engine/core/Time.h"

namespace engine
{

AnimationSystem::AnimationSystem()
{
    _animators.Reserve(256);
    _constraints.Reserve(64);
}

void AnimationSystem::OnPhase(FramePhase phase)
{
    if (phase != FramePhase::Animation)
        return;
    const float dt = Time::DeltaTime();
    _animators.ForEach([dt](Animator& a) { a.Step(dt); });
    _constraints.ForEach([](TwoBoneIKConstraint& c) { c.Apply(); });
}

void AnimationSystem::OnShutdown()
{
    _animators.Clear();
    _constraints.Clear();
}

void AnimationSystem::AddAnimator(Animator& animator)
{
    // The list is handed the animator's own _activeIndex, and removal passes nothing but that
    // index, so other code must leave it alone in between.
    _animators.Add(animator, animator._activeIndex);
}
void AnimationSystem::RemoveAnimator(Animator& animator)
{
    _animators.Remove(animator._activeIndex);
}
void AnimationSystem::AddConstraint(TwoBoneIKConstraint& constraint)
{
    _constraints.Add(constraint, constraint._activeIndex);
}
void AnimationSystem::RemoveConstraint(TwoBoneIKConstraint& constraint)
{
    _constraints.Remove(constraint._activeIndex);
}

} // namespace engine
