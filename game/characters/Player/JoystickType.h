#pragma once

#include "engine/serialize/FieldType.h"

#include <array>

namespace Quorvane::Characters
{

// How a variable joystick's ring behaves: fixed in place, placed at each touch, or placed and then following the
// finger.
enum class JoystickType
{
    Fixed = 0,
    Floating = 1,
    Dynamic = 2,
};

} // namespace Quorvane::Characters

template <> struct engine::EnumNames<Quorvane::Characters::JoystickType>
{
    static constexpr std::array values{engine::EnumValue{"Fixed", 0}, engine::EnumValue{"Floating", 1},
                                       engine::EnumValue{"Dynamic", 2}};
};
