#pragma once

#include "engine/math/Vector.h"

namespace Quorvane::Combat
{

class CombatTeam;
class IDamageable;

// Something fighters search for and hit: where it is, how wide, which side it is on and its health.
class ICombatTarget
{
public:
    virtual ~ICombatTarget() = default;
    // World position. [Units: wu]
    virtual engine::Vector3 Position() const = 0;
    // [Units: wu]
    virtual float Radius() const = 0;
    // Null for a target of no side.
    virtual CombatTeam* Team() const = 0;
    virtual IDamageable& Damageable() = 0;
};

} // namespace Quorvane::Combat
