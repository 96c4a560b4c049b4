#pragma once

#include "engine/serialize/FieldType.h"

#include <array>

namespace Quorvane::UI::Details
{

// How a time-left label writes its fields: "1h 2m 5s" or "01:02:05".
enum class TimeTextFormat
{
    TimeAsWords = 0,
    SeparatesWithDots = 1,
};

} // namespace Quorvane::UI::Details

template <> struct engine::EnumNames<Quorvane::UI::Details::TimeTextFormat>
{
    static constexpr std::array values{
        engine::EnumValue{"TimeAsWords", 0},
        engine::EnumValue{"SeparatesWithDots", 1},
    };
};
