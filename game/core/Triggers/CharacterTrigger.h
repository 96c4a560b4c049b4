#pragma once

#include "game/characters/Characters/Contracts/Character.h"
#include "game/core/Triggers/StoredTriggerT.h"

namespace Quorvane::Triggers
{

// A trigger volume that counts characters of every kind, the hero included.
class CharacterTrigger final : public StoredTriggerT<Characters::Character>
{
};

} // namespace Quorvane::Triggers
