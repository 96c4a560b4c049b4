#pragma once

#include "engine/math/Vector.h"
#include "game/core/Triggers/Contracts/ILogicEnableableDisableable.h"

namespace engine
{
class Transform;
}

namespace Quorvane::Combat::Health
{
class IDamageable;
}

namespace Quorvane::Combat
{

class CombatAttackers;
class CombatTeam;

// Something fighters search for and hit: where it is, how wide, which side it is on, its health and who attacks
// it. Its logic switch is that of ILogicEnableableDisableable, with the same members, so that a character (which
// is one too) answers both with one set: LogicBecameDisabled is how detectors learn that it left the fight
// (death, deactivation).
class ICombatTarget
{
public:
    virtual ~ICombatTarget() = default;
    // Null for a target of no side.
    virtual CombatTeam* Team() const = 0;
    // [Units: wu]
    virtual float Radius() const = 0;
    virtual Triggers::LogicSwitchEvent& LogicBecameEnabled() = 0;
    virtual Triggers::LogicSwitchEvent& LogicBecameDisabled() = 0;
    virtual void EnableLogic() = 0;
    virtual void DisableLogic() = 0;
    // World position. [Units: wu]
    virtual engine::Vector3 Position() const = 0;
    virtual Health::IDamageable& Damageable() = 0;
    virtual CombatAttackers& Attackers() = 0;
    virtual engine::Transform& Transform() const = 0;
};

} // namespace Quorvane::Combat
