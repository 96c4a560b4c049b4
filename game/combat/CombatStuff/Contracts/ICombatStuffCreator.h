#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Quat.h"
#include "engine/math/Vector.h"
#include "game/combat/CombatStuff/Contracts/DamageZoneType.h"
#include "game/combat/CombatStuff/Contracts/ICombatTargetsList.h"
#include "game/combat/CombatStuff/Contracts/IIndicationZone.h"
#include "game/combat/CombatStuff/Contracts/IProjectile.h"
#include "game/combat/CombatStuff/Contracts/IndicationZoneType.h"
#include "game/combat/CombatStuff/Contracts/ProjectileType.h"
#include "game/core/ServiceLocator/Contracts/ILevelService.h"

#include <functional>

namespace Quorvane::Characters
{
class IPositionProvider;
}

namespace Quorvane::Combat::Weapons
{
class AttackData;
}

namespace Quorvane::Environment::Projectiles
{

// The scene's pools of everything that flies or lies on the ground in a fight: projectiles, damage zones and
// the zones warning of an area attack. Pooled items live under the creator, which stands at the world origin.
class ICombatStuffCreator : public ILevelService
{
public:
    // Receives the target position given at launch.
    using LandedCallback = std::function<void(const engine::Vector3&)>;

    // The launched projectile, or none when the kind has no pool (logged).
    virtual IProjectile* LaunchProjectile(ProjectileType projectileType, const engine::Vector3& start,
                                          const engine::Quaternion& startRotation, const engine::Vector3& target,
                                          const engine::Quaternion& targetRotation, const engine::Vector3& scale,
                                          LandedCallback onLanded) = 0;
    virtual IProjectile* LaunchProjectile(ProjectileType projectileType, const engine::Vector3& start,
                                          const engine::Quaternion& startRotation, const engine::Vector3& target,
                                          const engine::Quaternion& targetRotation, LandedCallback onLanded) = 0;
    virtual IProjectile* LaunchProjectile(ProjectileType projectileType, const engine::Vector3& start,
                                          const engine::Vector3& target, LandedCallback onLanded) = 0;
    // Nothing for None; the zone returns itself to its pool.
    virtual void CreateDamageZone(DamageZoneType damageZoneType, const engine::Vector3& position, float radius,
                                  float workTime, engine::Ref<Combat::ICombatTargetsList> ignoreTargets) = 0;
    // The shown zone, or none when the kind has no pool (logged). The caller hides it, which returns it.
    virtual IndicationZones::IIndicationZone* ShowIndicationZone(IndicationZones::IndicationZoneType indicationZoneType,
                                                                 const engine::Vector3& position,
                                                                 const engine::Quaternion& rotation, float chargeTime,
                                                                 float radius) = 0;
};

} // namespace Quorvane::Environment::Projectiles
