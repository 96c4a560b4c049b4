/*
 * Numbers the projectile kinds and names them for the creator's messages.
 */
#pragma once

#include "engine/serialize/FieldType.h"

#include <array>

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

template <> struct engine::EnumNames<Quorvane::Environment::Projectiles::ProjectileType>
{
    // Repeats the enum's names and numbers by hand, so a new kind has to be entered in both.
    static constexpr std::array values{
        engine::EnumValue{"Fireball", 0},
        engine::EnumValue{"BossFlask", 1},
        engine::EnumValue{"ArrowDefault", 2},
    };
};
