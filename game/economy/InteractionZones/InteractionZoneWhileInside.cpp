/*
 * Treats presence as work: being taken raises the started event directly, each later frame reports
 * its delta time, and being dropped raises the aborted event.
 */
#include "game/economy/InteractionZones/InteractionZoneWhileInside.h"

#include "engine/core/Time.h"

namespace Quorvane::InteractionZones
{

void InteractionZoneWhileInside::DesiredCharacterEntered(Characters::Character&)
{
    InvokeJobStarted();
}

void InteractionZoneWhileInside::DesiredCharacterExited(Characters::Character& character)
{
    InvokeJobAborted(character);
}

void InteractionZoneWhileInside::Update()
{
    if (HasDesiredCharacter())
        InvokeJobUpdated(engine::Time::DeltaTime());
}

} // namespace Quorvane::InteractionZones
