#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vector.h"

#include <optional>
#include <vector>

namespace Quorvane::Splines
{

// Polygon triangulation by ear clipping and the assembly of its triangles into mesh lists. A polygon is an
// ordered list of 2D points, closed implicitly (the last point joins the first).
class Triangulator
{
public:
    struct Triangle
    {
        engine::Vector2 a{0.0f};
        engine::Vector2 b{0.0f};
        engine::Vector2 c{0.0f};
    };

    struct Segment
    {
        engine::Vector2 a{0.0f};
        engine::Vector2 b{0.0f};
        engine::Vector2 Center() const { return (a + b) * 0.5f; }
    };

    // Cuts the first point of the path as an ear whenever the diagonal between its neighbours lies inside the
    // polygon and crosses no edge, else rotates the path by one and tries again; after more rotations in a row
    // than the path has points it gives up with an error. Under 3 points it warns and gives nothing. The
    // triangles keep the path's orientation. Callers pass 0 for `subsequentCalls` (rotations already tried).
    static std::optional<std::vector<Triangle>> Triangulate(const std::vector<engine::Vector2>& pathSource,
                                                            int subsequentCalls = 0);

    // Even-odd rule along a ray to the polygon's right edge; a ray through a vertex counts both its edges.
    static bool IsPointInsidePolygon(const std::vector<engine::Vector2>& polygon, const engine::Vector2& point);
    // Clockwise when the shoelace sum is at least 0, so a degenerate polygon counts as clockwise. Throws
    // std::invalid_argument under 3 points.
    static bool IsPolygonClockwise(const std::vector<engine::Vector2>& polygon);
    static bool IsTriangleClockwise(const Triangle& tri);
    // The triangle with b and c swapped when its orientation is not the one asked for.
    static Triangle CertifyWindingOrder(Triangle tri, bool clockwise);
    static void CertifyWindingOrder(std::vector<Triangle>& tris, bool clockwise);
    // Whether segment p1-p2 crosses segment p3-p4; parallel and collinear segments never do. Without
    // `allowOnLine` touching at an end of either segment does not count. `intersection` is zero unless true.
    static bool LineSegmentsIntersection(const engine::Vector2& p1, const engine::Vector2& p2,
                                         const engine::Vector2& p3, const engine::Vector2& p4,
                                         engine::Vector2& intersection, bool allowOnLine);
    // The bounding rectangle; throws std::invalid_argument for an empty path.
    static engine::Rect aabbFromPath(const std::vector<engine::Vector2>& path);
    // Moves the first point to the end; an empty path warns and stays.
    static void RotatePathClockwise(std::vector<engine::Vector2>& path);
    static bool IsVector3ApproximatelyEqual(const engine::Vector3& a, const engine::Vector3& b);

    // Appends the index of an approximately equal vertex already in the list (searched from the start), or
    // appends the vertex and its new index.
    static void AddVertexToMesh(std::vector<engine::Vector3>& vertices, std::vector<int>& indices,
                                const engine::Vector3& vertex);
    // The triangle ordered as asked, its corners added at height `z` in the order a, b, c.
    static void AddTriangleToMesh(std::vector<engine::Vector3>& vertices, std::vector<int>& indices,
                                  const Triangle& tri, float z, bool clockwise);
    static void AddTrianglesToMesh(std::vector<engine::Vector3>& vertices, std::vector<int>& indices,
                                   const std::vector<Triangle>& tris, float z, bool clockwise);

private:
    static bool IsEar(const std::vector<engine::Vector2>& path);
};

} // namespace Quorvane::Splines
