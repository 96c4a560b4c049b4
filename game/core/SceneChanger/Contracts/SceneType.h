/*
 * Declares the kinds of scene and their name table for engine::EnumNames.
 */
#pragma once

#include "engine/serialize/FieldType.h"

#include <array>

namespace Quorvane::Core
{

enum class SceneType
{
    Default = 0,
    Raid = 1,
    Technical = 2,
};

} // namespace Quorvane::Core

template <> struct engine::EnumNames<Quorvane::Core::SceneType>
{
    // Repeats the enumerators' names and numbers by hand, so a change to either list must be made
    // in both.
    static constexpr std::array values{
        engine::EnumValue{"Default", 0},
        engine::EnumValue{"Raid", 1},
        engine::EnumValue{"Technical", 2},
    };
};
