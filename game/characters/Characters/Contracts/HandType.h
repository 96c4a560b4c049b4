/*
 * Names the two hands and gives the engine a name-to-number table for them; both must agree.
 */
#pragma once

#include "engine/serialize/FieldType.h"

#include <array>

namespace Quorvane::Characters
{

enum class HandType
{
    Right = 0,
    Left = 1,
};

} // namespace Quorvane::Characters

template <> struct engine::EnumNames<Quorvane::Characters::HandType>
{
    static constexpr std::array values{EnumValue{"Right", 0}, EnumValue{"Left", 1}};
};
