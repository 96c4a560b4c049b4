#pragma once

#include "engine/serialize/FieldType.h"

#include <array>

namespace Quorvane::Core
{

// Which fade of the overlay covers the screen: the main one, with the load's progress, or plain black.
enum class FadeAnimationType
{
    Main = 0,
    SimpleBlack = 1,
};

} // namespace Quorvane::Core

template <> struct engine::EnumNames<Quorvane::Core::FadeAnimationType>
{
    static constexpr std::array values{
        engine::EnumValue{"Main", 0},
        engine::EnumValue{"SimpleBlack", 1},
    };
};
