/*
 * Numbers the damage zone kinds and names them for the creator's messages.
 */
#pragma once

#include "engine/serialize/FieldType.h"

#include <array>

namespace Quorvane::Environment::Projectiles
{

// Values are stored in data assets.
enum class DamageZoneType
{
    // A request for this kind ends before any pool is looked up.
    None = 0,
    PoisonGreenZone = 1,
};

} // namespace Quorvane::Environment::Projectiles

template <> struct engine::EnumNames<Quorvane::Environment::Projectiles::DamageZoneType>
{
    static constexpr std::array values{
        engine::EnumValue{"None", 0},
        engine::EnumValue{"PoisonGreenZone", 1},
    };
};
