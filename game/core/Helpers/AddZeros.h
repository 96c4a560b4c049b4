#pragma once

#include "engine/serialize/FieldType.h"

#include <array>

namespace Quorvane::UI::Details
{

// Zero padding of the fields of a time text below 10.
enum class AddZeros
{
    Auto = 0,
    ForceAdd = 1,
    ForceRemove = 2,
};

} // namespace Quorvane::UI::Details

template <> struct engine::EnumNames<Quorvane::UI::Details::AddZeros>
{
    static constexpr std::array values{
        engine::EnumValue{"Auto", 0},
        engine::EnumValue{"ForceAdd", 1},
        engine::EnumValue{"ForceRemove", 2},
    };
};
