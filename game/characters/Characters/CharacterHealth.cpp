/*
 * Keeps a character's hit points and tells listeners about damage, healing and death. Damage and
 * healing go through ApplyDamage and ApplyHealing, which hold the points between 0 and the full
 * amount and raise the events after the change. Initialize fills the points and has to run before
 * damage can count.
 */
#include "game/characters/Characters/CharacterHealth.h"

#include "game/combat/Combat/Contracts/AttackData.h"
#include "game/combat/Combat/Contracts/HealthDisplayData.h"
#include "game/combat/Combat/Contracts/ICombatTarget.h"
#include "game/ui/WorldWidgets/Contracts/HealthDisplay.h"

#include <algorithm>
#include <cmath>

namespace Quorvane::Characters
{

// Takes only the authored values; current health, owner and listeners stay as they were.
CharacterHealth& CharacterHealth::operator=(const CharacterHealth& other)
{
    if (this != &other)
    {
        _startHealth = other._startHealth;
        _healthDisplayData = other._healthDisplayData;
    }
    return *this;
}

void CharacterHealth::Reflect(engine::FieldVisitor& visitor)
{
    visitor("_startHealth", _startHealth);
    visitor("_healthDisplayData", _healthDisplayData);
}

float CharacterHealth::HealthNormalized() const
{
    // A full health of 0 would divide into NaN, which clamps to nothing useful.
    if (_startHealth <= 0)
        return 0.0f;
    return std::clamp(static_cast<float>(_currentHealth) / static_cast<float>(_startHealth), 0.0f, 1.0f);
}

void CharacterHealth::ApplyDamage(int damage, const engine::Vector3& origin,
                                  const Combat::Weapons::AttackData& attackData)
{
    // A dead character takes no more damage, so a death is not announced again by later hits.
    if (_currentHealth < 1)
        return;
    // A negative damage would heal past the full health without Healed: it counts as none.
    const float scaled = static_cast<float>(std::max(damage, 0)) * _damageMultiplier.TotalMultiplier();
    // With 20 health, 15 damage and a multiplier of 1.5, the product 22.5 rounds to 22. Health
    // stops at 0, while the listeners are told 22, not the 20 actually lost.
    const int effective = static_cast<int>(std::nearbyint(scaled)); // ties to even, the default rounding mode
    _currentHealth = std::max(0, _currentHealth - effective);
    _damagedDirectional.Raise(*this, effective, origin, attackData);
    _damagedByWeapon.Raise(*this, effective, attackData);
    _damaged.Raise(*this, effective);
    // Death is reported after the damage events, so listeners hear of the hit first.
    if (_currentHealth <= 0)
    {
        _died.Raise(*this);
        _diedDirectional.Raise(*this, origin, attackData);
    }
}

void CharacterHealth::ApplyHealing(int amount)
{
    // Healing does not bring back the dead; Revive does that.
    if (amount <= 0 || _currentHealth <= 0)
        return;
    const int old = _currentHealth;
    _currentHealth = std::min(_startHealth, _currentHealth + amount);
    // Reports the real gain: 10 points at 95 of 100 count as 5, and at full health as 0.
    _healed.Raise(*this, _currentHealth - old);
}

void CharacterHealth::RegisterHealthDisplay(UI::HealthDisplay& display)
{
    _healthDisplay.Reset(&display);
}

void CharacterHealth::Initialize(Combat::ICombatTarget& owner)
{
    _ownerCombatTarget = &owner;
    _initialized = true;
    _currentHealth = _startHealth;
}

void CharacterHealth::Kill()
{
    // With no attacker to name, the blow is placed at the owner's own position, or at zero without
    // an owner.
    const engine::Vector3 origin = _ownerCombatTarget ? _ownerCombatTarget->Position() : engine::Vector3{0.0f};
    ApplyDamage(_currentHealth, origin, Combat::Weapons::AttackData::Default());
}

void CharacterHealth::Revive()
{
    // One point is needed first, because ApplyHealing refuses a dead character. With a full health
    // of 100, Healed then reports 99.
    _currentHealth = 1;
    ApplyHealing(_startHealth);
}

void CharacterHealth::SetStartHealthAmount(int amount)
{
    _startHealth = amount;
    // Before Initialize only the full amount changes, and Initialize fills up to it. Afterwards,
    // going from 100 to 150 while at 40 heals a living character to 150.
    if (_initialized)
        ApplyHealing(amount);
}

} // namespace Quorvane::Characters
