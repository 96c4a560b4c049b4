/*
 * Scalar, angle and rotation helpers that keep no state of their own. Ground-plane angles run from
 * +x toward +z, and AngleDifferenceXZ gets its angle from FastAtan2. The rotation overloads that
 * take a Transform read its world rotation and pass it to the quaternion overloads.
 */
#include "game/core/Helpers/MathExtensions.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/math/Quat.h"

#include <cmath>

namespace Quorvane::Helpers
{

bool MathExtensions::RandomBool()
{
    return engine::Random::Value() > 0.5f;
}

float MathExtensions::NormalizeDotProduct(float dotProduct)
{
    return (dotProduct + 1.0f) * 0.5f;
}

float MathExtensions::Remap(float value, float in1, float in2, float out1, float out2)
{
    // in1 and in2 must differ, since their gap is the divisor. Remap(5, 0, 10, 100, 200) is 5 *
    // 100 / 10 + 100 = 150.
    return (value - in1) * (out2 - out1) / (in2 - in1) + out1;
}

float MathExtensions::FastAtan2(float y, float x)
{
    // The tiny offset keeps the divisors below above zero: for x = y = 0, r is -1 and the result
    // is about 1.5708 instead of NaN.
    const float a = std::fabs(y) + 1e-10f;
    float r;
    float base;
    if (x >= 0.0f)
    {
        r = (x - a) / (x + a);
        base = 0.7853982f;
    }
    else
    {
        r = (x + a) / (a - x);
        base = 2.3561945f;
    }
    // r stays within [-1, 1] and base is the angle at r = 0, 45 or 135 degrees. For y = 0 and x =
    // -1, r is -1 and the angle comes to about 3.1416.
    const float angle = base + r * (0.1963f * r * r - 0.9817f);
    return y < 0.0f ? -angle : angle;
}

float MathExtensions::AngleDifferenceXZ(const engine::Vector3& oldDirection, const engine::Vector3& newDirection)
{
    // Cross product first, dot product second; both scale with the vectors' lengths, so the inputs
    // need not be normalised. From (1, 0, 0) to (0, 0, 1) they are 1 and 0, about 90 degrees.
    return FastAtan2(oldDirection.x * newDirection.z - oldDirection.z * newDirection.x,
                     oldDirection.x * newDirection.x + oldDirection.z * newDirection.z) *
           57.29578f;
}

int MathExtensions::GetDirectionForAngle(float current, float target, float threshold)
{
    // The gap is measured upward from target to current. With a threshold of 5, current 10 and
    // target 350 give 20, so -1; current 350 and target 10 give 340, so 1.
    const float d = (current < target ? current + MAX_CIRCLE_ANGLE_DEG : current) - target;
    if (d < threshold)
        return 0;
    return d > 180.0f ? 1 : -1;
}

engine::Vector3 MathExtensions::AngleRadToDirectionXZ(float angleInRad)
{
    return {std::cos(angleInRad), 0.0f, std::sin(angleInRad)};
}

engine::Quaternion MathExtensions::WorldRotationToLocal(const engine::Quaternion& worldRotation,
                                                        const engine::Transform& parent)
{
    return WorldRotationToLocal(worldRotation, parent.Rotation());
}

engine::Quaternion MathExtensions::WorldRotationToLocal(const engine::Quaternion& worldRotation,
                                                        const engine::Quaternion& parentWorldRotation)
{
    // The inverse must stand on the left, as quaternion products do not commute;
    // LocalToWorldRotation with the same parent then restores the world rotation.
    return engine::Quat::Inverse(parentWorldRotation) * worldRotation;
}

engine::Quaternion MathExtensions::LocalToWorldRotation(const engine::Quaternion& localRotation,
                                                        const engine::Transform& parent)
{
    return LocalToWorldRotation(localRotation, parent.Rotation());
}

engine::Quaternion MathExtensions::LocalToWorldRotation(const engine::Quaternion& localRotation,
                                                        const engine::Quaternion& parentWorldRotation)
{
    return parentWorldRotation * localRotation;
}

} // namespace Quorvane::Helpers
