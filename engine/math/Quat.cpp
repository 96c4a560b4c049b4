#include "engine/math/Quat.h"

#include "engine/math/Mathf.h"
#include "engine/math/Vec.h"

#include <algorithm>
#include <cmath>
#include <glm/gtx/quaternion.hpp>

namespace engine
{

Quaternion Quat::Euler(const Vector3& degrees)
{
    return Euler(degrees.x, degrees.y, degrees.z);
}

Quaternion Quat::Euler(float x, float y, float z)
{
    Quaternion qx = glm::angleAxis(x * Mathf::Deg2Rad, Vector3{1, 0, 0});
    Quaternion qy = glm::angleAxis(y * Mathf::Deg2Rad, Vector3{0, 1, 0});
    Quaternion qz = glm::angleAxis(z * Mathf::Deg2Rad, Vector3{0, 0, 1});
    // Z first, then X, then Y.
    return qy * qx * qz;
}

Vector3 Quat::ToEuler(const Quaternion& q)
{
    glm::mat3 m = glm::mat3_cast(glm::normalize(q)); // m[column][row]
    float m12 = m[2][1];
    float x = std::asin(std::clamp(-m12, -1.0f, 1.0f));
    float y, z;
    if (std::abs(m12) < 0.9999f)
    {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    }
    else
    {
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    auto wrap = [](float radians)
    {
        float d = radians * Mathf::Rad2Deg;
        d = std::fmod(d, 360.0f);
        if (d < 0.0f)
            d += 360.0f;
        if (d >= 360.0f - 1e-4f)
            d = 0.0f;
        return d;
    };
    return {wrap(x), wrap(y), wrap(z)};
}

Quaternion Quat::AngleAxis(float degrees, const Vector3& axis)
{
    Vector3 n = Vec::Normalized(axis);
    if (Vec::SqrMagnitude(n) < 0.5f)
        return Identity;
    return glm::angleAxis(degrees * Mathf::Deg2Rad, n);
}

Quaternion Quat::LookRotation(const Vector3& forward, const Vector3& up)
{
    Vector3 f = Vec::Normalized(forward);
    if (Vec::SqrMagnitude(f) < 0.5f)
        return Identity;
    Vector3 r = Vec::Cross(up, f);
    if (Vec::SqrMagnitude(r) < 1e-10f)
    {
        // Up is parallel to forward: rotate from +Z straight onto forward.
        return FromToRotation(Vector3{0, 0, 1}, f);
    }
    r = Vec::Normalized(r);
    Vector3 u = Vec::Cross(f, r);
    glm::mat3 basis(r, u, f);
    return glm::normalize(glm::quat_cast(basis));
}

Quaternion Quat::FromToRotation(const Vector3& from, const Vector3& to)
{
    Vector3 a = Vec::Normalized(from), b = Vec::Normalized(to);
    if (Vec::SqrMagnitude(a) < 0.5f || Vec::SqrMagnitude(b) < 0.5f)
        return Identity;
    return glm::rotation(a, b);
}

Quaternion Quat::Inverse(const Quaternion& q)
{
    return glm::inverse(q);
}
Quaternion Quat::Normalize(const Quaternion& q)
{
    return glm::normalize(q);
}
Quaternion Quat::Slerp(const Quaternion& a, const Quaternion& b, float t)
{
    return glm::slerp(a, b, Mathf::Clamp01(t));
}
Quaternion Quat::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t)
{
    return glm::slerp(a, b, t);
}

Quaternion Quat::Lerp(const Quaternion& a, const Quaternion& b, float t)
{
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quat::LerpUnclamped(const Quaternion& a, const Quaternion& b, float t)
{
    Quaternion target = Dot(a, b) < 0.0f ? -b : b;
    return glm::normalize(Quaternion{a.w + (target.w - a.w) * t, a.x + (target.x - a.x) * t, a.y + (target.y - a.y) * t,
                                     a.z + (target.z - a.z) * t});
}

Quaternion Quat::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta)
{
    float angle = Angle(from, to);
    if (angle == 0.0f)
        return to;
    return SlerpUnclamped(from, to, std::min(1.0f, maxDegreesDelta / angle));
}

Quaternion Quat::TurnTowardsHeading(const Quaternion& from, const Vector3& heading, float maxDegreesDelta)
{
    constexpr float YawOnly = 1e-6f;
    if (std::abs(from.x) > YawOnly || std::abs(from.z) > YawOnly || maxDegreesDelta < 0.0f)
        return RotateTowards(from, LookRotation(heading), maxDegreesDelta);
    const float current = 2.0f * std::atan2(from.y, from.w);
    const float maxTurn = maxDegreesDelta * Mathf::Deg2Rad;
    // A heading clearly more than the step away (and clearly not straight behind) is turned toward by the whole
    // step, so only the side matters and the heading's own angle need not be worked out. The margin is far above
    // the rounding of either way of measuring the angle between the two.
    constexpr float Margin = 0.01f; // [Units: rad]
    if (maxTurn < 1.5f)
    {
        const float twoWY = 2.0f * from.w * from.y;
        const float wwMinusYY = from.w * from.w - from.y * from.y;
        const float scale =
            std::sqrt(heading.x * heading.x + heading.z * heading.z) * (from.w * from.w + from.y * from.y);
        // The cosine and the sine of the angle from the current forward to the heading, both times `scale`.
        const float along = heading.x * twoWY + heading.z * wwMinusYY;
        const float across = heading.x * wwMinusYY - heading.z * twoWY;
        if (along < std::cos(maxTurn + Margin) * scale && along > -std::cos(Margin) * scale)
        {
            const float half = (current + std::copysign(maxTurn, across)) * 0.5f;
            return Quaternion{std::cos(half), 0.0f, std::sin(half), 0.0f};
        }
    }
    const float target = std::atan2(heading.x, heading.z);
    float turn = target - current;
    // The shorter way, -pi to pi, as std::remainder by a full turn gives it: beyond half a turn and within a whole
    // one, a full turn off is exact (Sterbenz).
    constexpr float FullTurn = 2.0f * Mathf::PI;
    if (std::abs(turn) > Mathf::PI)
        turn = std::abs(turn) < FullTurn ? turn - std::copysign(FullTurn, turn) : std::remainder(turn, FullTurn);
    if (std::abs(turn) > maxTurn)
        turn = std::copysign(maxTurn, turn);
    const float half = (current + turn) * 0.5f;
    return Quaternion{std::cos(half), 0.0f, std::sin(half), 0.0f};
}

float Quat::Angle(const Quaternion& a, const Quaternion& b)
{
    float dot = std::min(std::abs(Dot(a, b)), 1.0f);
    return dot > 1.0f - 1e-6f ? 0.0f : std::acos(dot) * 2.0f * Mathf::Rad2Deg;
}

float Quat::Dot(const Quaternion& a, const Quaternion& b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}

} // namespace engine
