#pragma once

#include "engine/serialize/FieldType.h"

#include <array>

namespace Quorvane::Characters
{

// Which list a custom animation is picked from, and so which layer it plays on.
enum class AnimationType
{
    JobAnimations = 0,
    CustomAnimations = 1,
    JobUpperBodyAnimaions = 2,
};

} // namespace Quorvane::Characters

template <> struct engine::EnumNames<Quorvane::Characters::AnimationType>
{
    static constexpr std::array values{EnumValue{"JobAnimations", 0}, EnumValue{"CustomAnimations", 1},
                                       EnumValue{"JobUpperBodyAnimaions", 2}};
};
