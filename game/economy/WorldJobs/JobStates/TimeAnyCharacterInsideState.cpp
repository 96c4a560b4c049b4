/*
 * Polls an interaction zone's trigger at a fixed interval and offers the characters inside as
 * workers. It reads the trigger directly and doesn't subscribe to the zone's job events. Entry
 * resets the timer, sets the worker constraints and enables Update, and exit disables it again.
 */
#include "game/economy/WorldJobs/JobStates/TimeAnyCharacterInsideState.h"

#include "engine/core/Time.h"
#include "engine/serialize/FieldType.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/core/Triggers/CharacterTrigger.h"
#include "game/economy/InteractionZones/Contracts/IInteractionZone.h"
#include "game/economy/WorldJobs/Contracts/VisualResult.h"

namespace Quorvane::WorldJobs::JobStates
{

engine::Vector3 TimeAnyCharacterInsideState::GetWorkingPosition() const
{
    const InteractionZones::IInteractionZone* zone = _interactionZone.Get();
    return zone ? zone->GetWorldTargetPoint() : WorldJobState::GetWorkingPosition();
}

engine::Vector3 TimeAnyCharacterInsideState::GetWorkingForwardRotation() const
{
    const InteractionZones::IInteractionZone* zone = _interactionZone.Get();
    return zone ? zone->GetWorldTargetFacingRotation() : WorldJobState::GetWorkingForwardRotation();
}

void TimeAnyCharacterInsideState::OnInitialized(WorldJob&)
{
    // Disabled from the start so that no time is counted before the state is entered.
    SetEnabled(false);
}

void TimeAnyCharacterInsideState::OnStateEntered()
{
    _workPassedTime = 0.0f;
    if (InteractionZones::IInteractionZone* zone = _interactionZone.Get())
    {
        zone->RemoveAllConstrains();
        zone->AddConstrains(WorkerTypes());
    }
    SetEnabled(true);
}

void TimeAnyCharacterInsideState::OnStateExited()
{
    SetEnabled(false);
}

void TimeAnyCharacterInsideState::Update()
{
    _workPassedTime += engine::Time::DeltaTime();
    // The comparison is strict and the remainder is dropped. With the default 0.2 s and frames of
    // 0.15 s, the first frame stops here, the second reaches 0.30 and tries the characters, and
    // counting restarts from 0 rather than 0.10.
    if (_workPassedTime <= _timeToTakeResource)
        return;
    // Reset ahead of the zone and trigger tests, so a try that finds nobody also waits a full
    // interval before the next.
    _workPassedTime = 0.0f;
    InteractionZones::IInteractionZone* zone = _interactionZone.Get();
    if (!zone)
        return;
    Triggers::CharacterTrigger* inside = zone->CharacterTrigger();
    if (!inside)
        return;
    Triggers::CharacterTrigger& trigger = *inside;
    const engine::Vector3 workingPoint = GetWorkingPosition();
    // A completion may leave the state (and change who is inside) before the loop goes on.
    for (int i = 0; i < trigger.EnteredItemsCount() && !StateCompleted() && StateIsActive(); ++i)
    {
        Characters::Character& character = trigger.GetEnteredItem(i);
        // The test is on the working point, not on where the character stands. A character whose
        // bounds exclude that point is passed over, and after a refused completion the loop goes
        // on to the next one.
        if (character.PositionInAiAvailableBounds(workingPoint))
            MarkAsReadyToComplete(&character);
    }
}

void TimeAnyCharacterInsideState::Reflect(engine::FieldVisitor& visitor)
{
    WorldJobState::Reflect(visitor);
    visitor("_interactionZone", _interactionZone);
    visitor("_timeToTakeResource", _timeToTakeResource);
}

} // namespace Quorvane::WorldJobs::JobStates
