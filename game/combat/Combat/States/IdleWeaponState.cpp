/*
 * Asks for the idle clip on entry, then checks on each update whether the conditions for a charge
 * hold and, if so, hands over to the charging state.
 */
#include "game/combat/Combat/States/IdleWeaponState.h"

#include "game/characters/Animation/CharacterAnimator.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/characters/Movement/Contracts/CharacterMovementBase.h"
#include "game/combat/Combat/Contracts/CharacterCombat.h"
#include "game/combat/Combat/States/ChargeWeaponState.h"
#include "game/core/Helpers/AnimationsCharacter.h"

namespace Quorvane::Combat
{

void IdleWeaponState::OnInitialized(CharacterCombat& combat)
{
    if (Characters::Character* character = combat.Character())
        _characterMovement.Reset(character->Movement());
}

void IdleWeaponState::OnStateEntered(CharacterCombat& combat)
{
    if (Characters::Animations::CharacterAnimator* animator = combat.GetCharacterAnimator())
        animator->PlayCombatAnimation(Helpers::AnimationsCharacter::Idle);
}

void IdleWeaponState::UpdateState(CharacterCombat& combat, float)
{
    // The flag is kept across state changes, so a character already running when idle is entered
    // can begin charging on the first update.
    if (_canStartChargeAttack && combat.HasEnemiesNearBy() && combat.CanChargeAttack() && combat.HasHandWeapon())
        combat.SetState(combat.ChargeWeaponState());
}

} // namespace Quorvane::Combat
