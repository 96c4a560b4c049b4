/*
 * Builds a cubic segment from two knots and evaluates it in Bernstein form; lengths are sums of
 * chords between evaluated points.
 */
#include "engine/splines/BezierCurve.h"

#include "engine/splines/BezierKnot.h"

#include <glm/geometric.hpp>

namespace engine
{

BezierCurve BezierCurve::FromKnots(const BezierKnot& a, const BezierKnot& b)
{
    // Tangents are offsets, so adding the knot positions turns them into absolute control points.
    return BezierCurve{a.position, a.position + a.tangentOut, b.position + b.tangentIn, b.position};
}

Vector3 BezierCurve::Position(float u) const
{
    const float v = 1.0f - u;
    // The weights sum to 1; at u = 0.5 they are 1/8, 3/8, 3/8, 1/8.
    return p0 * (v * v * v) + p1 * (3.0f * v * v * u) + p2 * (3.0f * v * u * u) + p3 * (u * u * u);
}

Vector3 BezierCurve::Derivative(float u) const
{
    const float v = 1.0f - u;
    return (p1 - p0) * (3.0f * v * v) + (p2 - p1) * (6.0f * v * u) + (p3 - p2) * (3.0f * u * u);
}

BezierCurve BezierCurve::Transformed(const Matrix4x4& m) const
{
    // w = 1 makes the matrix's translation apply to the points.
    auto map = [&m](const Vector3& p) { return Vector3(m * Vector4(p, 1.0f)); };
    return BezierCurve{map(p0), map(p1), map(p2), map(p3)};
}

// Returns 0 when `segments` is zero or negative, since the loop never runs.
float BezierCurve::ApproximateLength(int segments) const
{
    float length = 0.0f;
    Vector3 previous = p0;
    for (int i = 1; i <= segments; ++i)
    {
        const Vector3 next = Position(static_cast<float>(i) / static_cast<float>(segments));
        length += glm::length(next - previous);
        previous = next;
    }
    return length;
}

} // namespace engine
