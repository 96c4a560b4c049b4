#pragma once

#include "engine/core/Ref.h"
#include "game/combat/Combat/States/CombatBaseState.h"

namespace Quorvane::Characters
{
class CharacterMovementBase;
}

namespace Quorvane::Combat
{

// Weapon ready, no attack: starts charging when the character sets off running with a hand weapon while an
// enemy is near and the charged attack is allowed.
class IdleWeaponState final : public CombatBaseState
{
public:
    void UpdateState(CharacterCombat& combat, float deltaTime) override;
    void OnAnimationEnded(CharacterCombat&, int) override {}
    // From the movement's acceleration (true) and deceleration (false), whether this state is current or not.
    void SetCanStartChargeAttack(bool value) { _canStartChargeAttack = value; }
    bool CanStartChargeAttack() const { return _canStartChargeAttack; }

protected:
    void OnInitialized(CharacterCombat& combat) override;
    void OnStateEntered(CharacterCombat& combat) override;
    void OnStateExited(CharacterCombat&) override {}

private:
    engine::Ref<Characters::CharacterMovementBase> _characterMovement;
    bool _canStartChargeAttack = false;
};

} // namespace Quorvane::Combat
