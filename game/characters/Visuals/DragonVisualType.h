/*
 * Lists the dragon's skin types and repeats each name and number in EnumNames, so a new type goes
 * into both.
 */
#pragma once

#include "engine/serialize/FieldType.h"

#include <array>

namespace Quorvane::Characters::Visual
{

enum class DragonVisualType
{
    Green = 0,
    Red = 1,
    Black = 2,
};

} // namespace Quorvane::Characters::Visual

template <> struct engine::EnumNames<Quorvane::Characters::Visual::DragonVisualType>
{
    static constexpr std::array values{EnumValue{"Green", 0}, EnumValue{"Red", 1}, EnumValue{"Black", 2}};
};
