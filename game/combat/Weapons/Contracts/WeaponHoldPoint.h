#pragma once

#include "engine/serialize/FieldType.h"

#include <array>

namespace Quorvane::Combat
{

// Where a sheathed weapon hangs on its character.
enum class WeaponHoldPoint
{
    Sword = 0,
    Spine = 1,
};

} // namespace Quorvane::Combat

template <> struct engine::EnumNames<Quorvane::Combat::WeaponHoldPoint>
{
    static constexpr std::array values{EnumValue{"Sword", 0}, EnumValue{"Spine", 1}};
};
