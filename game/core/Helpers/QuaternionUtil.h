#pragma once

#include "engine/math/Vector.h"

namespace Quorvane::Helpers
{

class QuaternionUtil
{
public:
    // Damps a rotation toward a target over the current frame; `velocity` is kept by the caller between frames.
    static engine::Quaternion SmoothDamp(const engine::Quaternion& current, const engine::Quaternion& target,
                                         engine::Vector4& velocity, float smoothTime);
    static engine::Vector4 AngVelToDeriv(const engine::Quaternion& current, const engine::Vector3& angVel);
    static engine::Vector3 DerivToAngVel(const engine::Quaternion& current, const engine::Vector4& deriv);
    static engine::Quaternion IntegrateRotation(const engine::Quaternion& rotation,
                                                const engine::Vector3& angularVelocity, float deltaTime);
};

} // namespace Quorvane::Helpers
