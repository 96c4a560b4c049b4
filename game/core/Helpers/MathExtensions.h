#pragma once

#include "engine/math/Vector.h"

namespace engine
{
class Transform;
}

namespace Quorvane::Helpers
{

// Angle and rotation math for steering and aiming on the ground plane.
class MathExtensions
{
public:
    static constexpr float MIN_DOT = -1.0f;
    static constexpr float MAX_DOT = 1.0f;
    static constexpr float MIN_T = 0.0f;
    static constexpr float MAX_T = 1.0f;
    static constexpr float MAX_CIRCLE_ANGLE_DEG = 360.0f;

    static bool RandomBool();
    // Maps [-1, 1] to [0, 1].
    static float NormalizeDotProduct(float dotProduct);
    // Not clamped.
    static float Remap(float value, float in1, float in2, float out1, float out2);
    // A polynomial arc tangent in radians, for per-frame steering.
    static float FastAtan2(float y, float x);
    // Signed degrees from the old direction to the new one on the ground plane.
    static float AngleDifferenceXZ(const engine::Vector3& oldDirection, const engine::Vector3& newDirection);
    // 0 when the gap is below the threshold, else 1 or -1: the way to turn.
    static int GetDirectionForAngle(float current, float target, float threshold);
    static engine::Vector3 AngleRadToDirectionXZ(float angleInRad);
    static engine::Quaternion WorldRotationToLocal(const engine::Quaternion& worldRotation,
                                                   const engine::Transform& parent);
    static engine::Quaternion WorldRotationToLocal(const engine::Quaternion& worldRotation,
                                                   const engine::Quaternion& parentWorldRotation);
    static engine::Quaternion LocalToWorldRotation(const engine::Quaternion& localRotation,
                                                   const engine::Transform& parent);
    static engine::Quaternion LocalToWorldRotation(const engine::Quaternion& localRotation,
                                                   const engine::Quaternion& parentWorldRotation);
};

} // namespace Quorvane::Helpers
