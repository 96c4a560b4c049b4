#pragma once

#include "engine/serialize/FieldType.h"
#include "game/combat/Combat/States/CombatBaseState.h"

namespace Quorvane::Combat::States
{

class BowShootState;

// Drawing the bow: the character turns toward its target (the add-on turns it) while the charge time runs, then
// it shoots. Animation ends are ignored.
class BowChargeState final : public CombatBaseState
{
public:
    void UpdateState(CharacterCombat& combat, float deltaTime) override;
    void OnAnimationEnded(CharacterCombat&, int) override {}

    // [Units: s] [Limit: >= 0]
    float ChargeTime() const { return _chargeTime; }
    void SetChargeTime(float seconds) { _chargeTime = seconds; }
    BowShootState* ShootState() const { return _shootState; }
    void SetShootState(BowShootState* shootState) { _shootState = shootState; }
    // [Units: s]
    float PassedTime() const { return _passedTime; }

    void Reflect(engine::FieldVisitor& visitor) { visitor("_chargeTime", _chargeTime); }

protected:
    void OnInitialized(CharacterCombat&) override {}
    void OnStateEntered(CharacterCombat& combat) override;
    void OnStateExited(CharacterCombat& combat) override;

private:
    float _chargeTime = 1.0f;
    float _passedTime = 0.0f;
    // A sibling state of the same add-on.
    BowShootState* _shootState = nullptr;
};

} // namespace Quorvane::Combat::States
