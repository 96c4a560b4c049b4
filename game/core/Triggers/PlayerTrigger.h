#pragma once

#include "game/characters/Player/Contracts/Player.h"
#include "game/core/Triggers/StoredTriggerT.h"

namespace Quorvane::Triggers
{

// A trigger volume that counts the hero.
class PlayerTrigger final : public StoredTriggerT<Characters::Player>
{
};

} // namespace Quorvane::Triggers
