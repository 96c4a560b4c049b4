/*
 * Turns the hero's first entry into a trigger into the spawning of his squad. Awake subscribes to
 * the trigger, OnHeroEntered selects the whole roster and passes that selection to the squad
 * creator, and OnDestroy unsubscribes. The _opened flag limits the spawn to once per instance.
 */
#include "game/boot/Sandbox/SquadSandboxGate.h"

#include "engine/serialize/FieldType.h"
#include "game/combat/Squad/Contracts/PlayerSquadCreator.h"
#include "game/combat/Squad/GlobalPlayerSquadData.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/core/ServiceLocator/LevelServices.h"
#include "game/core/ServiceLocator/ProjectServices.h"
#include "game/core/Triggers/PlayerTrigger.h"

namespace Quorvane::Boot
{

void SquadSandboxGate::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_playerTrigger", _playerTrigger);
}

void SquadSandboxGate::Awake()
{
    if (!_playerTrigger)
        Helpers::ThrowMisconfigured(*this, "SquadSandboxGate", "has no _playerTrigger");
    _playerTrigger->FirstItemEntered().Subscribe(this, &SquadSandboxGate::OnHeroEntered);
}

void SquadSandboxGate::OnHeroEntered(Characters::Player&)
{
    if (_opened)
        return;
    auto* roster = Core::ProjectServices::GetService<Combat::PlayerSquad::GlobalPlayerSquadData>();
    auto* squadCreator = Core::LevelServices::GetService<Combat::PlayerSquad::PlayerSquadCreator>();
    // Returning before _opened is set leaves the gate closed, so a later entry tries again once
    // both services can be found.
    if (!roster || !squadCreator)
        return;
    _opened = true;
    // Cleared first, so that the selection ends up as exactly the roster, without leftovers from
    // an earlier choice.
    roster->ClearAllSelectedSoldiers();
    for (const auto& member : roster->AllSquadMembers())
        roster->AddSelectedSoldier(member);
    squadCreator->CreatePlayerSquadNearHim(roster->SelectedSquadMembers());
}

void SquadSandboxGate::OnDestroy()
{
    if (Triggers::PlayerTrigger* trigger = _playerTrigger.Get())
        trigger->FirstItemEntered().UnsubscribeAll(this);
}

} // namespace Quorvane::Boot
