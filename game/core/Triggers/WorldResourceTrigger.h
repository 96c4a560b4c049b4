#pragma once

#include "game/core/Triggers/StoredTriggerT.h"
#include "game/economy/WorldResources/Contracts/WorldResource.h"

namespace Quorvane::Triggers
{

// A trigger volume that counts resource items lying in the world.
class WorldResourceTrigger final : public StoredTriggerT<WorldResources::WorldResource>
{
};

} // namespace Quorvane::Triggers
