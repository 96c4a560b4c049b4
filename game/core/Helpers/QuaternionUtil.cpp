/*
 * Damps and integrates rotations by treating a quaternion as a 4-vector in x, y, z, w order and
 * scaling the result back to unit length. SmoothDamp takes its time step from the engine clock,
 * while IntegrateRotation is handed one and gets its derivative from AngVelToDeriv. The damping
 * velocity belongs to the caller, who must pass the same vector each frame.
 */
#include "game/core/Helpers/QuaternionUtil.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quat.h"

#include <cmath>

namespace Quorvane::Helpers
{

namespace
{
engine::Vector4 AsVector(const engine::Quaternion& q)
{
    return {q.x, q.y, q.z, q.w};
}
engine::Quaternion AsQuaternion(const engine::Vector4& v)
{
    // The constructor takes w first, while the vector keeps it last.
    return engine::Quaternion(v.w, v.x, v.y, v.z);
}

// Normalised as a 4-vector; zero when too short.
engine::Vector4 Normalized4(const engine::Vector4& v)
{
    const float length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z + v.w * v.w);
    return length > 0.00001f ? v / length : engine::Vector4{0.0f};
}
} // namespace

engine::Quaternion QuaternionUtil::SmoothDamp(const engine::Quaternion& current, const engine::Quaternion& target,
                                              engine::Vector4& velocity, float smoothTime)
{
    const float deltaTime = engine::Time::DeltaTime();
    // A frame with almost no elapsed time leaves both rotation and velocity untouched.
    if (deltaTime < engine::Mathf::Epsilon)
        return current;
    const engine::Vector4 c = AsVector(current);
    engine::Vector4 t = AsVector(target);
    // q and -q are the same rotation, so the target can be negated to bring its components nearer
    // to the current ones.
    if (!(glm::dot(c, t) > 0.0f))
        t = -t; // the shorter arc
    engine::Vector4 damped;
    for (int i = 0; i < 4; ++i)
        damped[i] = engine::Mathf::SmoothDamp(c[i], t[i], velocity[i], smoothTime, deltaTime);
    const engine::Vector4 result = Normalized4(damped);
    // Keep the velocity tangent to the rotation.
    const float lengthSquared = glm::dot(result, result);
    // Takes out the part of the velocity along the result, which would only change the length that
    // normalising discards. A zero result has no direction to project on.
    if (lengthSquared > 0.0f)
        velocity -= result * (glm::dot(velocity, result) / lengthSquared);
    return AsQuaternion(result);
}

engine::Vector4 QuaternionUtil::AngVelToDeriv(const engine::Quaternion& current, const engine::Vector3& angVel)
{
    const engine::Quaternion spin(0.0f, angVel.x, angVel.y, angVel.z);
    // The spin stands on the left, so angVel is in world axes, in radians per unit of time.
    return AsVector(spin * current) * 0.5f;
}

engine::Vector3 QuaternionUtil::DerivToAngVel(const engine::Quaternion& current, const engine::Vector4& deriv)
{
    // Undoes AngVelToDeriv: the inverse removes the rotation and the factor 2 below cancels its
    // half.
    const engine::Quaternion result = AsQuaternion(deriv) * engine::Quat::Inverse(current);
    return {result.x * 2.0f, result.y * 2.0f, result.z * 2.0f};
}

engine::Quaternion QuaternionUtil::IntegrateRotation(const engine::Quaternion& rotation,
                                                     const engine::Vector3& angularVelocity, float deltaTime)
{
    if (deltaTime < engine::Mathf::Epsilon)
        return rotation;
    const engine::Vector4 deriv = AngVelToDeriv(rotation, angularVelocity);
    // One Euler step; the added derivative changes the quaternion's length, so it is normalised
    // again.
    return AsQuaternion(Normalized4(AsVector(rotation) + deriv * deltaTime));
}

} // namespace Quorvane::Helpers
