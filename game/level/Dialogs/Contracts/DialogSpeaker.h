#pragma once

#include "engine/serialize/FieldType.h"

#include <array>

namespace Quorvane::Dialogs
{

// Who says a dialog, which decides its bubble's colour and typing sound.
enum class DialogSpeaker
{
    Player = 0,
    Worker = 1,
    Enemy = 2,
};

} // namespace Quorvane::Dialogs

template <> struct engine::EnumNames<Quorvane::Dialogs::DialogSpeaker>
{
    static constexpr std::array values{
        engine::EnumValue{"Player", 0},
        engine::EnumValue{"Worker", 1},
        engine::EnumValue{"Enemy", 2},
    };
};
