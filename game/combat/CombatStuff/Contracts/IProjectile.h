#pragma once

namespace Quorvane::Combat::Health
{
class IDamageable;
}

namespace Quorvane::Combat
{
class CombatTeam;
} // namespace Quorvane::Combat

namespace Quorvane::Environment::Projectiles
{

// A launched projectile's per-flight settings, as its launcher sets them on what LaunchProjectile returned:
// every launch clears them.
class IProjectile
{
public:
    virtual ~IProjectile() = default;

    // Never hit by this flight (the shooter's own health).
    virtual void AddIgnoreTarget(Combat::Health::IDamageable& damageable) = 0;
    // No member of the team is hit by this flight.
    virtual void AddIgnoreTeam(Combat::CombatTeam& team) = 0;
    // This flight lands without calling back: its launcher is going away.
    virtual void ForgetLandedCallback() = 0;
};

} // namespace Quorvane::Environment::Projectiles
