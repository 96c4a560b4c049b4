#pragma once

#include "engine/serialize/FieldType.h"
#include "game/combat/Combat/States/CombatBaseState.h"

namespace Quorvane::Combat
{

// Puts the hand weapon away: sheathed at the sword hold point after the hide delay, idle when the clip ends.
// Without a hand weapon it goes straight to idle.
class HideWeaponState final : public CombatBaseState
{
public:
    void UpdateState(CharacterCombat& combat, float deltaTime) override;
    void OnAnimationEnded(CharacterCombat& combat, int animationHash) override;
    bool WeaponHided() const { return _weaponHided; }

    void Reflect(engine::FieldVisitor& visitor) { visitor("_delayBeforeHideWeapon", _delayBeforeHideWeapon); }

protected:
    void OnInitialized(CharacterCombat&) override {}
    void OnStateEntered(CharacterCombat& combat) override;
    void OnStateExited(CharacterCombat& combat) override;

private:
    // [Units: s]
    float _delayBeforeHideWeapon = 0.5f;
    float _passedTime = 0.0f;
    bool _weaponHided = false;
};

} // namespace Quorvane::Combat
