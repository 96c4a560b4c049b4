/*
 * Runs timed work that a zone drives: the zone reports a start, frames of work and an abort, and
 * the handlers here turn them into progress, animations and finally an attempt to complete. Entry
 * clears the progress and opens the zone to the state's worker types, a start fixes the speed, and
 * frames add scaled time until the work time is reached. The handlers check that the state is
 * active, so reports outside its visit change nothing.
 */
#include "game/economy/WorldJobs/JobStates/UninterruptedTimeState.h"

#include "engine/serialize/FieldType.h"
#include "game/characters/Animation/CharacterAnimator.h"
#include "game/economy/InteractionZones/Contracts/IInteractionZone.h"
#include "game/economy/WorldJobs/Contracts/UninterruptedAnimation.h"
#include "game/economy/WorldJobs/Contracts/VisualResult.h"
#include "game/economy/WorldJobs/JobStates/JobSpeed.h"

#include <algorithm>

namespace Quorvane::WorldJobs::JobStates
{

float UninterruptedTimeState::WorkPassedTimeNormalized() const
{
    // A work time of 0 counts as finished, which also avoids a division by zero. Otherwise 3 s of
    // 4 gives 0.75, and 5 s of 4, reachable while the completion is refused, is held at 1.
    return _workTime > 0.0f ? std::clamp(_workPassedTime / _workTime, 0.0f, 1.0f) : 1.0f;
}

const Characters::CharacterCustomAnimation& UninterruptedTimeState::CurrentJobAnimation() const
{
    const WorldJob* job = MainJob();
    return job && job->IsMagical() ? _characterMagicalJobAnimation : _characterJobAnimation;
}

bool UninterruptedTimeState::NeedHumanWorker(Characters::Character& character) const
{
    // While nobody works, any character is wanted; once work has begun, only the one the zone
    // names is, so others are not called to a taken place.
    if (!IsDoingJob())
        return true;
    const InteractionZones::IInteractionZone* zone = _interactionZone.Get();
    return zone && zone->DesiredCharacter() == &character;
}

engine::Vector3 UninterruptedTimeState::GetWorkingPosition() const
{
    const InteractionZones::IInteractionZone* zone = _interactionZone.Get();
    return zone ? zone->GetWorldTargetPoint() : WorldJobState::GetWorkingPosition();
}

engine::Vector3 UninterruptedTimeState::GetWorkingForwardRotation() const
{
    const InteractionZones::IInteractionZone* zone = _interactionZone.Get();
    return zone ? zone->GetWorldTargetFacingRotation() : WorldJobState::GetWorkingForwardRotation();
}

void UninterruptedTimeState::OnInitialized(WorldJob&)
{
    InteractionZones::IInteractionZone* zone = _interactionZone.Get();
    if (zone)
    {
        zone->Initialize();
        zone->DisableLogic();
    }
    for (const auto& animation : _uninterruptedAnimations)
        if (animation)
            animation->Initialize();
    if (zone)
    {
        // Subscribed once for good: the base initialises a state a single time, and the handlers
        // themselves check whether it is active.
        zone->CharacterStartedJob.Subscribe(this, &UninterruptedTimeState::OnCharacterStartedJob);
        zone->CharacterDoingJob.Subscribe(this, &UninterruptedTimeState::OnCharacterDoingJob);
        zone->CharacterAbortedJob.Subscribe(this, &UninterruptedTimeState::OnCharacterAbortedJob);
    }
}

void UninterruptedTimeState::OnStateEntered()
{
    InteractionZones::IInteractionZone* zone = _interactionZone.Get();
    if (zone)
    {
        // The old constraints go first and the worker types are set before the logic is enabled,
        // so the zone does not start with those of an earlier use.
        zone->RemoveAllConstrains();
        zone->AddConstrains(WorkerTypes());
    }
    _workPassedTime = 0.0f;
    if (zone)
        zone->EnableLogic();
    for (const auto& animation : _uninterruptedAnimations)
        if (animation)
            animation->ResetAnimation();
}

void UninterruptedTimeState::OnStateExited()
{
    if (InteractionZones::IInteractionZone* zone = _interactionZone.Get())
        zone->DisableLogic();
}

void UninterruptedTimeState::OnCharacterStartedJob(Characters::Character& character)
{
    if (!StateIsActive())
        return;
    InvokeJobDoingStarted(character);
    CurrentJobAnimation().PlayAnimationFor(character);
    // Taken at each start and kept until the next one, so a speed change during the work has no
    // effect on it. StateIsActive has already ruled out a null job.
    _speedMultiplier = JobSpeed(character, *MainJob());
    for (const auto& animation : _uninterruptedAnimations)
    {
        if (!animation)
            continue;
        animation->SetAnimationSpeedMultiplier(_speedMultiplier);
        animation->PlayAnimation();
    }
}

void UninterruptedTimeState::OnCharacterDoingJob(Characters::Character& character, float deltaTime)
{
    // Once the completion was accepted the visit's frames play nothing.
    if (!StateIsActive() || StateCompleted())
        return;
    // With a multiplier of 1.5, a frame of 0.02 s adds 0.03 s of work.
    _workPassedTime += _speedMultiplier * deltaTime;
    CurrentJobAnimation().PlayAnimationFor(character);
    StateUpdatedNormalized.Raise(*this, WorkPassedTimeNormalized());
    if (_workPassedTime < _workTime)
        return;
    // Refused (results or worker check): the next frame of work retries only this.
    if (!MarkAsReadyToComplete(&character))
        return;
    if (Characters::Animations::CharacterAnimator* animator = character.GetCharacterAnimator())
        animator->SetStopCurrentCustomAnimationOnEnd(true);
    for (const auto& animation : _uninterruptedAnimations)
        if (animation)
            animation->StopAnimation();
}

void UninterruptedTimeState::OnCharacterAbortedJob(Characters::Character& character)
{
    if (!StateIsActive())
        return;
    InvokeJobDoingAborted(character);
    CurrentJobAnimation().PlayNoneAnimationFor(character);
    for (const auto& animation : _uninterruptedAnimations)
        if (animation)
            animation->StopAnimation();
}

void UninterruptedTimeState::Reflect(engine::FieldVisitor& visitor)
{
    WorldJobState::Reflect(visitor);
    visitor("_workTime", _workTime);
    visitor("_interactionZone", _interactionZone);
    visitor("_uninterruptedAnimations", _uninterruptedAnimations);
    visitor("_characterJobAnimation", _characterJobAnimation);
    visitor("_characterMagicalJobAnimation", _characterMagicalJobAnimation);
}

} // namespace Quorvane::WorldJobs::JobStates
