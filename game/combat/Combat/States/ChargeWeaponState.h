#pragma once

#include "game/combat/Combat/States/CombatBaseState.h"

namespace Quorvane::Combat
{

// Running with the weapon raised: charged once the current weapon's charge time has passed; the next attack
// choice then takes the charged attack. Slowing down goes back to idle.
class ChargeWeaponState final : public CombatBaseState
{
public:
    void UpdateState(CharacterCombat& combat, float deltaTime) override;
    void OnAnimationEnded(CharacterCombat&, int) override {}
    bool IsCharged() const { return _isCharged; }

protected:
    void OnInitialized(CharacterCombat&) override {}
    void OnStateEntered(CharacterCombat& combat) override;
    void OnStateExited(CharacterCombat&) override { _isCharged = false; }

private:
    float _passedTime = 0.0f;
    bool _isCharged = false;
};

} // namespace Quorvane::Combat
