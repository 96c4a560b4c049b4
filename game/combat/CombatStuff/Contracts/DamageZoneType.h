#pragma once

namespace Quorvane::Environment::Projectiles
{

// Values are stored in data assets.
enum class DamageZoneType
{
    None = 0,
    PoisonGreenZone = 1,
};

} // namespace Quorvane::Environment::Projectiles
