/*
 * Drives an animator by hand. Play requests the state and finds its length; each update then steps
 * the animator and counts the time until that length is reached.
 */
#include "game/economy/WorldJobs/VisualResults/AnimatorAnimationResult.h"

#include "engine/animation/Animator.h"
#include "engine/serialize/FieldType.h"

namespace Quorvane::WorldJobs::VisualResults
{

void AnimatorAnimationResult::OnInitialized()
{
    if (engine::Animator* animator = _animator.Get())
    {
        // Step in UpdateVisualAnimation takes over the advancing from here on.
        animator->SetEnabled(false);
        animator->SetCullingMode(engine::AnimatorCullingMode::CullUpdateTransforms);
    }
}

void AnimatorAnimationResult::Play()
{
    _passedTime = 0.0f;
    engine::Animator* animator = _animator.Get();
    if (!animator)
    {
        // A length of zero lets the next update complete the visual, so a missing animator does
        // not keep it active.
        _animationTime = 0.0f;
        return;
    }
    if (_transitionTime > 0.0f)
        animator->CrossFadeInFixedTime(_animationName, _transitionTime, 0);
    else
        animator->Play(_animationName, 0);
    // Mid cross-fade the animator still reports the old state as current: the requested one is the next.
    const engine::AnimatorStateInfo next = animator->GetNextAnimatorStateInfo(0);
    // The fade counts towards the length: a 1.5 s state entered with a 0.1 s cross-fade completes
    // 1.5 s after Play, not 1.6 s.
    _animationTime = next.IsName(_animationName) ? next.length : animator->GetCurrentAnimatorStateInfo(0).length;
}

void AnimatorAnimationResult::UpdateVisualAnimation(float deltaTime)
{
    if (engine::Animator* animator = _animator.Get())
        animator->Step(deltaTime);
    _passedTime += deltaTime;
    if (_passedTime >= _animationTime)
        InvokeCompleted();
}

void AnimatorAnimationResult::Reflect(engine::FieldVisitor& visitor)
{
    VisualResult::Reflect(visitor);
    visitor("_animator", _animator);
    visitor("_animationName", _animationName);
    visitor("_transitionTime", _transitionTime);
}

} // namespace Quorvane::WorldJobs::VisualResults
