/*
 * Numbers the tiers and gives each a text name in the engine's enum table. The table repeats the
 * enum's values, so a change to one must be made in both.
 */
#pragma once

#include "engine/serialize/FieldType.h"

#include <array>

namespace Quorvane::WorldResources
{

enum class ResourceTier
{
    None = 0,
    One = 1,
    Two = 2,
    Three = 3,
    Four = 4,
    Five = 5,
    Six = 6,
};

} // namespace Quorvane::WorldResources

template <> struct engine::EnumNames<Quorvane::WorldResources::ResourceTier>
{
    static constexpr std::array values{EnumValue{"None", 0},  EnumValue{"One", 1},  EnumValue{"Two", 2},
                                       EnumValue{"Three", 3}, EnumValue{"Four", 4}, EnumValue{"Five", 5},
                                       EnumValue{"Six", 6}};
};
