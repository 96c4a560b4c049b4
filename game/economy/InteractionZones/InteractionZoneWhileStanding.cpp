/*
 * Sends the desired character to the working point and counts him as working only while he stands
 * there facing the right way. Update repeats the move order when needed and turns changes in
 * standing into started, updated and aborted events.
 */
#include "game/economy/InteractionZones/InteractionZoneWhileStanding.h"

#include "engine/core/Time.h"
#include "engine/serialize/FieldType.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/characters/Movement/Contracts/CharacterMovementBase.h"

namespace Quorvane::InteractionZones
{

using Characters::Character;

void InteractionZoneWhileStanding::DesiredCharacterEntered(Character& character)
{
    OrderMove(character);
    _passedTime = 0.0f;
}

void InteractionZoneWhileStanding::DesiredCharacterExited(Character& character)
{
    // Someone dropped while still walking never started, so no abort is raised for him.
    if (!_doingJob)
        return;
    _doingJob = false;
    InvokeJobAborted(character);
}

void InteractionZoneWhileStanding::Update()
{
    Character* character = DesiredCharacter();
    if (!character)
        return;
    const float deltaTime = engine::Time::DeltaTime();
    Characters::CharacterMovementBase* movement = character->Movement();
    _passedTime += deltaTime;
    // The timer also runs during an ordered walk: with an interval of 2 s and a walk of 3 s, the
    // next order comes on the first frame after auto-moving ends.
    if (_passedTime >= _timeBetweenSetTargetPosition && !(movement && movement->InAutoMovingMode()))
    {
        OrderMove(*character);
        _passedTime = 0.0f;
    }
    const bool standing =
        movement && movement->IsStandingAtAndFacing(GetWorldTargetPoint(), GetWorldTargetFacingRotation());
    if (standing)
    {
        if (!_doingJob)
        {
            // Set before the event, so a drop inside a handler finds a running job and aborts it.
            _doingJob = true;
            InvokeJobStarted();
            // A handler may have ended the job (or dropped him) inside that event.
            if (!_doingJob || DesiredCharacter() != character)
                return;
        }
        InvokeJobUpdated(deltaTime);
    }
    else if (_doingJob)
    {
        // Cleared first, so a drop inside the handler cannot raise a second abort.
        _doingJob = false;
        InvokeJobAborted(*character);
    }
}

void InteractionZoneWhileStanding::OrderMove(Character& character)
{
    if (Characters::CharacterMovementBase* movement = character.Movement())
        movement->MoveTo(GetWorldTargetPoint(), GetWorldTargetFacingRotation());
}

void InteractionZoneWhileStanding::Reflect(engine::FieldVisitor& visitor)
{
    InteractionZone::Reflect(visitor);
    visitor("_timeBetweenSetTargetPosition", _timeBetweenSetTargetPosition);
}

} // namespace Quorvane::InteractionZones
