#pragma once

#include "engine/serialize/FieldType.h"

#include <array>

namespace Quorvane::Environment
{

// How objects moving along a spline are turned: kept at a random start rotation, or along the spline.
enum class RotationType
{
    Random = 0,
    FollowSpline = 1,
};

} // namespace Quorvane::Environment

template <> struct engine::EnumNames<Quorvane::Environment::RotationType>
{
    static constexpr std::array values{EnumValue{"Random", 0}, EnumValue{"FollowSpline", 1}};
};
