/*
 * Opens the world map when the player enters a trigger zone. Start checks the scene references,
 * looks up the map service and subscribes to the trigger; each entry then moves the player and
 * activates the map, until OnDestroy unsubscribes.
 */
#include "game/combat/GlobalMap/OpenGlobalMapAction.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/serialize/FieldType.h"
#include "game/characters/Movement/Contracts/CharacterMovementBase.h"
#include "game/characters/Player/Contracts/Player.h"
#include "game/combat/GlobalMap/Contracts/IGlobalMap.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/core/ServiceLocator/ProjectServices.h"
#include "game/core/Triggers/PlayerTrigger.h"

namespace Quorvane::Map
{

void OpenGlobalMapAction::Start()
{
    // Both checks precede the subscription, so the handler can dereference the teleport point
    // without a test.
    if (!_trigger)
        Helpers::ThrowMisconfigured(*this, "OpenGlobalMapAction", "has no _trigger");
    if (!_playerTeleportPoint)
        Helpers::ThrowMisconfigured(*this, "OpenGlobalMapAction", "has no _playerTeleportPoint");
    _globalMap.Reset(Core::ProjectServices::GetService<IGlobalMap>());
    _trigger->FirstItemEntered().Subscribe(this, &OpenGlobalMapAction::OnFirstItemEntered);
}

void OpenGlobalMapAction::OnDestroy()
{
    if (Triggers::PlayerTrigger* trigger = _trigger.Get())
        trigger->FirstItemEntered().UnsubscribeAll(this);
}

void OpenGlobalMapAction::OnFirstItemEntered(Characters::Player& player)
{
    // A player without a movement component is not moved, but the map still opens.
    if (Characters::CharacterMovementBase* movement = player.Movement())
    {
        // Stopped before the teleport, so that a move in progress does not carry on from the new
        // place.
        movement->ForceStopMovement();
        const engine::Transform& point = *_playerTeleportPoint;
        movement->TeleportTo(point.Position(), point.Forward());
    }
    if (IGlobalMap* map = _globalMap.Get())
        map->ActivateMap();
}

void OpenGlobalMapAction::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_playerTeleportPoint", _playerTeleportPoint);
    visitor("_trigger", _trigger);
}

} // namespace Quorvane::Map
