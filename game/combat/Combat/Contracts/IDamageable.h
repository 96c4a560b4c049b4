/*
 * Declares the contract between a health pool and the code that hurts, heals, shows or watches it.
 * Callers change the pool through ApplyDamage and ApplyHealing, while listeners subscribe to the
 * event objects the accessors hand out. Damage and death each have variants with more or less
 * detail, so a listener can pick the one that carries what it needs.
 */
#pragma once

#include "engine/core/Event.h"
#include "engine/math/Vector.h"

namespace Quorvane::UI
{
class HealthDisplay;
}

namespace Quorvane::Combat
{
class ICombatTarget;
}

namespace Quorvane::Combat::Weapons
{
class AttackData;
}

namespace Quorvane::Combat::Health
{

class HealthDisplayData;

// A health pool that damage and healing go through. Each event carries the pool first.
class IDamageable
{
public:
    using DamagedDirectionalEvent =
        engine::Event<IDamageable&, int, const engine::Vector3&, const Weapons::AttackData&>;
    using DamagedEvent = engine::Event<IDamageable&, int>;
    using DamagedByWeaponEvent = engine::Event<IDamageable&, int, const Weapons::AttackData&>;
    using HealedEvent = engine::Event<IDamageable&, int>;
    using DiedDirectionalEvent = engine::Event<IDamageable&, const engine::Vector3&, const Weapons::AttackData&>;
    using DiedEvent = engine::Event<IDamageable&>;

    virtual ~IDamageable() = default;

    // The event accessors return references, so an implementer has to keep each event alive for as
    // long as anyone may subscribe or unsubscribe.
    virtual DamagedDirectionalEvent& DamagedDirectional() = 0;
    virtual DamagedEvent& Damaged() = 0;
    virtual DamagedByWeaponEvent& DamagedByWeapon() = 0;
    virtual HealedEvent& Healed() = 0;
    virtual DiedDirectionalEvent& DiedDirectional() = 0;
    virtual DiedEvent& Died() = 0;

    virtual int Health() const = 0;
    // 0..1.
    virtual float HealthNormalized() const = 0;
    virtual bool IsAlive() const = 0;
    virtual bool HasFullHealth() const = 0;
    // Null until the UI registered one.
    virtual UI::HealthDisplay* RegisteredHealthDisplay() const = 0;
    virtual HealthDisplayData* GetHealthDisplayData() const = 0;
    virtual ICombatTarget* OwnerCombatTarget() const = 0;
    // [Units: world position for the origin]
    virtual void ApplyDamage(int damage, const engine::Vector3& origin, const Weapons::AttackData& attackData) = 0;
    virtual void ApplyHealing(int amount) = 0;
    virtual void RegisterHealthDisplay(UI::HealthDisplay& display) = 0;
};

// Whatever has a health pool.
class IDamageableProvider
{
public:
    virtual ~IDamageableProvider() = default;
    // Returned by reference, so a provider must have a pool at the time of the call; there is no
    // null to report its absence.
    virtual IDamageable& Damageable() = 0;
};

} // namespace Quorvane::Combat::Health
