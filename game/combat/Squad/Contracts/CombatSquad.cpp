#include "game/combat/Squad/Contracts/CombatSquad.h"

#include "game/characters/Characters/Contracts/Character.h"
#include "game/characters/Player/Contracts/Player.h"
#include "game/combat/Combat/Contracts/CharacterCombat.h"

#include <cassert>

namespace Quorvane::Combat
{

namespace
{
Characters::Character& CharacterOf(const CharacterCombat& combat)
{
    Characters::Character* character = combat.Character();
    assert(character && "a squad member's combat component is constructed with its character");
    return *character;
}
} // namespace

void CombatSquad::SetLeader(CharacterCombat& leader)
{
    if (CharacterCombat* old = _leader.Get())
        if (Characters::Character* character = old->Character())
            character->LogicBecameDisabled().Remove<&CombatSquad::OnLeaderDied>(*this);
    _leader = engine::Ref<CharacterCombat>(leader);
    CharacterOf(leader).LogicBecameDisabled().Add<&CombatSquad::OnLeaderDied>(*this);
}

void CombatSquad::AddNewSoldier(CharacterCombat& soldier)
{
    for (const auto& listed : _soldiers)
        if (listed.Get() == &soldier)
            return;
    _soldiers.emplace_back(soldier);
    CharacterOf(soldier).LogicBecameDisabled().Add<&CombatSquad::OnSoldierDied>(*this);
}

bool CombatSquad::HasMember(const CharacterCombat& characterCombat) const
{
    for (auto it = _soldiers.rbegin(); it != _soldiers.rend(); ++it)
        if (it->Get() == &characterCombat)
            return true;
    return _leader.Get() == &characterCombat;
}

void CombatSquad::OnSoldierDied(engine::Object& sender)
{
    for (auto it = _soldiers.begin(); it != _soldiers.end(); ++it)
    {
        CharacterCombat* soldier = it->Get();
        if (!soldier || static_cast<engine::Object*>(soldier->Character()) != &sender)
            continue;
        _soldiers.erase(it);
        CharacterOf(*soldier).LogicBecameDisabled().Remove<&CombatSquad::OnSoldierDied>(*this);
        _memberDied.Raise(*soldier);
        return;
    }
}

void CombatSquad::OnLeaderDied(engine::Object& sender)
{
    CharacterCombat* leader = _leader.Get();
    if (!leader || static_cast<engine::Object*>(leader->Character()) != &sender)
        return;
    // The hero keeps leading his squad through death and revive.
    if (dynamic_cast<Characters::Player*>(leader->Character()))
        return;
    CharacterOf(*leader).LogicBecameDisabled().Remove<&CombatSquad::OnLeaderDied>(*this);
    _leader.Reset();
    _memberDied.Raise(*leader);
}

void CombatSquad::OnDestroy()
{
    for (auto it = _soldiers.rbegin(); it != _soldiers.rend(); ++it)
        if (CharacterCombat* soldier = it->Get())
            if (Characters::Character* character = soldier->Character())
                character->LogicBecameDisabled().Remove<&CombatSquad::OnSoldierDied>(*this);
    if (CharacterCombat* leader = _leader.Get())
        if (Characters::Character* character = leader->Character())
            character->LogicBecameDisabled().Remove<&CombatSquad::OnLeaderDied>(*this);
}

} // namespace Quorvane::Combat
