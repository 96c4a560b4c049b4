#pragma once

#include "game/characters/Characters/HandInstrument.h"

namespace Quorvane::Combat
{

// A weapon a character holds in its hand.
class WeaponInstrument : public Characters::HandInstrument
{
};

} // namespace Quorvane::Combat
