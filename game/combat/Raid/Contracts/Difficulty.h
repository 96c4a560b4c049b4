#pragma once

#include "engine/serialize/FieldType.h"

#include <array>

namespace Quorvane::Core::Raids
{

// How hard the raid windows say a raid is.
enum class Difficulty
{
    Easy = 0,
    Medium = 1,
    Hard = 2,
    Extreme = 3,
};

} // namespace Quorvane::Core::Raids

template <> struct engine::EnumNames<Quorvane::Core::Raids::Difficulty>
{
    static constexpr std::array values{
        engine::EnumValue{"Easy", 0},
        engine::EnumValue{"Medium", 1},
        engine::EnumValue{"Hard", 2},
        engine::EnumValue{"Extreme", 3},
    };
};
