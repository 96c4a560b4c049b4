#pragma once

#include "engine/math/Vector.h"

namespace engine
{

struct BezierKnot;

// One cubic Bézier segment by its four control points, evaluated at its own parameter u in [0, 1] (not
// proportional to length; Spline maps length fractions onto it).
struct BezierCurve
{
    Vector3 p0{0.0f};
    Vector3 p1{0.0f};
    Vector3 p2{0.0f};
    Vector3 p3{0.0f};

    // The segment from knot a to knot b.
    static BezierCurve FromKnots(const BezierKnot& a, const BezierKnot& b);

    Vector3 Position(float u) const;
    // dPosition/du: its direction is the direction of travel, its length the curve's speed in u.
    Vector3 Derivative(float u) const;
    // The same curve under an affine transform (a Bézier maps to the Bézier of its mapped control points).
    BezierCurve Transformed(const Matrix4x4& matrix) const;
    // The length of the polyline through `segments` + 1 evenly spaced parameters.
    float ApproximateLength(int segments) const;
};

} // namespace engine
