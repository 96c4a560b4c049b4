#pragma once

#include "engine/math/Mathf.h"
#include "engine/math/Vector.h"

namespace engine
{

// Vector helpers.
struct Vec
{
    static float Magnitude(const Vector3& v);
    static float SqrMagnitude(const Vector3& v);
    static float Magnitude(const Vector2& v);
    static float SqrMagnitude(const Vector2& v);
    // Zero for vectors too short to normalise, never NaN.
    static Vector3 Normalized(const Vector3& v);
    static Vector2 Normalized(const Vector2& v);
    static float Distance(const Vector3& a, const Vector3& b);
    static float Distance(const Vector2& a, const Vector2& b);
    static float Dot(const Vector3& a, const Vector3& b);
    static Vector3 Cross(const Vector3& a, const Vector3& b);
    static Vector3 Lerp(const Vector3& a, const Vector3& b, float t); // t clamped
    static Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t);
    static Vector2 Lerp(const Vector2& a, const Vector2& b, float t);
    static Vector3 Slerp(const Vector3& a, const Vector3& b, float t);
    static Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta);
    static Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta);
    // Rotates `current` toward `target` by at most maxRadiansDelta, and its length by at most maxMagnitudeDelta.
    static Vector3 RotateTowards(const Vector3& current, const Vector3& target, float maxRadiansDelta,
                                 float maxMagnitudeDelta);
    static Vector3 ClampMagnitude(const Vector3& v, float maxLength);
    static Vector2 ClampMagnitude(const Vector2& v, float maxLength);
    static Vector3 Project(const Vector3& v, const Vector3& onNormal);
    static Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal);
    static Vector3 Scale(const Vector3& a, const Vector3& b);
    // Unsigned angle in degrees, 0 to 180.
    static float Angle(const Vector3& from, const Vector3& to);
    static float Angle(const Vector2& from, const Vector2& to);
    // Signed angle in degrees around `axis` (positive clockwise when looking along the axis, left-handed).
    static float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);
    static float SignedAngle(const Vector2& from, const Vector2& to);
    static Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity, float smoothTime,
                              float deltaTime, float maxSpeed = Mathf::Infinity);
    static Vector2 SmoothDamp(const Vector2& current, const Vector2& target, Vector2& velocity, float smoothTime,
                              float deltaTime, float maxSpeed = Mathf::Infinity);
};

} // namespace engine
