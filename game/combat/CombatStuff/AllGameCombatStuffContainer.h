#pragma once

#include "engine/serialize/Asset.h"
#include "game/combat/CombatStuff/Contracts/DamageZoneType.h"
#include "game/combat/CombatStuff/Contracts/IndicationZoneType.h"
#include "game/combat/CombatStuff/Contracts/ProjectileType.h"
#include "game/core/Pools/PoolData.h"

#include <vector>

namespace Quorvane::Environment::IndicationZones
{
class IndicationZone;
}

namespace Quorvane::Environment::Projectiles
{

class DamageZone;
class Projectile;

// Every pooled fight item of the game, one pool each: projectiles, damage zones and indication zones by kind,
// with their templates and how many are made up front. The combat stuff creator builds its pools from it.
class AllGameCombatStuffContainer final : public engine::Asset
{
public:
    using ProjectilePoolData = Quorvane::Pool::PoolData<ProjectileType, Projectile>;
    using DamageZonePoolData = Quorvane::Pool::PoolData<DamageZoneType, DamageZone>;
    using IndicationZonePoolData =
        Quorvane::Pool::PoolData<IndicationZones::IndicationZoneType, IndicationZones::IndicationZone>;

    // In the asset's order.
    const std::vector<ProjectilePoolData>& ProjectilePrefabs() const { return _projectilePrefabs; }
    const std::vector<DamageZonePoolData>& DamageZonePrefabs() const { return _damageZonePrefabs; }
    const std::vector<IndicationZonePoolData>& IndicationZonePrefabs() const { return _indicationZonePrefabs; }

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    std::vector<ProjectilePoolData> _projectilePrefabs;
    std::vector<DamageZonePoolData> _damageZonePrefabs;
    std::vector<IndicationZonePoolData> _indicationZonePrefabs;
};

} // namespace Quorvane::Environment::Projectiles
