/*
 * Keeps a resting worker in the animation named by its rest point. The point should be set before
 * entry for the pose to start there; one set later is picked up on the next update. Exit replaces
 * the pose.
 */
#include "game/characters/AI/WorkerAIStates/WorkerRestIdle.h"

#include "game/characters/AI/RestPoints/RestPoint.h"
#include "game/characters/AI/WorkerAI.h"
#include "game/characters/Animation/CharacterAnimator.h"
#include "game/characters/Characters/Contracts/Character.h"

namespace Quorvane::AI::Worker
{

namespace
{
// Null when the worker has no character or the character no animator, so callers test the result.
Characters::CharacterAnimator* AnimatorOf(const WorkerAI& workerAI)
{
    const Characters::Character* character = workerAI.GetCharacter();
    return character ? character->GetCharacterAnimator() : nullptr;
}
} // namespace

void WorkerRestIdle::SetRestPoint(Characters::RestPoint* restPoint)
{
    _restPoint = engine::Ref<Characters::RestPoint>(restPoint);
}

void WorkerRestIdle::StateEntered(WorkerAI& workerAI)
{
    PlayRestAnimation(workerAI);
}

void WorkerRestIdle::StateUpdated(WorkerAI& workerAI, float)
{
    // Played again each frame, so that the rest pose comes back after anything else replaced it.
    PlayRestAnimation(workerAI);
}

void WorkerRestIdle::StateExited(WorkerAI& workerAI)
{
    // Does not depend on the rest point, so the pose ends even when the point is already gone.
    if (Characters::CharacterAnimator* animator = AnimatorOf(workerAI))
        animator->PlayJobAnimation("None");
}

void WorkerRestIdle::PlayRestAnimation(WorkerAI& workerAI) const
{
    const Characters::RestPoint* point = _restPoint.Get();
    Characters::CharacterAnimator* animator = AnimatorOf(workerAI);
    // With no point nothing is played, and the current animation is left as it is.
    if (point && animator)
        animator->PlayJobAnimation(point->RestAnimation());
}

} // namespace Quorvane::AI::Worker
