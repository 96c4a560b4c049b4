#pragma once

#include "engine/serialize/FieldType.h"

#include <array>

namespace Quorvane::UI::Details
{

// The fields a time text shows at least; larger non-zero units are always shown.
enum class TimeViewFormat
{
    Auto = 0,
    DD_HH_MM_SS = 1,
    HH_MM_SS = 2,
    MM_SS = 3,
    SS = 4,
};

} // namespace Quorvane::UI::Details

template <> struct engine::EnumNames<Quorvane::UI::Details::TimeViewFormat>
{
    static constexpr std::array values{
        engine::EnumValue{"Auto", 0},  engine::EnumValue{"DD_HH_MM_SS", 1}, engine::EnumValue{"HH_MM_SS", 2},
        engine::EnumValue{"MM_SS", 3}, engine::EnumValue{"SS", 4},
    };
};
