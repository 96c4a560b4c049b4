#pragma once

#include "engine/math/Vector.h"

#include <span>
#include <vector>

namespace engine
{

// Polyline helpers.
struct LineUtility
{
    // Simplifies a polyline by the Ramer–Douglas–Peucker rule: the first and last points always stay; between
    // two kept points, the point farthest from the segment joining them stays when it lies more than
    // `tolerance` from it [Units: the points' own; a negative tolerance reads as 0], and the rule repeats on
    // both halves. Points within the tolerance are dropped, so collinear points reduce to their ends. Fewer
    // than three points are copied as they are. `simplified` is cleared first; it must not alias `points`.
    // Allocates only to grow its own working buffers and `simplified`.
    static void Simplify(std::span<const Vector3> points, float tolerance, std::vector<Vector3>& simplified);
};

} // namespace engine
