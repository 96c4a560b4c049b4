#pragma once

#include "engine/core/Ref.h"
#include "game/combat/Combat/AdditionalCombatBehavior.h"
#include "game/combat/Combat/EnemySearchers/BowEnemySearcher.h"
#include "game/combat/Combat/States/BowChargeState.h"
#include "game/combat/Combat/States/BowShootState.h"

#include <array>

namespace Quorvane::Combat::Weapons
{
class BowWeaponInstrument;
}

namespace Quorvane::Combat
{

// Shooting arrows beside the character's melee: an add-on of its CharacterCombat that works only in scenes with
// the combat-stuff creator. Its searcher picks an enemy in front between the bow's distances; a shot then
// charges (the character turns toward the locked target) and releases an arrow straight ahead. Close enemies
// are fought with the melee of the bow's own weapon data.
//
// The time since the last shot grows by the frame time during the two bow states and by twice the frame time
// outside them, so with a 2 s delay, a 1 s charge and a 0.5 s wait the next shot is allowed about 0.25 s after
// the return to idle.
class CharacterBowCombat final : public AdditionalCombatBehavior
{
public:
    CharacterBowCombat();

    // The scene has the combat-stuff creator.
    bool HasAllServicesForWork() const override;
    std::span<CombatBaseState* const> AllCombatStates() const override { return _allStates; }
    EnemySearchers::AdditionalEnemySearcher* CustomEnemySearcher() override { return &_bowEnemySearcher; }
    void Initialize() override;
    void CustomUpdate(float deltaTime) override;

    States::BowChargeState& ChargeState() { return _chargeState; }
    States::BowShootState& ShootState() { return _shootState; }
    EnemySearchers::BowEnemySearcher& BowSearcher() { return _bowEnemySearcher; }
    // The base combat holds a hand weapon and it is a bow.
    bool EquippedWithBow() const;
    // The same test, handing out the bow (null when false).
    bool TryGetBow(Weapons::BowWeaponInstrument*& bow) const;
    // [Units: s]
    float TimeSinceLastShoot() const { return _timeSinceLastShoot; }
    ICombatTarget* LockTarget() const { return _lockTarget.Get(); }
    // A developer's shot: outside any attack and with a bow in hand, a shot without a lock target (the arrow
    // flies straight ahead).
    void TestShoot();

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    // A bow in hand, the delay since the last shot passed and the target's full distance within the bow's
    // distances: locks the target, draws the bow and enters the charge.
    bool TryStartAttack(ICombatTarget& bestTarget) override;

private:
    void StartShot(ICombatTarget* target, Weapons::BowWeaponInstrument& bow);
    void RotateToLockTarget() const;
    void OnShootStarted(CombatBaseState& state);

    States::BowChargeState _chargeState;
    States::BowShootState _shootState;
    EnemySearchers::BowEnemySearcher _bowEnemySearcher;
    std::array<CombatBaseState*, 2> _allStates{};
    engine::Ref<ICombatTarget> _lockTarget;
    float _timeSinceLastShoot = 0.0f;
};

} // namespace Quorvane::Combat
