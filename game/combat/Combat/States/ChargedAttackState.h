#pragma once

#include "game/combat/Combat/States/CombatBaseState.h"

namespace Quorvane::Combat
{

// A run attack as a state of its own: "RunAttack", then idle when it ends. Available to add-ons and subclasses;
// the base combat builds its charged attack as an AttackState.
class ChargedAttackState final : public CombatBaseState
{
public:
    void UpdateState(CharacterCombat&, float) override {}
    void OnAnimationEnded(CharacterCombat& combat, int animationHash) override;

protected:
    void OnInitialized(CharacterCombat&) override {}
    void OnStateEntered(CharacterCombat& combat) override;
    void OnStateExited(CharacterCombat&) override {}
};

} // namespace Quorvane::Combat
