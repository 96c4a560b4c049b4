/*
 * Numbers the ambient loops and gives serialization a name for each number; the table repeats the
 * values by hand, so a new loop needs an entry in both.
 */
#pragma once

#include "engine/serialize/FieldType.h"

#include <array>

namespace Quorvane::Audio
{

enum class AmbientSoundType
{
    Nature = 0,
    Rain = 1,
    Night = 2,
    City = 3,
    Battle = 4,
    Beach = 5,
    Cave = 6,
};

} // namespace Quorvane::Audio

template <> struct engine::EnumNames<Quorvane::Audio::AmbientSoundType>
{
    static constexpr std::array values{
        engine::EnumValue{"Nature", 0}, engine::EnumValue{"Rain", 1},   engine::EnumValue{"Night", 2},
        engine::EnumValue{"City", 3},   engine::EnumValue{"Battle", 4}, engine::EnumValue{"Beach", 5},
        engine::EnumValue{"Cave", 6},
    };
};
