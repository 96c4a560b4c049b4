#pragma once

#include "engine/serialize/FieldType.h"

#include <array>

namespace Quorvane::SpendZones
{

// What a spend zone opens, as its panel shows it.
enum class SpendZoneVisualType
{
    Workbench = 0,
    Building = 1,
    Character = 2,
    NewTerritory = 3,
    Egg = 4,
};

} // namespace Quorvane::SpendZones

template <> struct engine::EnumNames<Quorvane::SpendZones::SpendZoneVisualType>
{
    static constexpr std::array values{
        engine::EnumValue{"Workbench", 0},    engine::EnumValue{"Building", 1}, engine::EnumValue{"Character", 2},
        engine::EnumValue{"NewTerritory", 3}, engine::EnumValue{"Egg", 4},
    };
};
