/*
 * Fills a 2D outline with triangles and gathers them into vertex and index lists. Triangulate cuts
 * corners off a working copy, with IsEar deciding on each candidate through the inside test and
 * the segment intersection test. The AddTo methods then fix each triangle's winding and merge
 * equal corners. The class keeps no state; results go out through return values and the caller's
 * lists.
 */
#include "game/level/Splines/Triangulator.h"

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace Quorvane::Splines
{

using engine::Vector2;
using engine::Vector3;

// A path of n points gives n - 2 triangles. The square (0,0), (0,1), (1,1), (1,0) first loses the
// ear (0,0), (0,1), (1,0); the three points left are rotated twice before they pass as (1,0),
// (0,1), (1,1).
std::optional<std::vector<Triangulator::Triangle>> Triangulator::Triangulate(const std::vector<Vector2>& pathSource,
                                                                             int subsequentCalls)
{
    if (pathSource.size() < 3)
    {
        engine::Log::Warning("Cannot triangulate path with less than 3 vertices. Path has " +
                             std::to_string(pathSource.size()) + " vertices.");
        return std::nullopt;
    }
    // One working copy and a loop: cutting an ear starts the rest afresh, a rejected candidate rotates the path,
    // so a long outline or a stubborn one costs no stack.
    std::vector<Vector2> path = pathSource;
    std::vector<Triangle> result;
    // The size check above keeps this unsigned subtraction from wrapping round.
    result.reserve(path.size() - 2);
    int rotations = subsequentCalls;
    while (true)
    {
        if (IsEar(path))
        {
            result.push_back(Triangle{path.front(), path[1], path.back()});
            path.erase(path.begin());
            if (path.size() < 3)
                return result;
            // The limit is on rotations without progress, so each ear cut earns the shorter path a
            // full new round.
            rotations = 0;
            continue;
        }
        if (static_cast<int>(path.size()) < rotations)
        {
            engine::Log::Error("Cannot triangulate path. Rotated too many times subsequently with no improvements.");
            return std::nullopt;
        }
        RotatePathClockwise(path);
        ++rotations;
    }
}

// Tests the first point of the path, which must have at least 3. Both tests are needed: a diagonal
// spanning a notch may cross no edge yet lie outside, and one whose middle is inside may still cut
// through an edge elsewhere.
bool Triangulator::IsEar(const std::vector<Vector2>& path)
{
    const Segment diagonal{path[1], path.back()};
    if (!IsPointInsidePolygon(path, diagonal.Center()))
        return false;
    const std::size_t n = path.size();
    Vector2 intersection;
    // The modulo brings in the closing edge. Touching ends are not counted because the diagonal
    // shares its own ends with neighbouring edges, which would otherwise reject each candidate.
    for (std::size_t i = 1; i <= n; ++i)
        if (LineSegmentsIntersection(diagonal.a, diagonal.b, path[i - 1], path[i % n], intersection, false))
            return false;
    return true;
}

// From the middle of a unit square the ray meets the right side once, which is odd, so the point
// is inside. A point on the polygon's right bound gives a ray of no length, which counts as
// parallel to each edge: no crossings, so outside.
bool Triangulator::IsPointInsidePolygon(const std::vector<Vector2>& polygon, const Vector2& point)
{
    const engine::Rect bounds = aabbFromPath(polygon);
    const Vector2 rayEnd{bounds.XMax(), point.y};
    const std::size_t n = polygon.size();
    int crossings = 0;
    Vector2 intersection;
    for (std::size_t i = 0; i < n; ++i)
        if (LineSegmentsIntersection(point, rayEnd, polygon[i], polygon[(i + 1) % n], intersection, true))
            ++crossings;
    return crossings % 2 == 1;
}

bool Triangulator::IsPolygonClockwise(const std::vector<Vector2>& polygon)
{
    if (polygon.size() < 3)
        throw std::invalid_argument("Polygon cannot have less than 3 vertices!");
    const std::size_t n = polygon.size();
    float sum = 0.0f;
    for (std::size_t i = 0; i < n; ++i)
    {
        const Vector2& from = polygon[i];
        const Vector2& to = polygon[(i + 1) % n];
        // Adds twice the signed area between the edge and the x axis. For (0,0), (0,1), (1,1) the
        // terms are 0, 2 and -1; the sum 1 means clockwise with y pointing up.
        sum += (to.x - from.x) * (from.y + to.y);
    }
    return sum >= 0.0f;
}

bool Triangulator::IsTriangleClockwise(const Triangle& tri)
{
    return IsPolygonClockwise({tri.a, tri.b, tri.c});
}

Triangulator::Triangle Triangulator::CertifyWindingOrder(Triangle tri, bool clockwise)
{
    if (IsTriangleClockwise(tri) != clockwise)
        std::swap(tri.b, tri.c);
    return tri;
}

void Triangulator::CertifyWindingOrder(std::vector<Triangle>& tris, bool clockwise)
{
    for (Triangle& tri : tris)
        tri = CertifyWindingOrder(tri, clockwise);
}

// Solves p1 + d t = p3 + e u with cross products; the segments meet when t and u both lie in 0 to
// 1. For (0,0)-(2,2) and (0,2)-(2,0), `den` is -8 and t and u are both 0.5, so they cross at
// (1,1).
bool Triangulator::LineSegmentsIntersection(const Vector2& p1, const Vector2& p2, const Vector2& p3, const Vector2& p4,
                                            Vector2& intersection, bool allowOnLine)
{
    intersection = Vector2{0.0f};
    const Vector2 d = p2 - p1;
    const Vector2 e = p4 - p3;
    const float den = d.x * e.y - d.y * e.x;
    // Parallel directions, or a segment of no length, make `den` zero; leaving here avoids
    // dividing by it.
    if (den == 0.0f)
        return false;
    const float u = (d.y * (p3.x - p1.x) - d.x * (p3.y - p1.y)) / den;
    if (u > 1.0f || u < 0.0f)
        return false;
    const float t = ((p3.x - p1.x) * e.y - (p3.y - p1.y) * e.x) / den;
    if (t < 0.0f || t > 1.0f)
        return false;
    if (!allowOnLine && (u == 1.0f || u == 0.0f || t == 0.0f || t == 1.0f))
        return false;
    intersection = p1 + d * t;
    return true;
}

engine::Rect Triangulator::aabbFromPath(const std::vector<Vector2>& path)
{
    if (path.empty())
        throw std::invalid_argument("Path must have length 1 at least!");
    // Starting from a real point rather than zero keeps the origin out of the bounds when the path
    // lies away from it.
    Vector2 min = path.front();
    Vector2 max = path.front();
    for (const Vector2& point : path)
    {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return engine::Rect(min.x, min.y, max.x - min.x, max.y - min.y);
}

void Triangulator::RotatePathClockwise(std::vector<Vector2>& path)
{
    if (path.empty())
    {
        engine::Log::Warning("Attempting to rotate a path with no vertices.");
        return;
    }
    std::rotate(path.begin(), path.begin() + 1, path.end());
}

bool Triangulator::IsVector3ApproximatelyEqual(const Vector3& a, const Vector3& b)
{
    return engine::Mathf::Approximately(a.x, b.x) && engine::Mathf::Approximately(a.y, b.y) &&
           engine::Mathf::Approximately(a.z, b.z);
}

// Merging keeps shared corners single: the square cut above ends with 4 vertices and the indices
// 0, 1, 2, 2, 1, 3. The search walks the whole list for a new vertex, so the cost grows with the
// square of the vertex count.
void Triangulator::AddVertexToMesh(std::vector<Vector3>& vertices, std::vector<int>& indices, const Vector3& vertex)
{
    for (std::size_t i = 0; i < vertices.size(); ++i)
        if (IsVector3ApproximatelyEqual(vertices[i], vertex))
        {
            indices.push_back(static_cast<int>(i));
            return;
        }
    vertices.push_back(vertex);
    indices.push_back(static_cast<int>(vertices.size()) - 1);
}

// The winding is settled before any corner is added, because the order of the three calls becomes
// the order of the indices.
void Triangulator::AddTriangleToMesh(std::vector<Vector3>& vertices, std::vector<int>& indices, const Triangle& tri,
                                     float z, bool clockwise)
{
    const Triangle ordered = CertifyWindingOrder(tri, clockwise);
    AddVertexToMesh(vertices, indices, Vector3{ordered.a.x, ordered.a.y, z});
    AddVertexToMesh(vertices, indices, Vector3{ordered.b.x, ordered.b.y, z});
    AddVertexToMesh(vertices, indices, Vector3{ordered.c.x, ordered.c.y, z});
}

// Appends without clearing, so lists that already hold vertices are extended and their vertices
// can be reused.
void Triangulator::AddTrianglesToMesh(std::vector<Vector3>& vertices, std::vector<int>& indices,
                                      const std::vector<Triangle>& tris, float z, bool clockwise)
{
    for (const Triangle& tri : tris)
        AddTriangleToMesh(vertices, indices, tri, z, clockwise);
}

} // namespace Quorvane::Splines
