#pragma once

#include "engine/core/Ref.h"

namespace engine
{
class Transform;
}

namespace Quorvane::Environment
{

// One object moving along a spline: its speed, how far along the spline it is and its sideways offset.
struct SplineFollowItem
{
    engine::Ref<engine::Transform> _transform;
    // [Units: wu/s]
    float _moveSpeed = 0.0f;
    // [Units: wu] along the spline, 0 .. its length.
    float _passedDistance = 0.0f;
    // [Units: wu] to the side of the spline.
    float _offsetFromCenter = 0.0f;
};

} // namespace Quorvane::Environment
