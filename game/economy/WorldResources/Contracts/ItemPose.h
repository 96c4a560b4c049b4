#pragma once

#include "engine/math/Vector.h"

namespace Quorvane::WorldResources
{

// A place of an item: position and rotation, local or world as the call says.
struct ItemPose
{
    engine::Vector3 position{0.0f};
    engine::Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

} // namespace Quorvane::WorldResources
