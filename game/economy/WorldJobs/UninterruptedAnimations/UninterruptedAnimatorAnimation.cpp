/*
 * Controls an animator by switching it on and off: it advances while enabled and holds its pose
 * while disabled. ResetAnimation leaves it disabled at the start of the named state, so motion
 * begins only with PlayAnimation.
 */
#include "game/economy/WorldJobs/UninterruptedAnimations/UninterruptedAnimatorAnimation.h"

#include "engine/animation/Animator.h"
#include "engine/serialize/FieldType.h"

namespace Quorvane::WorldJobs::VisualResults::UninterruptedAnimations
{

void UninterruptedAnimatorAnimation::ResetAnimation()
{
    engine::Animator* animator = _animator.Get();
    if (!animator)
        return;
    animator->SetEnabled(true);
    animator->Rebind();
    animator->Play(_animationStateName, -1, 0.0f);
    // The zero-length step applies the state's first pose without advancing time; it has to come
    // before the animator is disabled, or the old pose could remain.
    animator->Step(0.0f);
    animator->SetEnabled(false);
}

void UninterruptedAnimatorAnimation::PlayAnimation()
{
    // Nothing is rewound here, so play goes on from the pose in which StopAnimation froze it.
    if (engine::Animator* animator = _animator.Get())
        animator->SetEnabled(true);
}

void UninterruptedAnimatorAnimation::StopAnimation()
{
    if (engine::Animator* animator = _animator.Get())
        animator->SetEnabled(false);
}

void UninterruptedAnimatorAnimation::SetAnimationSpeedMultiplier(float speedMultiplier)
{
    if (engine::Animator* animator = _animator.Get())
        animator->SetSpeed(speedMultiplier);
}

void UninterruptedAnimatorAnimation::Reflect(engine::FieldVisitor& visitor)
{
    UninterruptedAnimation::Reflect(visitor);
    visitor("_animator", _animator);
    visitor("_animationStateName", _animationStateName);
}

} // namespace Quorvane::WorldJobs::VisualResults::UninterruptedAnimations
