/*
 * Numbers the indication zone kinds and names them for the creator's messages.
 */
#pragma once

#include "engine/serialize/FieldType.h"

#include <array>

namespace Quorvane::Environment::IndicationZones
{

// Values are stored in data assets.
enum class IndicationZoneType
{
    Circle = 0,
    Cone70Deg = 1,
};

} // namespace Quorvane::Environment::IndicationZones

template <> struct engine::EnumNames<Quorvane::Environment::IndicationZones::IndicationZoneType>
{
    // A kind left out here appears in those messages as its bare number.
    static constexpr std::array values{
        engine::EnumValue{"Circle", 0},
        engine::EnumValue{"Cone70Deg", 1},
    };
};
