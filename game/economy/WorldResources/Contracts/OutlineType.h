#pragma once

#include "engine/serialize/FieldType.h"

#include <array>

namespace Quorvane::WorldResources
{

// How an item is drawn: plain, or glowing while it is, for one, the hero's.
enum class OutlineType
{
    Default = 0,
    Glowing = 1,
};

} // namespace Quorvane::WorldResources

template <> struct engine::EnumNames<Quorvane::WorldResources::OutlineType>
{
    static constexpr std::array values{EnumValue{"Default", 0}, EnumValue{"Glowing", 1}};
};
