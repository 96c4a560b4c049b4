#pragma once

#include "engine/serialize/FieldType.h"

#include <array>

namespace Quorvane::Level::Intro
{

// When a chatter point speaks: from the hero's first entry on, all along, or only while he is inside.
enum class DialogActivationLogic
{
    EnableAfterPlayerEntered = 0,
    Always = 1,
    WhilePlayerInside = 2,
};

} // namespace Quorvane::Level::Intro

template <> struct engine::EnumNames<Quorvane::Level::Intro::DialogActivationLogic>
{
    static constexpr std::array values{
        engine::EnumValue{"EnableAfterPlayerEntered", 0},
        engine::EnumValue{"Always", 1},
        engine::EnumValue{"WhilePlayerInside", 2},
    };
};
