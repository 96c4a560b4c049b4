#pragma once

#include "engine/core/Ref.h"
#include "engine/serialize/FieldType.h"
#include "game/characters/Movement/Contracts/DynamicMultiplier.h"
#include "game/combat/Combat/Contracts/IDamageable.h"

namespace Quorvane::Characters
{

// A character's integer health pool, through which all damage and healing pass. Damage is scaled by the damage
// multiplier; a dead pool (health 0) takes neither damage nor healing and raises nothing for them.
class CharacterHealth final : public Combat::Health::IDamageable
{
public:
    CharacterHealth() = default;
    // Copying copies the designer-set fields only, never the state or the listeners.
    CharacterHealth(const CharacterHealth& other) { *this = other; }
    CharacterHealth& operator=(const CharacterHealth& other);

    DamagedDirectionalEvent& DamagedDirectional() override { return _damagedDirectional; }
    DamagedEvent& Damaged() override { return _damaged; }
    DamagedByWeaponEvent& DamagedByWeapon() override { return _damagedByWeapon; }
    HealedEvent& Healed() override { return _healed; }
    DiedDirectionalEvent& DiedDirectional() override { return _diedDirectional; }
    DiedEvent& Died() override { return _died; }

    int Health() const override { return _currentHealth; }
    // Current over full, clamped to 0..1; 0 over a full health of 0.
    float HealthNormalized() const override;
    bool IsAlive() const override { return _currentHealth > 0; }
    bool HasFullHealth() const override { return _currentHealth >= _startHealth; }
    UI::HealthDisplay* RegisteredHealthDisplay() const override { return _healthDisplay.Get(); }
    Combat::Health::HealthDisplayData* GetHealthDisplayData() const override { return _healthDisplayData.Get(); }
    Combat::ICombatTarget* OwnerCombatTarget() const override { return _ownerCombatTarget; }
    // Nothing below 1 health. A negative damage counts as 0. Then DamagedDirectional, DamagedByWeapon, Damaged
    // (also for 0), and on reaching 0 Died then DiedDirectional.
    void ApplyDamage(int damage, const engine::Vector3& origin, const Combat::Weapons::AttackData& attackData) override;
    // Nothing for 0 or less or while dead; else up to full health and Healed with the gain (also 0).
    void ApplyHealing(int amount) override;
    void RegisterHealthDisplay(UI::HealthDisplay& display) override;

    int FullHealth() const { return _startHealth; }
    DynamicMultiplier& DamageMultiplier() { return _damageMultiplier; }
    bool IsInitialized() const { return _initialized; }
    // Owner, initialised, health full.
    void Initialize(Combat::ICombatTarget& owner);
    // Damage of the current health from the owner's position with the default attack, through the multiplier.
    void Kill();
    // Health 1, then healed by the full health.
    void Revive();
    // The full health; once initialised it also heals by the amount.
    void SetStartHealthAmount(int amount);

    void Reflect(engine::FieldVisitor& visitor);

private:
    int _startHealth = 100;
    int _currentHealth = 0;
    engine::Ref<Combat::Health::HealthDisplayData> _healthDisplayData;
    engine::Ref<UI::HealthDisplay> _healthDisplay;
    DynamicMultiplier _damageMultiplier;
    // The owner holds this pool, so it outlives it.
    Combat::ICombatTarget* _ownerCombatTarget = nullptr;
    bool _initialized = false;

    DamagedDirectionalEvent _damagedDirectional;
    DamagedEvent _damaged;
    DamagedByWeaponEvent _damagedByWeapon;
    HealedEvent _healed;
    DiedEvent _died;
    DiedDirectionalEvent _diedDirectional;
};

} // namespace Quorvane::Characters
