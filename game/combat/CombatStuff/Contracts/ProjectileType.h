#pragma once

namespace Quorvane::Environment::Projectiles
{

// Values are stored in data assets.
enum class ProjectileType
{
    Fireball = 0,
    BossFlask = 1,
    ArrowDefault = 2,
};

} // namespace Quorvane::Environment::Projectiles
