#pragma once

#include "engine/math/Vector.h"

namespace engine
{

// Quaternion helpers. Euler angles are in degrees and apply Z, then X, then Y.
struct Quat
{
    static constexpr Quaternion Identity{1.0f, 0.0f, 0.0f, 0.0f}; // glm order: w, x, y, z

    static Quaternion Euler(const Vector3& degrees);
    static Quaternion Euler(float x, float y, float z);
    // Euler angles in degrees, each in [0, 360), such that Euler(ToEuler(q)) == q.
    static Vector3 ToEuler(const Quaternion& q);
    static Quaternion AngleAxis(float degrees, const Vector3& axis);
    // +Z along `forward`, +Y as close to `up` as possible; identity for a zero forward.
    static Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vector3{0.0f, 1.0f, 0.0f});
    static Quaternion FromToRotation(const Vector3& from, const Vector3& to);
    static Quaternion Inverse(const Quaternion& q);
    static Quaternion Normalize(const Quaternion& q);
    static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t); // t clamped
    static Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t); // t clamped
    // Normalised linear interpolation along the shorter arc; t may leave [0, 1] to overshoot.
    static Quaternion LerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta);
    // RotateTowards(from, LookRotation(heading), maxDegreesDelta) for a heading along the ground (y = 0, not
    // zero): a rotation about the vertical alone, as a walker's is, turns by one angle without the general
    // look and slerp.
    static Quaternion TurnTowardsHeading(const Quaternion& from, const Vector3& heading, float maxDegreesDelta);
    // Angle in degrees between two rotations, 0 to 180.
    static float Angle(const Quaternion& a, const Quaternion& b);
    static float Dot(const Quaternion& a, const Quaternion& b);
};

} // namespace engine
