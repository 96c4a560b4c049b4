#pragma once

#include "engine/math/Vector.h"

namespace engine
{

class FieldVisitor;

// One knot of a cubic Bézier spline, in the spline's space. The tangents are offsets from the position to
// the control points on either side: `tangentOut` toward the next knot, `tangentIn` toward the previous one
// (a smooth knot has tangentIn = -tangentOut). Zero tangents make straight segments. The rotation only
// orients the knot: its up (the rotation's +Y) is the spline's up there. Content writes it as Euler degrees.
struct BezierKnot
{
    Vector3 position{0.0f};
    Vector3 tangentIn{0.0f};
    Vector3 tangentOut{0.0f};
    Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};

    void Reflect(FieldVisitor& v);
};

} // namespace engine
