/*
 * Vector arithmetic that settles zero and near-zero lengths before dividing by them. Slerp and
 * RotateTowards split vectors into direction and length, change each separately and join them
 * again. No state is kept here: SmoothDamp updates a velocity that its caller holds between calls,
 * and the 2D form runs through the 3D one with z at 0.
 */
#include "engine/math/Vec.h"

#include <algorithm>
#include <cmath>

namespace engine
{

float Vec::Magnitude(const Vector3& v)
{
    return std::sqrt(SqrMagnitude(v));
}
float Vec::SqrMagnitude(const Vector3& v)
{
    return v.x * v.x + v.y * v.y + v.z * v.z;
}
float Vec::Magnitude(const Vector2& v)
{
    return std::sqrt(SqrMagnitude(v));
}
float Vec::SqrMagnitude(const Vector2& v)
{
    return v.x * v.x + v.y * v.y;
}

Vector3 Vec::Normalized(const Vector3& v)
{
    float m = Magnitude(v);
    // A length of 1e-5 or less gives exactly zero, which Slerp relies on to notice that no
    // perpendicular part is left.
    return m > 1e-5f ? v / m : Vector3{0.0f};
}

Vector2 Vec::Normalized(const Vector2& v)
{
    float m = Magnitude(v);
    return m > 1e-5f ? v / m : Vector2{0.0f};
}

float Vec::Distance(const Vector3& a, const Vector3& b)
{
    return Magnitude(a - b);
}
float Vec::Distance(const Vector2& a, const Vector2& b)
{
    return Magnitude(a - b);
}
float Vec::Dot(const Vector3& a, const Vector3& b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
Vector3 Vec::Cross(const Vector3& a, const Vector3& b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
Vector3 Vec::Lerp(const Vector3& a, const Vector3& b, float t)
{
    return a + (b - a) * Mathf::Clamp01(t);
}
Vector3 Vec::LerpUnclamped(const Vector3& a, const Vector3& b, float t)
{
    return a + (b - a) * t;
}
Vector2 Vec::Lerp(const Vector2& a, const Vector2& b, float t)
{
    return a + (b - a) * Mathf::Clamp01(t);
}

Vector3 Vec::Slerp(const Vector3& a, const Vector3& b, float t)
{
    t = Mathf::Clamp01(t);
    float ma = Magnitude(a), mb = Magnitude(b);
    // Vectors this short have no usable direction, so the blend runs along a straight line
    // instead.
    if (ma < 1e-6f || mb < 1e-6f)
        return LerpUnclamped(a, b, t);
    Vector3 na = a / ma, nb = b / mb;
    float dot = std::clamp(Dot(na, nb), -1.0f, 1.0f);
    float theta = std::acos(dot) * t;
    // Removing na's share from nb leaves the part at right angles to na, and the turn happens in
    // the plane of the two. From (1, 0, 0) to (0, 3, 0) at t = 0.5, theta is 45 degrees and the
    // length 2, giving about (1.41, 1.41, 0).
    Vector3 relative = Normalized(nb - na * dot);
    if (Magnitude(relative) < 1e-6f)
    {
        // Opposite or equal directions: pick any perpendicular axis.
        Vector3 axis = std::abs(na.x) < 0.9f ? Vector3{1, 0, 0} : Vector3{0, 1, 0};
        // The axis must not be nearly parallel to na, or this cross product would vanish. Equal
        // directions then need only their length blended, while opposite ones go on to turn
        // through theta.
        relative = Normalized(Cross(na, axis));
        if (dot > 0.0f)
            return na * Mathf::LerpUnclamped(ma, mb, t);
    }
    Vector3 direction = na * std::cos(theta) + relative * std::sin(theta);
    return direction * Mathf::LerpUnclamped(ma, mb, t);
}

Vector3 Vec::MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta)
{
    Vector3 diff = target - current;
    float dist = Magnitude(diff);
    // The zero check matters for a negative step, which fails the first test and would otherwise
    // divide by zero when already at the target.
    if (dist <= maxDistanceDelta || dist == 0.0f)
        return target;
    return current + diff / dist * maxDistanceDelta;
}

Vector2 Vec::MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta)
{
    Vector2 diff = target - current;
    float dist = Magnitude(diff);
    if (dist <= maxDistanceDelta || dist == 0.0f)
        return target;
    return current + diff / dist * maxDistanceDelta;
}

Vector3 Vec::RotateTowards(const Vector3& current, const Vector3& target, float maxRadiansDelta,
                           float maxMagnitudeDelta)
{
    float mc = Magnitude(current), mt = Magnitude(target);
    if (mc < 1e-6f || mt < 1e-6f)
        return MoveTowards(current, target, maxMagnitudeDelta);
    Vector3 nc = current / mc, nt = target / mt;
    float angle = std::acos(std::clamp(Dot(nc, nt), -1.0f, 1.0f));
    float magnitude = Mathf::MoveTowards(mc, mt, maxMagnitudeDelta);
    if (angle < 1e-6f)
        return nt * magnitude;
    // The allowed turn becomes a fraction of the whole angle: 30 degrees out of 90 gives t = 1/3.
    // Slerp gets unit vectors, so its result has length 1 and can take the separately stepped
    // magnitude. It also clamps t, so a negative maxRadiansDelta turns nothing.
    float t = std::min(1.0f, maxRadiansDelta / angle);
    return Slerp(nc, nt, t) * magnitude;
}

Vector3 Vec::ClampMagnitude(const Vector3& v, float maxLength)
{
    float sq = SqrMagnitude(v);
    // Comparing squares avoids a root for vectors already short enough; an infinite maxLength,
    // SmoothDamp's default, leaves finite vectors alone.
    if (sq > maxLength * maxLength)
        return v / std::sqrt(sq) * maxLength;
    return v;
}

Vector2 Vec::ClampMagnitude(const Vector2& v, float maxLength)
{
    float sq = SqrMagnitude(v);
    if (sq > maxLength * maxLength)
        return v / std::sqrt(sq) * maxLength;
    return v;
}

Vector3 Vec::Project(const Vector3& v, const Vector3& onNormal)
{
    float sq = SqrMagnitude(onNormal);
    if (sq < 1e-12f)
        return Vector3{0.0f};
    // Dividing by the squared length means onNormal need not be normalised: (3, 4, 0) onto (2, 0,
    // 0) is 6 / 4 of it, or (3, 0, 0).
    return onNormal * (Dot(v, onNormal) / sq);
}

Vector3 Vec::ProjectOnPlane(const Vector3& v, const Vector3& planeNormal)
{
    // A near-zero normal projects to zero, so v comes back unchanged.
    return v - Project(v, planeNormal);
}
Vector3 Vec::Scale(const Vector3& a, const Vector3& b)
{
    return a * b;
}

float Vec::Angle(const Vector3& from, const Vector3& to)
{
    float denominator = std::sqrt(SqrMagnitude(from) * SqrMagnitude(to));
    if (denominator < 1e-15f)
        return 0.0f;
    // Rounding can push the quotient just past 1, where acos would return NaN.
    float dot = std::clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(dot) * Mathf::Rad2Deg;
}

float Vec::Angle(const Vector2& from, const Vector2& to)
{
    return Angle(Vector3{from.x, from.y, 0.0f}, Vector3{to.x, to.y, 0.0f});
}

float Vec::SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis)
{
    float angle = Angle(from, to);
    return Dot(axis, Cross(from, to)) < 0.0f ? -angle : angle;
}

float Vec::SignedAngle(const Vector2& from, const Vector2& to)
{
    float angle = Angle(from, to);
    // Positive from +X toward +Y: (1, 0) to (0, 1) gives 90.
    return (from.x * to.y - from.y * to.x) < 0.0f ? -angle : angle;
}

Vector3 Vec::SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity, float smoothTime,
                        float deltaTime, float maxSpeed)
{
    if (deltaTime <= 0.0f)
        return current;
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    Vector3 change = current - target;
    const Vector3 originalTo = target;
    const float maxChange = maxSpeed * smoothTime;
    // Shortens the vector as a whole, not axis by axis, so the speed cap keeps the direction.
    change = ClampMagnitude(change, maxChange);
    Vector3 goal = current - change;
    Vector3 temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * exp;
    Vector3 output = goal + (change + temp) * exp;
    // A positive dot product means output has passed the target as seen from current; it then
    // snaps to the target and the velocity becomes zero.
    if (Dot(originalTo - current, output - originalTo) > 0.0f)
    {
        output = originalTo;
        velocity = (output - originalTo) / deltaTime;
    }
    return output;
}

Vector2 Vec::SmoothDamp(const Vector2& current, const Vector2& target, Vector2& velocity, float smoothTime,
                        float deltaTime, float maxSpeed)
{
    Vector3 v{velocity.x, velocity.y, 0.0f};
    Vector3 r = SmoothDamp(Vector3{current.x, current.y, 0.0f}, Vector3{target.x, target.y, 0.0f}, v, smoothTime,
                           deltaTime, maxSpeed);
    velocity = {v.x, v.y};
    return {r.x, r.y};
}

} // namespace engine
