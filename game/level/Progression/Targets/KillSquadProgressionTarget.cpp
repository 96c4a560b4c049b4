/*
 * Completes a progression step when a given squad is wiped out, and wipes the squad out itself
 * when the step is completed from outside. Initialization subscribes to the squad's death event,
 * whose handler leads into the same completion path that a direct call takes. That path
 * unsubscribes, records the step as opened, kills the survivors and then raises completion.
 */
#include "game/level/Progression/Targets/KillSquadProgressionTarget.h"

#include "engine/core/GameObject.h"
#include "engine/serialize/FieldType.h"
#include "game/characters/AI/CombatAI.h"
#include "game/characters/Characters/CharacterHealth.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/combat/Squad/Contracts/CombatSquad.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/level/Progression/Contracts/SimpleMessageMissionData.h"

#include <cstddef>

namespace Quorvane::Level::Progression
{

void KillSquadProgressionTarget::OpenFromLoadedData()
{
    if (IsOpened())
        HideImmediate();
}

void KillSquadProgressionTarget::CompleteTarget()
{
    Combat::CombatSquad* squad = _squadToKill.Get();
    // Dropped before the killing starts, or the last death below could raise the event and enter
    // this method again.
    if (squad)
        squad->WholeSquadDied().Unsubscribe(this, &KillSquadProgressionTarget::OnWholeSquadDied);
    MarkOpened();
    // A soldier's death drops him from the list, so it is walked from the end.
    for (std::size_t i = squad ? squad->Soldiers().size() : 0; i-- > 0;)
    {
        // One kill may shorten the list by more than one: if killing index 2 of three leaves one
        // soldier, index 1 is skipped and index 0 follows.
        if (i >= squad->Soldiers().size())
            continue;
        AI::Combat::CombatAI* soldier = squad->Soldiers()[i].Get();
        Characters::Character* character = soldier ? soldier->GetCharacter() : nullptr;
        if (character && character->Health().IsAlive())
            character->Health().Kill();
    }
    InvokeCompleted();
}

void KillSquadProgressionTarget::OnInitialized()
{
    Combat::CombatSquad* squad = _squadToKill.Get();
    if (!squad)
        Helpers::ThrowMisconfigured(*this, "KillSquadProgressionTarget", "has no _squadToKill");
    squad->WholeSquadDied().Subscribe(this, &KillSquadProgressionTarget::OnWholeSquadDied);
}

void KillSquadProgressionTarget::OnWholeSquadDied(Combat::CombatSquad&)
{
    // A hidden step ignores the event.
    if (GetGameObject().ActiveSelf())
        CompleteTarget();
}

void KillSquadProgressionTarget::OnDestroy()
{
    if (Combat::CombatSquad* squad = _squadToKill.Get())
        squad->WholeSquadDied().UnsubscribeAll(this);
}

void KillSquadProgressionTarget::Reflect(engine::FieldVisitor& visitor)
{
    ProgressTargetWithRecord::Reflect(visitor);
    visitor("_squadToKill", _squadToKill);
}

} // namespace Quorvane::Level::Progression
