/*
 * Runs one attack in two phases: first the clip plays, then an additional delay is counted, and
 * EndAttack decides what follows. UpdateState re-requests the clip until OnAnimationEnded reports
 * its hash, and only from then on adds up time. EndAttack hides the weapon when no enemy is near,
 * and otherwise moves to the next state or to idle. Full-body attacks also clear the animator's
 * combat and job animations, which attacks on other layers leave alone.
 */
#include "game/combat/Combat/States/AttackState.h"

#include "game/characters/Animation/CharacterAnimator.h"
#include "game/combat/Combat/Contracts/CharacterCombat.h"
#include "game/combat/Combat/States/IdleWeaponState.h"
#include "game/combat/Weapons/Contracts/WeaponStaticData.h"
#include "game/core/Helpers/AnimationsCharacter.h"

namespace Quorvane::Combat
{

using Characters::CharacterAnimationLayer;

// The next state is kept as a plain pointer and must outlive this one; null means idle.
AttackState::AttackState(int combatAnimationHash, CharacterAnimationLayer animationLayer, CombatBaseState* nextState,
                         float additionalDelayOnEnd, int comboIndex)
    : _animationHash(combatAnimationHash), _layer(animationLayer), _nextState(nextState),
      _addtitionalDelay(additionalDelayOnEnd), _comboIndex(comboIndex)
{
}

void AttackState::PlayAnimation(CharacterCombat& combat) const
{
    if (Characters::Animations::CharacterAnimator* animator = combat.GetCharacterAnimator())
        animator->PlayCustomAnimation(_animationHash, _layer, 1.0f);
}

void AttackState::OnStateEntered(CharacterCombat& combat)
{
    PlayAnimation(combat);
    _passedTime = 0.0f;
    _animationEnded = false;
    if (_layer == CharacterAnimationLayer::FullBody)
        if (Characters::Animations::CharacterAnimator* animator = combat.GetCharacterAnimator())
            animator->SetStopCurrentCustomAnimationOnEnd(true);
}

void AttackState::UpdateState(CharacterCombat& combat, float deltaTime)
{
    if (!_animationEnded)
    {
        // The animator ignores a repeat; this brings the attack back after another request took the layer.
        PlayAnimation(combat);
        return;
    }
    _passedTime += deltaTime;
    if (_passedTime >= _addtitionalDelay)
        EndAttack(combat);
}

void AttackState::OnAnimationEnded(CharacterCombat& combat, int animationHash)
{
    // Ends of other clips are ignored, so they cannot cut this attack short.
    if (animationHash != _animationHash)
        return;
    _animationEnded = true;
    // No time is counted before the clip ends, so at the first report _passedTime is still 0: a
    // delay of 0 ends the attack right here, while 0.3 s leaves it to UpdateState.
    if (_addtitionalDelay <= _passedTime)
        EndAttack(combat);
}

void AttackState::OnStateExited(CharacterCombat& combat)
{
    // Repeats the clearing done in EndAttack, because the state can also be left without passing
    // through it.
    if (_layer == CharacterAnimationLayer::FullBody)
        if (Characters::Animations::CharacterAnimator* animator = combat.GetCharacterAnimator())
            animator->PlayJobAnimation(Helpers::AnimationsCharacter::NONE_ANIMATION);
}

void AttackState::EndAttack(CharacterCombat& combat)
{
    if (_layer == CharacterAnimationLayer::FullBody)
        if (Characters::Animations::CharacterAnimator* animator = combat.GetCharacterAnimator())
        {
            animator->PlayCombatAnimation(Helpers::AnimationsCharacter::NoneAnimation);
            animator->PlayJobAnimation(Helpers::AnimationsCharacter::NONE_ANIMATION);
        }
    if (!combat.HasEnemiesNearBy())
    {
        combat.HideWeapon();
        return;
    }
    CombatBaseState* next = _nextState;
    if (_comboIndex >= 0)
    {
        const Weapons::WeaponStaticData* weapon = combat.WeaponData();
        const int nextIndex = _comboIndex + 1;
        // Combo indices start at 0. With two entries of combo data, step 0 looks for index 1 and
        // goes on, while step 1 looks for index 2 and falls back to idle. An index of -1 skips
        // this check and keeps _nextState.
        if (!weapon || static_cast<int>(weapon->ComboAttackData().size()) <= nextIndex)
            next = &combat.IdleState();
    }
    combat.SetState(next ? *next : combat.IdleState());
}

} // namespace Quorvane::Combat
