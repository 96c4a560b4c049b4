/*
 * Builds a flat plate with an optional skirt from the outline of one spline. SamplePoints reduces
 * the spline to 2D points in `_points`, Triangulator fills that outline, and Rebuild lifts the
 * triangles back into 3D before adding the side walls. The outline is replaced before the mesh is
 * known to succeed, so after a rebuild that stops early Points() shows the new outline while the
 * old mesh stays.
 */
#include "game/level/Splines/SplinePedestal.h"

#include "engine/core/GameObject.h"
#include "engine/render/Mesh.h"
#include "engine/serialize/FieldType.h"
#include "engine/splines/SplineContainer.h"
#include "game/level/Splines/Triangulator.h"

#include <algorithm>
#include <cmath>

namespace Quorvane::Splines
{

void SplinePedestal::Rebuild()
{
    const engine::SplineContainer& container = RequireContainer("SplinePedestal");
    RequireMeshFilter("SplinePedestal");
    // The distance divides the spline's length in SamplePoints, so it is checked before sampling.
    RequireAtLeast("SplinePedestal", "_distanceBetweenPoints", _distanceBetweenPoints, MIN_AVIABLE_DISTANCE);
    SamplePoints(container);
    // Fewer than 3 points enclose no area; returning here also spares the triangulator's warning.
    if (_points.size() < 3)
        return;
    const std::optional<std::vector<Triangulator::Triangle>> triangles = Triangulator::Triangulate(_points);
    if (!triangles)
        return;

    std::vector<engine::Vector3> vertices;
    std::vector<int> indices;
    Triangulator::AddTrianglesToMesh(vertices, indices, *triangles, 0.0f, true);
    // The triangulator works in (x, y), and its y is the container's z. This has to run before the
    // skirt is added, since it would flatten the skirt's lower edge as well.
    for (engine::Vector3& vertex : vertices)
        vertex = engine::Vector3{vertex.x, 0.0f, vertex.y};

    if (std::abs(_pedestalHeight) > MIN_AVIABLE_HEIGHT)
    {
        const engine::Vector3 down{0.0f, _pedestalHeight, 0.0f};
        // Adds one wall quad with four vertices of its own, so the skirt shares none with the
        // plate's rim.
        auto addSide = [&](const engine::Vector2& from, const engine::Vector2& to)
        {
            const engine::Vector3 start{from.x, 0.0f, from.y};
            const engine::Vector3 target{to.x, 0.0f, to.y};
            const int n = static_cast<int>(vertices.size());
            vertices.insert(vertices.end(), {start - down, start, target, target - down});
            indices.insert(indices.end(), {n, n + 1, n + 2, n, n + 2, n + 3});
        };
        for (std::size_t i = 0; i + 1 < _points.size(); ++i)
            addSide(_points[i + 1], _points[i]);
        // The wall between the last point and the first. Like the loop, it goes from the later
        // point to the earlier one, so it winds the same way as the others.
        addSide(_points.front(), _points.back());
    }

    auto mesh = std::make_unique<engine::Mesh>("Spline Pedestal " + GetGameObject().Name());
    mesh->SetVertices(vertices);
    mesh->SetTriangles(indices);
    mesh->RecalculateBounds();
    mesh->RecalculateNormals();
    ApplyMesh(std::move(mesh));
}

// Rounds the number of points down and spreads them evenly, so the real spacing is at least
// `_distanceBetweenPoints`. A length of 10.5 at distance 1 gives 10 points about 1.05 apart, at t
// = 0, 0.1 and so on to 0.9. A length shorter than the distance gives none.
void SplinePedestal::SamplePoints(const engine::SplineContainer& container)
{
    _points.clear();
    if (container.SplineCount() == 0)
        return;
    const float length = container.CalculateLength(0);
    const int count = static_cast<int>(std::floor(length / _distanceBetweenPoints));
    _points.reserve(static_cast<std::size_t>(std::max(count, 0)));
    // The end (t = 1) is left out: the outline closes from its last point back to the first.
    for (int i = 0; i < count; ++i)
    {
        const float t = std::clamp(length / static_cast<float>(count) * static_cast<float>(i) / length, 0.0f, 1.0f);
        const engine::Vector3 point = SplineSampler::SampleSplinePoint(container, t);
        _points.emplace_back(point.x, point.z);
    }
}

void SplinePedestal::Reflect(engine::FieldVisitor& visitor)
{
    SplineMesh::Reflect(visitor);
    visitor("_distanceBetweenPoints", _distanceBetweenPoints);
    visitor("_pedestalHeight", _pedestalHeight);
}

} // namespace Quorvane::Splines
