#pragma once

#include "engine/serialize/FieldType.h"

#include <array>

namespace Quorvane::Combat::PlayerSquad
{

// Values are stored in data assets.
enum class SoldierType
{
    Warrior = 0,
    Wizard = 1,
    Archer = 2,
};

} // namespace Quorvane::Combat::PlayerSquad

// Content names the types by these names.
template <> struct engine::EnumNames<Quorvane::Combat::PlayerSquad::SoldierType>
{
    static constexpr std::array values{
        engine::EnumValue{"Warrior", 0},
        engine::EnumValue{"Wizard", 1},
        engine::EnumValue{"Archer", 2},
    };
};
