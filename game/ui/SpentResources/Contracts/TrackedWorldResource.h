#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine
{
class Transform;
}

namespace Quorvane::WorldResources
{
class WorldResource;
}

namespace Quorvane::UI::SpentResources
{

class SpentResourceDisplay;

// A flying icon tied to a moving world target: a transform, and the world item it belongs to when it is one
// (followed until the item goes back to its pool).
struct TrackedWorldResource
{
    engine::Ref<engine::Transform> TargetPoint;
    engine::Ref<WorldResources::WorldResource> Resource; // empty for a plain transform
    engine::Ref<SpentResourceDisplay> Display;
    engine::EventToken ResourceReleasedToken{};
};

} // namespace Quorvane::UI::SpentResources
