#pragma once

#include "engine/serialize/FieldType.h"

#include <array>

namespace Quorvane::Tiles::Animations
{

// What a transform setup tweens.
enum class AnimationType
{
    // One tween per direct child, in child order.
    OnlyChilds = 0,
    // One tween of the setup's own object.
    OnlyParent = 1,
};

} // namespace Quorvane::Tiles::Animations

template <> struct engine::EnumNames<Quorvane::Tiles::Animations::AnimationType>
{
    static constexpr std::array values{EnumValue{"OnlyChilds", 0}, EnumValue{"OnlyParent", 1}};
};
