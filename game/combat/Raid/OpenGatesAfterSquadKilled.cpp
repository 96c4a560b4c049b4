/*
 * Counts down a list of enemy squads and opens the gates when the last one is gone. Start checks
 * the references and subscribes to the death event of each squad; OnWholeSquadDied then takes the
 * dead squad off _squadsToKill. The list is both the setup and the running state: what is left in
 * it is what SquadsLeft reports.
 */
#include "game/combat/Raid/OpenGatesAfterSquadKilled.h"

#include "engine/serialize/FieldType.h"
#include "game/combat/Raid/RaidGates.h"
#include "game/combat/Squad/Contracts/CombatSquad.h"
#include "game/core/Helpers/Misconfigured.h"

#include <algorithm>

namespace Quorvane::Environment::Raid
{

void OpenGatesAfterSquadKilled::Start()
{
    if (!_gates)
        Helpers::ThrowMisconfigured(*this, "OpenGatesAfterSquadKilled", "has no _gates");
    // Every slot is checked before the first subscription, so a bad list is reported with no squad
    // yet holding a handler.
    for (const engine::Ref<Combat::CombatSquad>& squad : _squadsToKill)
        if (!squad)
            Helpers::ThrowMisconfigured(*this, "OpenGatesAfterSquadKilled", "has an empty slot in _squadsToKill");
    for (const engine::Ref<Combat::CombatSquad>& squad : _squadsToKill)
        squad->WholeSquadDied().Subscribe(this, &OpenGatesAfterSquadKilled::OnWholeSquadDied);
}

void OpenGatesAfterSquadKilled::OnWholeSquadDied(Combat::CombatSquad& squad)
{
    squad.WholeSquadDied().Unsubscribe(this, &OpenGatesAfterSquadKilled::OnWholeSquadDied);
    const auto listed =
        std::find_if(_squadsToKill.begin(), _squadsToKill.end(),
                     [&squad](const engine::Ref<Combat::CombatSquad>& entry) { return entry.Get() == &squad; });
    if (listed == _squadsToKill.end())
        return;
    // With two squads listed, the first death leaves one entry and the gates alone; the second
    // empties the list and opens them.
    _squadsToKill.erase(listed);
    // A scene being unloaded takes its soldiers off after its gates may already be gone.
    if (_squadsToKill.empty())
        if (RaidGates* gates = _gates.Get())
            gates->Open();
}

void OpenGatesAfterSquadKilled::OnDestroy()
{
    // Dead squads were unsubscribed as they left the list, so only the remaining ones need it;
    // their references may already be empty here.
    for (const engine::Ref<Combat::CombatSquad>& squad : _squadsToKill)
        if (Combat::CombatSquad* alive = squad.Get())
            alive->WholeSquadDied().Unsubscribe(this, &OpenGatesAfterSquadKilled::OnWholeSquadDied);
}

void OpenGatesAfterSquadKilled::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_gates", _gates);
    visitor("_squadsToKill", _squadsToKill);
}

} // namespace Quorvane::Environment::Raid
