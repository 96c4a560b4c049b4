/*
 * Drives the arena's one change of state, from waiting to closed in for the fight. Construct hands
 * the squad to the trigger; Initialize then puts the listed objects in their waiting state and
 * subscribes. When the trigger reports the whole squad inside, the objects swap and the doors
 * move. Nothing here switches them back.
 */
#include "game/combat/Raid/BossZone.h"

#include "engine/core/GameObject.h"
#include "engine/serialize/FieldType.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/core/Triggers/WholeSquadTrigger.h"

namespace Quorvane::Environment::Raid
{

void BossZone::Construct(Combat::CombatSquad& squad)
{
    if (!_squadTrigger)
        Helpers::ThrowMisconfigured(*this, "BossZone", "has no _squadTrigger");
    _squadTrigger->Construct(squad);
}

void BossZone::Initialize()
{
    if (_initialized)
        return;
    if (!_squadTrigger)
        Helpers::ThrowMisconfigured(*this, "BossZone", "has no _squadTrigger");
    // Set only after the trigger check, so a throw leaves the zone uninitialized; a repeated call
    // returns above and cannot subscribe twice.
    _initialized = true;
    _squadTrigger->Initialize();
    // Overrides whatever active state the objects came with. An object in both lists ends up
    // active, here and after the swap, because the later loop wins in each method.
    for (const auto& object : _objectsToActivate)
        if (object)
            object->SetActive(false);
    for (const auto& object : _objectsToDisable)
        if (object)
            object->SetActive(true);
    _squadTrigger->AllSquadEntered().Subscribe(this, &BossZone::OnAllSquadEntered);
}

void BossZone::OnAllSquadEntered(Combat::CombatSquad&)
{
    for (const auto& object : _objectsToDisable)
        if (object)
            object->SetActive(false);
    for (const auto& object : _objectsToActivate)
        if (object)
            object->SetActive(true);
    // Runs before the closing loop, so a door in both lists is told to close last.
    for (const auto& door : _doorsToOpen)
        if (door)
            door->Open(_openDirection);
    for (const auto& door : _doorsToClose)
        if (door)
            door->Close();
}

void BossZone::OnDestroy()
{
    if (_initialized && _squadTrigger)
        _squadTrigger->AllSquadEntered().UnsubscribeAll(this);
}

void BossZone::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_squadTrigger", _squadTrigger);
    visitor("_openDirection", _openDirection);
    visitor("_doorsToOpen", _doorsToOpen);
    visitor("_doorsToClose", _doorsToClose);
    visitor("_objectsToActivate", _objectsToActivate);
    visitor("_objectsToDisable", _objectsToDisable);
}

} // namespace Quorvane::Environment::Raid
