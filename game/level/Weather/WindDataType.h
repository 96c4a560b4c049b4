#pragma once

#include "engine/serialize/FieldType.h"

namespace Quorvane::Level::Weather
{

// Which of the weather's winds a plant follows.
enum class WindDataType
{
    TreeWind = 0,
    GrassWind = 1,
};

} // namespace Quorvane::Level::Weather

template <> struct engine::EnumNames<Quorvane::Level::Weather::WindDataType>
{
    static constexpr std::array values{engine::EnumValue{"TreeWind", 0}, engine::EnumValue{"GrassWind", 1}};
};
