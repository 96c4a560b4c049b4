/*
 * Numbers the walkable surfaces and names them for serialization, with the values written in both
 * places; Ground doubles as the fallback when footsteps are looked up.
 */
#pragma once

#include "engine/serialize/FieldType.h"

#include <array>

namespace Quorvane::Core::Sounds
{

enum class SurfaceSoundType
{
    Ground = 0,
    Stone = 1,
    Grass = 2,
    Wood = 3,
    Water = 4,
    Sand = 5,
};

} // namespace Quorvane::Core::Sounds

template <> struct engine::EnumNames<Quorvane::Core::Sounds::SurfaceSoundType>
{
    static constexpr std::array values{
        engine::EnumValue{"Ground", 0}, engine::EnumValue{"Stone", 1}, engine::EnumValue{"Grass", 2},
        engine::EnumValue{"Wood", 3},   engine::EnumValue{"Water", 4}, engine::EnumValue{"Sand", 5},
    };
};
