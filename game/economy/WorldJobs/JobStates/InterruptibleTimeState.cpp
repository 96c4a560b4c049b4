/*
 * Counts the working time that an interaction zone reports for a character and completes the state
 * when enough has been gathered. Initialization subscribes to the zone once; entering and leaving
 * the state then switch the zone's logic on and off. The zone's start, work and abort events drive
 * the rest: a start fixes the speed factor, each frame of work adds scaled time, and an abort
 * clears it. The end of the start animation arrives separately from the character's animator and
 * selects which animation the work frames request.
 */
#include "game/economy/WorldJobs/JobStates/InterruptibleTimeState.h"

#include "engine/serialize/FieldType.h"
#include "game/characters/Animation/CharacterAnimator.h"
#include "game/economy/InteractionZones/Contracts/IInteractionZone.h"
#include "game/economy/WorldJobs/Contracts/UninterruptedAnimation.h"
#include "game/economy/WorldJobs/Contracts/VisualResult.h"
#include "game/economy/WorldJobs/JobStates/JobSpeed.h"

#include <algorithm>

namespace Quorvane::WorldJobs::JobStates
{

float InterruptibleTimeState::WorkPassedTimeNormalized() const
{
    // The clamp is needed because the last frame can overshoot and refused completions keep adding
    // time: 5 passed of a work time of 4 gives 1.25, reported as 1. A work time of zero or less
    // counts as done and avoids the division.
    return _workTime > 0.0f ? std::clamp(_workPassedTime / _workTime, 0.0f, 1.0f) : 1.0f;
}

bool InterruptibleTimeState::NeedHumanWorker(Characters::Character& character) const
{
    // While nobody works here, every character is wanted. During work only the zone's desired
    // character is, and without a zone none.
    if (!IsDoingJob())
        return true;
    const InteractionZones::IInteractionZone* zone = _interactionZone.Get();
    return zone && zone->DesiredCharacter() == &character;
}

engine::Vector3 InterruptibleTimeState::GetWorkingPosition() const
{
    const InteractionZones::IInteractionZone* zone = _interactionZone.Get();
    return zone ? zone->GetWorldTargetPoint() : WorldJobState::GetWorkingPosition();
}

engine::Vector3 InterruptibleTimeState::GetWorkingForwardRotation() const
{
    const InteractionZones::IInteractionZone* zone = _interactionZone.Get();
    return zone ? zone->GetWorldTargetFacingRotation() : WorldJobState::GetWorkingForwardRotation();
}

void InterruptibleTimeState::OnInitialized(WorldJob&)
{
    // Held in a member so that the action added to an animator on start is the same one that is
    // later removed from it.
    _onAnimationEndedAction = Helpers::Action<Characters::Animations::CharacterAnimator&,
                                              int>::Bind<&InterruptibleTimeState::OnAnimationEnded>(*this);
    // OnAnimationEnded compares against this hash to recognize the start animation.
    _startAnimationHash = _characterJobAnimationStart.JobAnimationHash();
    if (InteractionZones::IInteractionZone* zone = _interactionZone.Get())
    {
        zone->Initialize();
        // The zone stays off until OnStateEntered enables it.
        zone->DisableLogic();
    }
    for (const auto& animation : _uninterruptedAnimations)
        if (animation)
            animation->Initialize();
    InitializeVisuals(_visualActionsOnCharacterStarted);
    if (InteractionZones::IInteractionZone* zone = _interactionZone.Get())
    {
        zone->CharacterStartedJob.Subscribe(this, &InterruptibleTimeState::OnCharacterStartedJob);
        zone->CharacterDoingJob.Subscribe(this, &InterruptibleTimeState::OnCharacterDoingJob);
        zone->CharacterAbortedJob.Subscribe(this, &InterruptibleTimeState::OnCharacterAbortedJob);
    }
}

void InterruptibleTimeState::OnStateEntered()
{
    _startAnimationCompleted = false;
    InteractionZones::IInteractionZone* zone = _interactionZone.Get();
    if (zone)
    {
        // Cleared first so that constraints from an earlier entry don't remain beside the current
        // worker types.
        zone->RemoveAllConstrains();
        zone->AddConstrains(WorkerTypes());
    }
    // Progress and constraints are set before the zone's logic goes on, so the first work it
    // reports counts from zero.
    _workPassedTime = 0.0f;
    if (zone)
        zone->EnableLogic();
    for (const auto& animation : _uninterruptedAnimations)
        if (animation)
            animation->ResetAnimation();
}

void InterruptibleTimeState::OnStateExited()
{
    // Drops the working character; the abort that follows finds the state inactive.
    if (InteractionZones::IInteractionZone* zone = _interactionZone.Get())
        zone->DisableLogic();
}

void InterruptibleTimeState::RemoveAnimationCallback(Characters::Character& character)
{
    if (Characters::Animations::CharacterAnimator* animator = character.GetCharacterAnimator())
        animator->AnimationEnded.Remove(_onAnimationEndedAction);
}

void InterruptibleTimeState::OnCharacterStartedJob(Characters::Character& character)
{
    if (!StateIsActive())
        return;
    // Each start plays the start animation from the beginning, so the loop has to wait for its end
    // again.
    _startAnimationCompleted = false;
    if (Characters::Animations::CharacterAnimator* animator = character.GetCharacterAnimator())
    {
        // Once per character: a second start without an abort must not be told twice.
        animator->AnimationEnded.Remove(_onAnimationEndedAction);
        animator->AnimationEnded.Add(_onAnimationEndedAction);
    }
    GetVisualResultPlayer().AddVisualsToPlay(_visualActionsOnCharacterStarted);
    InvokeJobDoingStarted(character);
    _characterJobAnimationStart.PlayAnimationFor(character);
    // Worked out once per start and kept for the whole visit; a multiplier that changes during the
    // work takes effect at the next start.
    _speedMultiplier = JobSpeed(character, *MainJob());
    for (const auto& animation : _uninterruptedAnimations)
    {
        if (!animation)
            continue;
        animation->SetAnimationSpeedMultiplier(_speedMultiplier);
        animation->ResetAnimation();
        animation->PlayAnimation();
    }
    CharacterStartedJob.Raise(*this);
}

void InterruptibleTimeState::OnAnimationEnded(Characters::Animations::CharacterAnimator& animator, int animationHash)
{
    // The animator's event passes the hash of the animation that ended. Ends of other animations
    // must not start the loop.
    if (animationHash != _startAnimationHash)
        return;
    _startAnimationCompleted = true;
    animator.AnimationEnded.Remove(_onAnimationEndedAction);
    _characterJobAnimationProcess.PlayAnimationFor(animator);
}

void InterruptibleTimeState::OnCharacterDoingJob(Characters::Character& character, float deltaTime)
{
    // Once the completion was accepted the visit's frames play nothing: the end animation plays out.
    if (!StateIsActive() || StateCompleted())
        return;
    // Progress is in scaled seconds. With a character multiplier of 1.5 and a job multiplier of 2
    // the factor is 3, so a frame of 0.1 s adds 0.3, and a work time of 6 takes about 2 real
    // seconds.
    _workPassedTime += _speedMultiplier * deltaTime;
    if (_startAnimationCompleted)
        _characterJobAnimationProcess.PlayAnimationFor(character);
    else
        _characterJobAnimationStart.PlayAnimationFor(character);
    // Raised before the completion test, so listeners receive the value 1 before
    // CharacterCompletedJob. They receive it again on each frame in which the completion is
    // refused.
    StateUpdatedNormalized.Raise(*this, WorkPassedTimeNormalized());
    if (_workPassedTime < _workTime)
        return;
    // Removed before the completion so that a start animation ending late can't start the loop
    // over the end animation. On a retry the removal simply runs again.
    RemoveAnimationCallback(character);
    // Refused (results or worker check): the next frame of work retries only this.
    if (!MarkAsReadyToComplete(&character))
        return;
    _characterJobAnimationEnd.PlayAnimationFor(character);
    if (Characters::Animations::CharacterAnimator* animator = character.GetCharacterAnimator())
        animator->SetStopCurrentCustomAnimationOnEnd(true);
    for (const auto& animation : _uninterruptedAnimations)
        if (animation)
            animation->StopAnimation();
    // Reached only after the completion was accepted. The StateCompleted test at the top then
    // keeps later frames from raising it again.
    CharacterCompletedJob.Raise(*this);
}

void InterruptibleTimeState::OnCharacterAbortedJob(Characters::Character& character)
{
    if (!StateIsActive())
        return;
    // The next visit may belong to another character, so this one's animator must not keep calling
    // back into the state.
    RemoveAnimationCallback(character);
    GetVisualResultPlayer().RemovePlayingVisuals(_visualActionsOnCharacterStarted);
    InvokeJobDoingAborted(character);
    _characterJobAnimationEnd.PlayNoneAnimationFor(character);
    // This reset is needed because OnCharacterStartedJob doesn't clear the time; without it the
    // next visit would continue from the abandoned progress.
    _workPassedTime = 0.0f;
    for (const auto& animation : _uninterruptedAnimations)
        if (animation)
            animation->StopAnimation();
    CharacterAbortedJob.Raise(*this);
}

void InterruptibleTimeState::Reflect(engine::FieldVisitor& visitor)
{
    WorldJobState::Reflect(visitor);
    visitor("_visualActionsOnCharacterStarted", _visualActionsOnCharacterStarted);
    visitor("_workTime", _workTime);
    visitor("_interactionZone", _interactionZone);
    visitor("_uninterruptedAnimations", _uninterruptedAnimations);
    visitor("_characterJobAnimationStart", _characterJobAnimationStart);
    visitor("_characterJobAnimationProcess", _characterJobAnimationProcess);
    visitor("_characterJobAnimationEnd", _characterJobAnimationEnd);
}

} // namespace Quorvane::WorldJobs::JobStates
