/*
 * Starts the hide clip on entry, sheathes the weapon partway through it on a timer, and goes idle
 * when the clip reports its end.
 */
#include "game/combat/Combat/States/HideWeaponState.h"

#include "game/characters/Animation/CharacterAnimator.h"
#include "game/combat/Combat/Contracts/CharacterCombat.h"
#include "game/combat/Combat/States/IdleWeaponState.h"
#include "game/core/Helpers/AnimationsCharacter.h"

namespace Quorvane::Combat
{

void HideWeaponState::OnStateEntered(CharacterCombat& combat)
{
    if (!combat.HasHandWeapon())
    {
        _weaponHided = true;
        combat.SetState(combat.IdleState());
        return;
    }
    _passedTime = 0.0f;
    _weaponHided = false;
    if (Characters::Animations::CharacterAnimator* animator = combat.GetCharacterAnimator())
        animator->PlayCombatAnimation(Helpers::AnimationsCharacter::HideWeapon);
}

void HideWeaponState::UpdateState(CharacterCombat& combat, float deltaTime)
{
    _passedTime += deltaTime;
    // With the default 0.5 s and updates of 0.2 s, the third update (0.6) sheathes it; the flag
    // keeps later updates from repeating that.
    if (!_weaponHided && _passedTime >= _delayBeforeHideWeapon)
    {
        _weaponHided = true;
        combat.SheatheWeapon();
    }
}

void HideWeaponState::OnAnimationEnded(CharacterCombat& combat, int animationHash)
{
    if (animationHash == Helpers::AnimationsCharacter::HideWeapon)
        combat.SetState(combat.IdleState());
}

void HideWeaponState::OnStateExited(CharacterCombat& combat)
{
    // Covers a state left before the delay ran out; after a normal run this is a second call.
    combat.SheatheWeapon();
}

} // namespace Quorvane::Combat
