/*
 * Completes after a character has worked in an interaction zone for the work time. Initialization
 * subscribes to the zone's events and leaves its logic off; entering the state enables it and
 * leaving disables it. Between the two, the start, work and abort events reset or advance one
 * shared timer, so only an unbroken visit counts.
 */
#include "game/economy/WorldJobs/JobStates/TimeState.h"

#include "engine/serialize/FieldType.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/economy/InteractionZones/Contracts/IInteractionZone.h"
#include "game/economy/WorldJobs/Contracts/VisualResult.h"

namespace Quorvane::WorldJobs::JobStates
{

bool TimeState::NeedHumanWorker(Characters::Character& character) const
{
    // An idle state accepts any character. Once work is going on, only the zone's desired
    // character is still needed.
    if (!IsDoingJob())
        return true;
    const InteractionZones::IInteractionZone* zone = _interactionZone.Get();
    return zone && zone->DesiredCharacter() == &character;
}

engine::Vector3 TimeState::GetWorkingPosition() const
{
    const InteractionZones::IInteractionZone* zone = _interactionZone.Get();
    return zone ? zone->GetWorldTargetPoint() : WorldJobState::GetWorkingPosition();
}

engine::Vector3 TimeState::GetWorkingForwardRotation() const
{
    const InteractionZones::IInteractionZone* zone = _interactionZone.Get();
    return zone ? zone->GetWorldTargetFacingRotation() : WorldJobState::GetWorkingForwardRotation();
}

void TimeState::OnInitialized(WorldJob&)
{
    InteractionZones::IInteractionZone* zone = _interactionZone.Get();
    // Without a zone nothing is subscribed, so no work time is ever reported to this state.
    if (!zone)
        return;
    zone->Initialize();
    zone->DisableLogic();
    zone->CharacterStartedJob.Subscribe(this, &TimeState::OnCharacterStartedJob);
    zone->CharacterDoingJob.Subscribe(this, &TimeState::OnCharacterDoingJob);
    zone->CharacterAbortedJob.Subscribe(this, &TimeState::OnCharacterAbortedJob);
}

void TimeState::OnStateEntered()
{
    _workPassedTime = 0.0f;
    if (InteractionZones::IInteractionZone* zone = _interactionZone.Get())
    {
        // Old constraints are removed before the current worker types are added, and both steps
        // come before the logic is enabled, so the zone doesn't begin work under outdated
        // constraints.
        zone->RemoveAllConstrains();
        zone->AddConstrains(WorkerTypes());
        zone->EnableLogic();
    }
}

void TimeState::OnStateExited()
{
    if (InteractionZones::IInteractionZone* zone = _interactionZone.Get())
        zone->DisableLogic();
}

void TimeState::OnCharacterStartedJob(Characters::Character& character)
{
    // The subscriptions outlive the state's turn, so each handler ignores events that arrive while
    // another state is current.
    if (!StateIsActive())
        return;
    InvokeJobDoingStarted(character);
    _workPassedTime = 0.0f;
}

void TimeState::OnCharacterDoingJob(Characters::Character& character, float deltaTime)
{
    if (!StateIsActive())
        return;
    // Plain seconds are added, with no character or job multiplier: a work time of 2 with frames
    // of 0.5 s is reached on the fourth frame. A refusal doesn't reset the sum, so the comparison
    // below holds again on the next frame.
    _workPassedTime += deltaTime;
    // Refused, it is tried again on the next frame of work.
    if (_workPassedTime >= _workTime)
        MarkAsReadyToComplete(&character);
}

void TimeState::OnCharacterAbortedJob(Characters::Character& character)
{
    if (!StateIsActive())
        return;
    // Cleared before the abort is announced, so whatever reacts to it finds no progress left.
    _workPassedTime = 0.0f;
    InvokeJobDoingAborted(character);
}

void TimeState::Reflect(engine::FieldVisitor& visitor)
{
    WorldJobState::Reflect(visitor);
    visitor("_workTime", _workTime);
    visitor("_interactionZone", _interactionZone);
}

} // namespace Quorvane::WorldJobs::JobStates
