#pragma once

#include "engine/serialize/FieldType.h"

#include <array>

namespace Quorvane::Characters
{

// Which axes of a drag a joystick passes on.
enum class AxisOptions
{
    Both = 0,
    Horizontal = 1,
    Vertical = 2,
};

} // namespace Quorvane::Characters

template <> struct engine::EnumNames<Quorvane::Characters::AxisOptions>
{
    static constexpr std::array values{engine::EnumValue{"Both", 0}, engine::EnumValue{"Horizontal", 1},
                                       engine::EnumValue{"Vertical", 2}};
};
