#pragma once

#include "game/characters/Animation/CharacterAnimationLayer.h"
#include "game/combat/Combat/States/CombatBaseState.h"

namespace Quorvane::Combat
{

// One attack: plays its animation on its layer, waits for that clip's end plus an additional delay, then goes
// to its next state while an enemy is near, else hides the weapon. A combo step whose successor the current
// weapon has no data for ends the chain in idle.
class AttackState : public CombatBaseState
{
public:
    // [Units: s for the delay]
    AttackState(int combatAnimationHash, Characters::CharacterAnimationLayer animationLayer, CombatBaseState* nextState,
                float additionalDelayOnEnd, int comboIndex = -1);

    void UpdateState(CharacterCombat& combat, float deltaTime) override;
    void OnAnimationEnded(CharacterCombat& combat, int animationHash) override;

    int AnimationHash() const { return _animationHash; }
    // -1 for an attack outside a combo.
    int ComboIndex() const { return _comboIndex; }

protected:
    void OnInitialized(CharacterCombat&) override {}
    void OnStateEntered(CharacterCombat& combat) override;
    void OnStateExited(CharacterCombat& combat) override;

private:
    void PlayAnimation(CharacterCombat& combat) const;
    void EndAttack(CharacterCombat& combat);

    int _animationHash;
    Characters::CharacterAnimationLayer _layer;
    // A sibling state of the same owner.
    CombatBaseState* _nextState;
    float _addtitionalDelay;
    int _comboIndex;
    float _passedTime = 0.0f;
    bool _animationEnded = false;
};

} // namespace Quorvane::Combat
