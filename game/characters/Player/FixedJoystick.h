#pragma once

#include "game/characters/Player/Joystick.h"

namespace Quorvane::Characters
{

// A joystick whose ring stays where the designer put it.
class FixedJoystick final : public Joystick
{
};

} // namespace Quorvane::Characters
