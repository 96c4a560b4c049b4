#pragma once

#include "game/characters/Characters/Contracts/Character.h"

namespace Quorvane::Characters
{

// The hero, steered by the player.
class Player : public Character
{
};

} // namespace Quorvane::Characters
