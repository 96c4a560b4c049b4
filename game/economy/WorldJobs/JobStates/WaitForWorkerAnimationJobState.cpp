/*
 * Lets the worker's own animation decide when the work is done. A start reported by the zone makes
 * that character the current one, plays the job animation and adds a callback to his animator; the
 * matching action then tries to complete the state. Abort, exit and a new start go through
 * ReleaseCharacter, which takes the callback off again.
 */
#include "game/economy/WorldJobs/JobStates/WaitForWorkerAnimationJobState.h"

#include "engine/serialize/FieldType.h"
#include "game/characters/Animation/CharacterAnimator.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/economy/InteractionZones/Contracts/IInteractionZone.h"
#include "game/economy/WorldJobs/Contracts/VisualResult.h"

namespace Quorvane::WorldJobs::JobStates
{

bool WaitForWorkerAnimationJobState::NeedHumanWorker(Characters::Character& character) const
{
    if (!IsDoingJob())
        return true;
    const InteractionZones::IInteractionZone* zone = _interactionZone.Get();
    return zone && zone->DesiredCharacter() == &character;
}

engine::Vector3 WaitForWorkerAnimationJobState::GetWorkingPosition() const
{
    const InteractionZones::IInteractionZone* zone = _interactionZone.Get();
    return zone ? zone->GetWorldTargetPoint() : WorldJobState::GetWorkingPosition();
}

engine::Vector3 WaitForWorkerAnimationJobState::GetWorkingForwardRotation() const
{
    const InteractionZones::IInteractionZone* zone = _interactionZone.Get();
    return zone ? zone->GetWorldTargetFacingRotation() : WorldJobState::GetWorkingForwardRotation();
}

void WaitForWorkerAnimationJobState::OnInitialized(WorldJob&)
{
    // Bound once and kept, so that the same action is added on start and removed on release.
    _animationCompletedAction =
        Helpers::Action<Characters::Animations::CharacterAnimator&,
                        int>::Bind<&WaitForWorkerAnimationJobState::OnAnimationActionCompleted>(*this);
    InteractionZones::IInteractionZone* zone = _interactionZone.Get();
    if (!zone)
        return;
    zone->Initialize();
    zone->DisableLogic();
    zone->CharacterStartedJob.Subscribe(this, &WaitForWorkerAnimationJobState::OnCharacterStartedJob);
    zone->CharacterDoingJob.Subscribe(this, &WaitForWorkerAnimationJobState::OnCharacterDoingJob);
    zone->CharacterAbortedJob.Subscribe(this, &WaitForWorkerAnimationJobState::OnCharacterAbortedJob);
}

void WaitForWorkerAnimationJobState::OnStateEntered()
{
    if (InteractionZones::IInteractionZone* zone = _interactionZone.Get())
    {
        zone->RemoveAllConstrains();
        zone->AddConstrains(WorkerTypes());
        zone->EnableLogic();
    }
}

void WaitForWorkerAnimationJobState::OnStateExited()
{
    if (InteractionZones::IInteractionZone* zone = _interactionZone.Get())
        zone->DisableLogic();
    // Needed here as well as on abort: the base has already cleared the active flag, so an abort
    // raised by disabling the zone would return early and leave the callback on the animator.
    ReleaseCharacter();
}

void WaitForWorkerAnimationJobState::OnCharacterStartedJob(Characters::Character& character)
{
    if (!StateIsActive())
        return;
    // A new worker without an abort first: the previous one is let go, so no animator keeps the callback.
    ReleaseCharacter();
    _currentCharacter = character;
    InvokeJobDoingStarted(character);
    Characters::Animations::CharacterAnimator* animator = character.GetCharacterAnimator();
    // Turned off for the length of the work and turned on again in ReleaseCharacter.
    if (animator)
        animator->SetStopCurrentCustomAnimationOnEnd(false);
    _jobAnimation.PlayAnimationFor(character);
    if (animator)
        animator->AnimationActionCompleted.Add(_animationCompletedAction);
}

void WaitForWorkerAnimationJobState::OnCharacterDoingJob(Characters::Character&, float)
{
    if (!StateIsActive())
        return;
    // Plays for the remembered worker, not the one passed in; after a release there is none and
    // nothing plays.
    if (Characters::Character* character = _currentCharacter.Get())
        _jobAnimation.PlayAnimationFor(*character);
}

void WaitForWorkerAnimationJobState::OnAnimationActionCompleted(Characters::Animations::CharacterAnimator&,
                                                                int animationHash)
{
    // An action whose hash belongs to another animation does not count as the work being done.
    if (!_jobAnimation.IsSameAnimation(animationHash))
        return;
    // The worker is passed on for the condition check. If refused, he stays current and a later
    // report of the same animation tries again; if accepted, the state may be exited, and he
    // released, before the call returns.
    if (Characters::Character* character = _currentCharacter.Get())
        MarkAsReadyToComplete(character);
}

void WaitForWorkerAnimationJobState::OnCharacterAbortedJob(Characters::Character& character)
{
    if (!StateIsActive())
        return;
    InvokeJobDoingAborted(character);
    ReleaseCharacter();
}

void WaitForWorkerAnimationJobState::ReleaseCharacter()
{
    // With no current worker this does nothing, so start, abort and exit may each call it without
    // checking first.
    Characters::Character* character = _currentCharacter.Get();
    if (!character)
        return;
    if (Characters::Animations::CharacterAnimator* animator = character->GetCharacterAnimator())
    {
        animator->SetStopCurrentCustomAnimationOnEnd(true);
        animator->AnimationActionCompleted.Remove(_animationCompletedAction);
    }
    _currentCharacter = nullptr;
}

void WaitForWorkerAnimationJobState::Reflect(engine::FieldVisitor& visitor)
{
    WorldJobState::Reflect(visitor);
    visitor("_jobAnimation", _jobAnimation);
    visitor("_interactionZone", _interactionZone);
}

} // namespace Quorvane::WorldJobs::JobStates
