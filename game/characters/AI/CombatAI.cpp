#include "game/characters/AI/CombatAI.h"

#include "engine/core/GameObject.h"
#include "engine/serialize/FieldType.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/characters/Movement/Contracts/CharacterMovementBase.h"
#include "game/combat/Combat/Contracts/CharacterCombat.h"
#include "game/combat/Squad/Contracts/CombatSquad.h"

namespace Quorvane::Characters
{

void CombatAI::SetSquad(Combat::CombatSquad& squad)
{
    _squad.Reset(&squad);
    _boundsConstrains = squad.FightBounds();
}

void CombatAI::SetLeader(Combat::CharacterCombat& leader, const engine::Vector3& worldOffsetFromLeader)
{
    _leader.Reset(&leader);
    _worldOffsetFromLeader = worldOffsetFromLeader;
}

void CombatAI::RemoveLeader()
{
    _leader.Reset();
    _worldOffsetFromLeader = engine::Vector3{0.0f};
}

void CombatAI::OnLeaderStartedFight()
{
    Combat::CharacterCombat* leaderCombat = _leader.Get();
    Character* leader = leaderCombat ? leaderCombat->Character() : nullptr;
    Character* character = FightingCharacter();
    CharacterMovementBase* movement = character ? character->Movement() : nullptr;
    if (!leader || !movement)
        return;
    movement->MoveTo(leader->Position() + _worldOffsetFromLeader, leader->Forward());
}

Character* CombatAI::FightingCharacter() const
{
    if (Character* character = GetCharacter())
        return character;
    return GetGameObject().GetComponent<Character>();
}

Combat::CharacterCombat* CombatAI::CharacterMeleeCombat() const
{
    Character* character = FightingCharacter();
    return character ? character->Combat() : nullptr;
}

void CombatAI::Reflect(engine::FieldVisitor& visitor)
{
    CharacterAI::Reflect(visitor);
    visitor("_boundsConstrains", _boundsConstrains);
}

} // namespace Quorvane::Characters
