#pragma once

#include "game/characters/Characters/Character.h"

namespace Quorvane::Characters
{

// The hero, steered by the player.
class Player : public Character
{
};

} // namespace Quorvane::Characters
