/*
 * Blends pose and lens part by part; position and rotation accept t outside 0..1, so a custom
 * curve can overshoot.
 */
#include "engine/camera/CameraState.h"

#include "engine/math/Quat.h"
#include "engine/math/Vec.h"

namespace engine
{

CameraState CameraState::Lerp(const CameraState& a, const CameraState& b, float t)
{
    CameraState s;
    s.position = Vec::LerpUnclamped(a.position, b.position, t);
    s.rotation = Quat::SlerpUnclamped(a.rotation, b.rotation, t);
    s.lens = CameraLens::Lerp(a.lens, b.lens, t);
    return s;
}

} // namespace engine
