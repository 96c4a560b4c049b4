#pragma once

#include "engine/math/Vector.h"
#include "engine/render/CameraLens.h"

namespace engine
{

// A camera's pose and lens at one frame.
struct CameraState
{
    Vector3 position{0.0f};
    Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
    CameraLens lens;

    static CameraState Lerp(const CameraState& a, const CameraState& b, float t);
};

} // namespace engine
