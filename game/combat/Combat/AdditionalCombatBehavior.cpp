/*
 * Holds back an add-on's attack while the base combat is in an attack state, and otherwise leaves
 * the decision to the add-on's TryStartAttack.
 */
#include "game/combat/Combat/AdditionalCombatBehavior.h"

#include "game/combat/Combat/Contracts/CharacterCombat.h"

namespace Quorvane::Combat
{

void AdditionalCombatBehavior::Construct(CharacterCombat& meleeCombat)
{
    _baseMeleeCombat.Reset(&meleeCombat);
}

bool AdditionalCombatBehavior::TryStartCustomAttack(ICombatTarget& bestTarget)
{
    // Without a base combat nothing holds the attack back.
    if (_baseMeleeCombat && _baseMeleeCombat->CurrentStateIsAttackState())
        return false;
    return TryStartAttack(bestTarget);
}

} // namespace Quorvane::Combat
