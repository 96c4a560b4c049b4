/*
 * Plays the run-attack clip on entry and lets the end of that clip, not a timer, send the fighter
 * back to idle.
 */
#include "game/combat/Combat/States/ChargedAttackState.h"

#include "game/characters/Animation/CharacterAnimator.h"
#include "game/combat/Combat/Contracts/CharacterCombat.h"
#include "game/combat/Combat/States/IdleWeaponState.h"
#include "game/core/Helpers/AnimationsCharacter.h"

namespace Quorvane::Combat
{

void ChargedAttackState::OnStateEntered(CharacterCombat& combat)
{
    if (Characters::Animations::CharacterAnimator* animator = combat.GetCharacterAnimator())
        animator->PlayCombatAnimation(Helpers::AnimationsCharacter::RunAttack);
}

void ChargedAttackState::OnAnimationEnded(CharacterCombat& combat, int animationHash)
{
    // The ends of other clips are reported here too and must not cut the attack short.
    if (animationHash == Helpers::AnimationsCharacter::RunAttack)
        combat.SetState(combat.IdleState());
}

} // namespace Quorvane::Combat
