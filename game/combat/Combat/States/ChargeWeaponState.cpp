/*
 * Counts the time since the state was entered and raises the charged flag once it reaches the
 * weapon's charge time, asking for the run-charge clip on entry and again on each update.
 */
#include "game/combat/Combat/States/ChargeWeaponState.h"

#include "game/characters/Animation/CharacterAnimator.h"
#include "game/combat/Combat/Contracts/CharacterCombat.h"
#include "game/combat/Weapons/Contracts/WeaponStaticData.h"
#include "game/core/Helpers/AnimationsCharacter.h"

namespace Quorvane::Combat
{

namespace
{
void PlayRunCharge(CharacterCombat& combat)
{
    if (Characters::Animations::CharacterAnimator* animator = combat.GetCharacterAnimator())
        animator->PlayCombatAnimation(Helpers::AnimationsCharacter::RunCharge);
}
} // namespace

void ChargeWeaponState::OnStateEntered(CharacterCombat& combat)
{
    _passedTime = 0.0f;
    _isCharged = false;
    PlayRunCharge(combat);
}

void ChargeWeaponState::UpdateState(CharacterCombat& combat, float deltaTime)
{
    _passedTime += deltaTime;
    const Weapons::WeaponStaticData* weapon = combat.WeaponData();
    // Nothing in this method lowers the flag again, so it holds until the state is left or
    // re-entered.
    if (weapon && _passedTime >= weapon->ChargeTime())
        _isCharged = true;
    PlayRunCharge(combat);
}

} // namespace Quorvane::Combat
