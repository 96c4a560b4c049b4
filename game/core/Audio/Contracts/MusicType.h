/*
 * Numbers the music themes and pairs each number with a name for serialization; enum and table are
 * kept in step by hand.
 */
#pragma once

#include "engine/serialize/FieldType.h"

#include <array>

namespace Quorvane::Audio
{

enum class MusicType
{
    Calm = 0,
    Battle = 1,
    CityCalm = 2,
    CityBattle = 3,
    CaveBattle = 4,
};

} // namespace Quorvane::Audio

template <> struct engine::EnumNames<Quorvane::Audio::MusicType>
{
    static constexpr std::array values{
        engine::EnumValue{"Calm", 0},       engine::EnumValue{"Battle", 1},     engine::EnumValue{"CityCalm", 2},
        engine::EnumValue{"CityBattle", 3}, engine::EnumValue{"CaveBattle", 4},
    };
};
