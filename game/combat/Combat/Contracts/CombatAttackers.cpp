/*
 * Keeps the attackers of one target in a list whose order decides who may attack at close range,
 * and raises events as it changes.
 */
#include "game/combat/Combat/Contracts/CombatAttackers.h"

#include "game/combat/Combat/Contracts/CharacterCombat.h"

namespace Quorvane::Combat
{

int CombatAttackers::IndexOfAttacker(const CharacterCombat& attacker) const
{
    for (std::size_t i = 0; i < _attackers.size(); ++i)
        if (_attackers[i].Get() == &attacker)
            return static_cast<int>(i);
    return -1;
}

int CombatAttackers::RegisterAttacker(CharacterCombat& attacker)
{
    const int index = AttackersCount();
    _attackers.emplace_back(attacker);
    if (AttackersCount() == 1)
        RegisteredFirstAttacker.Raise(attacker);
    AttackersCountChanged.Invoke(*this);
    return index;
}

void CombatAttackers::RemoveAttacker(const CharacterCombat& attacker)
{
    const int index = IndexOfAttacker(attacker);
    // Erasing moves later attackers forward: with A, B, C, removing B puts C at 1 instead of 2, so
    // an index from RegisterAttacker can go stale.
    if (index >= 0)
        _attackers.erase(_attackers.begin() + index);
    AttackersCountChanged.Invoke(*this);
}

} // namespace Quorvane::Combat
