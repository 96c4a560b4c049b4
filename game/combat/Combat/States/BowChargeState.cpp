/*
 * Plays the bow's draw animation on entry, counts the charge time in UpdateState and then switches
 * to the linked shoot state, setting the combat animation back to idle on exit.
 */
#include "game/combat/Combat/States/BowChargeState.h"

#include "game/characters/Animation/CharacterAnimator.h"
#include "game/combat/Combat/Contracts/CharacterCombat.h"
#include "game/combat/Combat/States/BowShootState.h"
#include "game/core/Helpers/AnimationsCharacter.h"

namespace Quorvane::Combat::States
{

void BowChargeState::OnStateEntered(CharacterCombat& combat)
{
    _passedTime = 0.0f;
    static const int bowAttackStart = Helpers::AnimationsCharacter::GetHash("Bow_Attack_Start");
    if (Characters::Animations::CharacterAnimator* animator = combat.GetCharacterAnimator())
        animator->PlayCombatAnimation(bowAttackStart);
}

void BowChargeState::UpdateState(CharacterCombat& combat, float deltaTime)
{
    _passedTime += deltaTime;
    // Without a linked shoot state the charge never ends by itself. A charge time of 0 shoots on
    // the first update.
    if (_passedTime >= _chargeTime && _shootState)
        combat.SetState(*_shootState);
}

void BowChargeState::OnStateExited(CharacterCombat& combat)
{
    if (Characters::Animations::CharacterAnimator* animator = combat.GetCharacterAnimator())
        animator->PlayCombatAnimation(Helpers::AnimationsCharacter::Idle);
}

} // namespace Quorvane::Combat::States
