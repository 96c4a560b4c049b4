#pragma once

#include "engine/serialize/FieldType.h"

#include <array>

namespace Quorvane::Interactions
{

// How often a sequence may be played: once for the whole scene, or again after it finished or stopped.
enum class ActivationsCount
{
    Once = 0,
    Multiple = 1,
};

} // namespace Quorvane::Interactions

template <> struct engine::EnumNames<Quorvane::Interactions::ActivationsCount>
{
    static constexpr std::array values{engine::EnumValue{"Once", 0}, engine::EnumValue{"Multiple", 1}};
};
