#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

namespace Quorvane::UI::SpentResources
{

class SpentResourceDisplay;

// A flying icon tied to a fixed world point, projected again every frame as the camera moves.
struct TrackedPointResource
{
    engine::Vector3 WorldTargetPosition{0.0f};
    engine::Ref<SpentResourceDisplay> Display;
};

} // namespace Quorvane::UI::SpentResources
