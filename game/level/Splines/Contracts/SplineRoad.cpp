/*
 * Turns the splines of a container into one road mesh, in two passes over shared sample arrays.
 * Rebuild checks the setup first, then GetSplineVerts fills `m_vertsP1`, `m_vertsP2` and
 * `m_normals`, and BuildMesh reads them back to lay rows of quads between neighbouring samples.
 * Both passes rely on the same layout: `resolution` + 1 entries a spline, one spline after
 * another. The finished mesh goes to the base class through ApplyMesh.
 */
#include "game/level/Splines/Contracts/SplineRoad.h"

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/render/Mesh.h"
#include "engine/serialize/FieldType.h"
#include "engine/splines/SplineContainer.h"

#include <algorithm>
#include <string>

namespace Quorvane::Splines
{

// The checks come before any change, so a configuration error leaves the samples, the applied mesh
// and the count as they were.
void SplineRoad::Rebuild()
{
    const engine::SplineContainer& container = RequireContainer("SplineRoad");
    // Called for its check alone; the filter it returns is not needed here.
    RequireMeshFilter("SplineRoad");
    // `resolution` is a divisor in GetSplineVerts, so it has to be checked before sampling.
    RequireAtLeast("SplineRoad", "resolution", static_cast<float>(resolution), 5.0f);
    RequireAtLeast("SplineRoad", "_heightResoliton", static_cast<float>(_heightResoliton), 0.0f);
    RequireAtLeast("SplineRoad", "_uvScaler", _uvScaler, 0.01f);
    RequireAtLeast("SplineRoad", "_raiseDistance", _raiseDistance, 0.0f);
    RequireAtLeast("SplineRoad", "_fadeDistance", _fadeDistance, 0.0f);
    GetSplineVerts(container);
    BuildMesh(container);
    // Counted last, so a rebuild that throws does not add to it.
    ++_rebuildsCount;
}

// Replaces the samples of the last rebuild. The three arrays grow together, so one index names
// both edges and the up of the same cross-section.
void SplineRoad::GetSplineVerts(const engine::SplineContainer& container)
{
    m_vertsP1.clear();
    m_vertsP2.clear();
    m_normals.clear();
    const float step = 1.0f / static_cast<float>(resolution);
    engine::Vector3 p1, p2, normal;
    for (int s = 0; s < container.SplineCount(); ++s)
    {
        // `resolution` samples from the start, then the end itself.
        for (int i = 0; i <= resolution; ++i)
        {
            // The last sample uses exactly 1 rather than `step` times `resolution`, which could
            // round to just beside the end.
            const float t = i < resolution ? step * static_cast<float>(i) : 1.0f;
            SplineSampler::SampleSplineWidth(container, s, t, m_width, p1, p2, normal);
            m_vertsP1.push_back(p1);
            m_vertsP2.push_back(p2);
            m_normals.push_back(normal);
        }
    }
}

// Adds up the chords along the P1 edge, not the centre line. BuildMesh measures `passed` along the
// same edge in the same order, so at the last sample `passed` meets this total and the fade ends
// at 0.
float SplineRoad::GetSplineLenght(int splineOffset) const
{
    float length = 0.0f;
    for (int i = 1; i <= resolution; ++i)
        length += glm::distance(m_vertsP1[static_cast<std::size_t>(splineOffset + i - 1)],
                                m_vertsP1[static_cast<std::size_t>(splineOffset + i)]);
    return length;
}

// Gives the crown's share of its full height at a distance along the road. With both distances 3
// and a total of 20, 1.5 evaluates the raise curve at 0.5, 10 gives 1, and 18.5 evaluates the fade
// curve at 0.5. Where the two zones overlap on a short road, the raise wins.
float SplineRoad::GetHeightOverDistanceScaler(float passed, float total) const
{
    // A distance of 0 switches its zone off and also keeps the division below from dividing by
    // zero.
    if (_raiseDistance > 0.0f && passed <= _raiseDistance)
        return _raiseCurve.Evaluate(passed / _raiseDistance);
    if (_fadeDistance > 0.0f && passed >= total - _fadeDistance)
        return _fadeCurve.Evaluate((total - passed) / _fadeDistance);
    return 1.0f;
}

// Needs the samples of the same container and `resolution`, so it has to run after GetSplineVerts.
void SplineRoad::BuildMesh(const engine::SplineContainer& container)
{
    std::string name = GetGameObject().Name();
    std::replace(name.begin(), name.end(), ' ', '_');
    auto mesh = std::make_unique<engine::Mesh>(name + "_RoadMesh");

    const int strips = _heightResoliton + 1;
    const int splines = container.SplineCount();
    // Four vertices a quad, not shared with its neighbours. With the defaults, one spline has 10 x
    // 4 quads: 160 vertices and 240 indices.
    const std::size_t vertexCount = static_cast<std::size_t>(splines * resolution * strips * 4);
    std::vector<engine::Vector3> vertices;
    std::vector<int> triangles;
    std::vector<engine::Vector2> uvs;
    vertices.reserve(vertexCount);
    uvs.reserve(vertexCount);
    triangles.reserve(vertexCount / 4 * 6);

    // The count is tested first because a container without splines has no spline 0 to ask.
    const bool closed = splines > 0 && container.IsClosed(0);
    float u = 0.0f;
    for (int s = 0; s < splines; ++s)
    {
        // Steps over the extra end sample of each earlier spline: with `resolution` 10, spline 1
        // starts at 11.
        const int base = s * (resolution + 1);
        const float total = GetSplineLenght(base);
        float passed = 0.0f;
        for (int j = 1; j <= resolution; ++j)
        {
            const auto a = static_cast<std::size_t>(base + j - 1);
            const auto b = static_cast<std::size_t>(base + j);
            const float length = glm::distance(m_vertsP1[a], m_vertsP1[b]);
            const float passedB = passed + length;
            const float scaleA = closed ? 1.0f : GetHeightOverDistanceScaler(passed, total);
            const float scaleB = closed ? 1.0f : GetHeightOverDistanceScaler(passedB, total);
            const float uB = u + length * _uvScaler;
            // A strip's `tB` is computed just as the next strip's `tA`, so their common edge gets
            // the same positions and no gap opens.
            for (int k = 0; k < strips; ++k)
            {
                const float tA = static_cast<float>(k) / static_cast<float>(strips);
                const float tB = static_cast<float>(k + 1) / static_cast<float>(strips);
                const float bumpA = _bumbSpliceCurve.Evaluate(tA) * _maxBumpHeight;
                const float bumpB = _bumbSpliceCurve.Evaluate(tB) * _maxBumpHeight;
                const int n = static_cast<int>(vertices.size());
                // `n` is taken before the four corners are added: n and n + 1 lie on row a, n + 2
                // and n + 3 on row b. Both triangles wind alike, so changing the order of the
                // corners below means changing these indices too.
                triangles.insert(triangles.end(), {n, n + 2, n + 3, n + 3, n + 1, n});
                auto edge = [this](std::size_t sample, float t)
                { return glm::mix(m_vertsP1[sample], m_vertsP2[sample], std::clamp(t, 0.0f, 1.0f)); };
                vertices.push_back(edge(a, tA) + scaleA * bumpA * m_normals[a]);
                vertices.push_back(edge(a, tB) + scaleA * bumpB * m_normals[a]);
                vertices.push_back(edge(b, tA) + scaleB * bumpA * m_normals[b]);
                vertices.push_back(edge(b, tB) + scaleB * bumpB * m_normals[b]);
                uvs.insert(uvs.end(), {{u, tA}, {u, tB}, {uB, tA}, {uB, tB}});
            }
            // `u` carries over into the next spline, while `passed` starts again at 0 for each.
            u = uB;
            passed = passedB;
        }
    }

    mesh->SetVertices(vertices);
    mesh->SetTriangles(triangles);
    mesh->SetUVs(uvs);
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    ApplyMesh(std::move(mesh));
}

// The sample arrays and the rebuild count are left out, being results of Rebuild rather than
// settings.
void SplineRoad::Reflect(engine::FieldVisitor& visitor)
{
    SplineMesh::Reflect(visitor);
    visitor("resolution", resolution);
    visitor("_heightResoliton", _heightResoliton);
    visitor("m_width", m_width);
    visitor("_uvScaler", _uvScaler);
    visitor("_bumbSpliceCurve", _bumbSpliceCurve);
    visitor("_maxBumpHeight", _maxBumpHeight);
    visitor("_raiseDistance", _raiseDistance);
    visitor("_raiseCurve", _raiseCurve);
    visitor("_fadeDistance", _fadeDistance);
    visitor("_fadeCurve", _fadeCurve);
}

} // namespace Quorvane::Splines
