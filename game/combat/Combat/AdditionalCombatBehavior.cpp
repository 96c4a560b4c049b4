#include "game/combat/Combat/AdditionalCombatBehavior.h"

#include "game/combat/Combat/CloseAttackPerformer.h"
#include "game/combat/Combat/Contracts/CharacterCombat.h"
#include "game/combat/Combat/EnemySearcher.h"
#include "game/combat/Combat/States/ChargeWeaponState.h"
#include "game/combat/Combat/States/HideWeaponState.h"
#include "game/combat/Combat/States/IdleWeaponState.h"
#include "game/combat/Combat/States/ShowWeaponState.h"

namespace Quorvane::Combat
{

void AdditionalCombatBehavior::Construct(CharacterCombat& meleeCombat)
{
    _baseMeleeCombat.Reset(&meleeCombat);
}

bool AdditionalCombatBehavior::TryStartCustomAttack(ICombatTarget& bestTarget)
{
    if (_baseMeleeCombat && _baseMeleeCombat->CurrentStateIsAttackState())
        return false;
    return TryStartAttack(bestTarget);
}

} // namespace Quorvane::Combat
