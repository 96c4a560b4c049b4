/*
 * Starts the draw clip on entry, equips the weapon partway through it on a timer, and goes idle
 * when the clip ends. Leaving the state equips and shows the weapon as well, so an early exit
 * still ends with it in the hand.
 */
#include "game/combat/Combat/States/ShowWeaponState.h"

#include "game/characters/Animation/CharacterAnimator.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/combat/Combat/Contracts/CharacterCombat.h"
#include "game/combat/Combat/States/IdleWeaponState.h"
#include "game/combat/Combat/States/ShowWeaponState.h"
#include "game/combat/Weapons/WeaponInstrument.h"
#include "game/core/Helpers/AnimationsCharacter.h"

namespace Quorvane::Combat
{

void ShowWeaponState::TakeWeapon(CharacterCombat& combat)
{
    Weapons::WeaponInstrument* weapon = combat.HandWeapon();
    Characters::Character* character = combat.Character();
    if (weapon && character)
        character->EquipInstrumentInHand(*weapon, weapon->Hand());
}

void ShowWeaponState::OnStateEntered(CharacterCombat& combat)
{
    if (!combat.HasHandWeapon())
    {
        // Set before the change of state, so WeaponTaken() already reads true for whatever runs
        // during it.
        _weaponTaken = true;
        combat.SetState(combat.IdleState());
        return;
    }
    _passedTime = 0.0f;
    _weaponTaken = false;
    if (Characters::Animations::CharacterAnimator* animator = combat.GetCharacterAnimator())
        animator->PlayCombatAnimation(Helpers::AnimationsCharacter::ShowWeapon);
}

void ShowWeaponState::UpdateState(CharacterCombat& combat, float deltaTime)
{
    _passedTime += deltaTime;
    // With the default 0.3 s and updates of 0.2 s, the second update (0.4) takes it.
    if (!_weaponTaken && _passedTime >= _delayBeforeTakeWeapon)
    {
        _weaponTaken = true;
        TakeWeapon(combat);
    }
}

void ShowWeaponState::OnAnimationEnded(CharacterCombat& combat, int animationHash)
{
    if (animationHash == Helpers::AnimationsCharacter::ShowWeapon)
        combat.SetState(combat.IdleState());
}

void ShowWeaponState::OnStateExited(CharacterCombat& combat)
{
    // The weapon may have gone since entry, and the no-weapon path of OnStateEntered also comes
    // through here.
    if (!combat.HasHandWeapon())
        return;
    TakeWeapon(combat);
    if (Weapons::WeaponInstrument* weapon = combat.HandWeapon())
        weapon->ShowWeapon();
}

} // namespace Quorvane::Combat
