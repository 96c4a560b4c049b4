#pragma once

#include "engine/serialize/Asset.h"
#include "game/combat/Combat/Contracts/AttackData.h"
#include "game/combat/CombatStuff/Contracts/ProjectileType.h"

namespace Quorvane::Combat::Weapons
{

// A bow's shooting: how often, between which distances and which projectile kind it launches.
class BowAttackData final : public engine::Asset
{
public:
    // Time since the last shot needed for the next one. [Units: s]
    float DelayBetweenShooting() const { return _delayBetweenShooting; }
    // Nearest and farthest target distance. [Units: wu]
    float MinShootDistance() const { return _minShootDistance; }
    float MaxShootDistance() const { return _maxShootDistance; }
    Environment::Projectiles::ProjectileType ProjectileType() const { return _projectileType; }
    // Kept with the bow; a shot does not pass it: the projectile kind defines the hit.
    const AttackData& ArrowAttackData() const { return _arrowAttackData; }

    void SetDelayBetweenShooting(float seconds) { _delayBetweenShooting = seconds; }
    void SetShootDistances(float minDistance, float maxDistance)
    {
        _minShootDistance = minDistance;
        _maxShootDistance = maxDistance;
    }
    void SetProjectileType(Environment::Projectiles::ProjectileType type) { _projectileType = type; }

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    float _delayBetweenShooting = 2.0f;
    float _minShootDistance = 3.0f;
    float _maxShootDistance = 12.0f;
    Environment::Projectiles::ProjectileType _projectileType = Environment::Projectiles::ProjectileType::ArrowDefault;
    AttackData _arrowAttackData;
};

} // namespace Quorvane::Combat::Weapons
