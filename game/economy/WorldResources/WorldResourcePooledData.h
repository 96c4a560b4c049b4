#pragma once

#include "engine/math/Vector.h"
#include "game/core/Pools/ComponentStackPool.h"
#include "game/economy/WorldResources/Contracts/WorldResource.h"

#include <memory>

namespace Quorvane::WorldResources
{

// One kind's pool, and the scale its items are handed out with (the template's).
struct WorldResourcePooledData
{
    std::unique_ptr<Quorvane::Pool::ComponentStackPool<WorldResource>> Pool;
    engine::Vector3 DefaultScale{1.0f};
};

} // namespace Quorvane::WorldResources
