#pragma once

#include "engine/serialize/FieldType.h"
#include "game/combat/Combat/States/CombatBaseState.h"

namespace Quorvane::Combat
{

// Draws the hand weapon: into the hand after the take delay, idle when the clip ends. Without a hand weapon it
// goes straight to idle.
class ShowWeaponState final : public CombatBaseState
{
public:
    void UpdateState(CharacterCombat& combat, float deltaTime) override;
    void OnAnimationEnded(CharacterCombat& combat, int animationHash) override;
    bool WeaponTaken() const { return _weaponTaken; }

    void Reflect(engine::FieldVisitor& visitor) { visitor("_delayBeforeTakeWeapon", _delayBeforeTakeWeapon); }

protected:
    void OnInitialized(CharacterCombat&) override {}
    void OnStateEntered(CharacterCombat& combat) override;
    void OnStateExited(CharacterCombat& combat) override;

private:
    static void TakeWeapon(CharacterCombat& combat);

    // [Units: s]
    float _delayBeforeTakeWeapon = 0.3f;
    float _passedTime = 0.0f;
    bool _weaponTaken = false;
};

} // namespace Quorvane::Combat
