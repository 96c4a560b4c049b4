/*
 * Holds mesh geometry as parallel arrays and generates the built-in shapes. The setters copy their
 * input and mark the mesh changed; positions must come before triangles, because the indices are
 * checked against the vertex count. CreatePrimitive collects a shape in a local Builder, which
 * corrects the winding from the vertex normals, and then hands the arrays to a new mesh through
 * the same public setters. A mesh loaded from content keeps only the kind of primitive and
 * rebuilds its geometry in OnLoaded.
 */
#include "engine/render/Mesh.h"

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vec.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace engine
{

void Mesh::Clear()
{
    _vertices.clear();
    _normals.clear();
    _uvs.clear();
    _colors.clear();
    _triangles.clear();
    // The bounds are derived from the positions, so they are reset together with them.
    _bounds = Bounds{};
    MarkChanged();
}

void Mesh::SetVertices(std::span<const Vector3> vertices)
{
    _vertices.assign(vertices.begin(), vertices.end());
    // Recomputed here so that GetBounds matches the new positions without a further call.
    RecalculateBounds();
    MarkChanged();
}

void Mesh::SetNormals(std::span<const Vector3> normals)
{
    _normals.assign(normals.begin(), normals.end());
    MarkChanged();
}

void Mesh::SetUVs(std::span<const Vector2> uvs)
{
    _uvs.assign(uvs.begin(), uvs.end());
    MarkChanged();
}

void Mesh::SetColors(std::span<const Color> colors)
{
    _colors.assign(colors.begin(), colors.end());
    MarkChanged();
}

void Mesh::SetTriangles(std::span<const int> triangles)
{
    // Both checks run before the assignment, so a throw leaves the previous triangle list in
    // place.
    if (triangles.size() % 3 != 0)
    {
        std::string message = "Mesh '" + Name() + "': the triangle list's length " + std::to_string(triangles.size()) +
                              " is not a multiple of 3";
        Log::Error(message);
        throw std::invalid_argument(message);
    }
    // With 24 vertices the valid indices are 0 to 23. An empty list passes both checks and simply
    // removes the triangles.
    for (int index : triangles)
        if (index < 0 || index >= VertexCount())
        {
            std::string message = "Mesh '" + Name() + "': triangle index " + std::to_string(index) +
                                  " is outside its " + std::to_string(VertexCount()) + " vertices";
            Log::Error(message);
            throw std::out_of_range(message);
        }
    _triangles.assign(triangles.begin(), triangles.end());
    MarkChanged();
}

void Mesh::RecalculateNormals()
{
    // Starts from zero because the loop below adds up the face normals of the triangles that share
    // a vertex.
    _normals.assign(_vertices.size(), Vector3{0.0f});
    // Written as i + 2 < size rather than i < size - 2, which would wrap around for an empty list
    // as the size is unsigned.
    for (std::size_t i = 0; i + 2 < _triangles.size(); i += 3)
    {
        const auto a = static_cast<std::size_t>(_triangles[i]);
        const auto b = static_cast<std::size_t>(_triangles[i + 1]);
        const auto c = static_cast<std::size_t>(_triangles[i + 2]);
        // Clockwise from the front: (b - a) x (c - a) points out of the front face.
        const Vector3 n = Vec::Cross(_vertices[b] - _vertices[a], _vertices[c] - _vertices[a]);
        // The cross product is not normalized before it is added. Its length is twice the
        // triangle's area, so larger triangles pull the shared normal further their way.
        _normals[a] += n;
        _normals[b] += n;
        _normals[c] += n;
    }
    for (Vector3& n : _normals)
        n = Vec::Normalized(n);
    MarkChanged();
}

void Mesh::RecalculateBounds()
{
    if (_vertices.empty())
    {
        _bounds = Bounds{};
        return;
    }
    // Starting from the first vertex instead of zero keeps the origin out of the box when the mesh
    // lies away from it.
    Vector3 min = _vertices[0], max = _vertices[0];
    for (const Vector3& v : _vertices)
    {
        min = glm::min(min, v);
        max = glm::max(max, v);
    }
    _bounds.SetMinMax(min, max);
}

namespace
{
// Collects positions, normals and uvs in step, one of each per vertex, so that a single index
// addresses all three. Several parts can be added one after another, as the cylinder does with its
// wall and caps.
struct Builder
{
    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
    std::vector<Vector2> uvs;
    std::vector<int> triangles;

    int Add(const Vector3& p, const Vector3& n, const Vector2& uv)
    {
        positions.push_back(p);
        normals.push_back(n);
        uvs.push_back(uv);
        return static_cast<int>(positions.size()) - 1;
    }

    // Keeps every triangle wound clockwise seen from the side its vertex normals point to.
    void Triangle(int a, int b, int c)
    {
        const auto ia = static_cast<std::size_t>(a), ib = static_cast<std::size_t>(b), ic = static_cast<std::size_t>(c);
        // Worked case: a (-0.5, -0.5, 0), b (-0.5, 0.5, 0), c (0.5, 0.5, 0) give edges (0, 1, 0)
        // and (1, 1, 0), whose cross product is (0, 0, -1). With vertex normals of (0, 0, -1) the
        // dot product is positive and the order stays.
        const Vector3 face = Vec::Cross(positions[ib] - positions[ia], positions[ic] - positions[ia]);
        const Vector3 normal = normals[ia] + normals[ib] + normals[ic];
        // A negative dot product means the triangle faces against its normals; exchanging two
        // corners reverses the winding. Callers may therefore pass corners in either order, but
        // the normals must be right.
        if (Vec::Dot(face, normal) < 0.0f)
            std::swap(b, c);
        triangles.insert(triangles.end(), {a, b, c});
    }

    // A face of a box or a quad: centre, half extents along the face's right (u) and up (v).
    void Face(const Vector3& centre, const Vector3& u, const Vector3& v, const Vector3& normal)
    {
        // Four vertices of its own for the face, so neighbouring box faces keep separate normals
        // and the edges stay sharp. The uv origin is the corner at -u -v.
        const int bl = Add(centre - u - v, normal, {0, 0});
        const int tl = Add(centre - u + v, normal, {0, 1});
        const int tr = Add(centre + u + v, normal, {1, 1});
        const int br = Add(centre + u - v, normal, {1, 0});
        Triangle(bl, tl, tr);
        Triangle(bl, tr, br);
    }

    // Rings around Y from `bottom` to `top`; each ring's radius and height come from the profile.
    template <class Profile> void Revolve(int segments, int rings, Profile profile)
    {
        // Vertices added earlier shift the numbering, so the ring indices below are counted from
        // here.
        const int first = static_cast<int>(positions.size());
        for (int r = 0; r <= rings; ++r)
        {
            const float t = static_cast<float>(r) / static_cast<float>(rings);
            Vector3 shape, normal;
            profile(t, shape, normal); // shape.x: radius, shape.y: height; normal.x radial, normal.y up
            // Runs to `segments` inclusive: the last vertex repeats the place of the first but has
            // u = 1 instead of 0, so the texture does not run backwards across the seam. 24
            // segments give 25 vertices a ring.
            for (int s = 0; s <= segments; ++s)
            {
                const float a = static_cast<float>(s) / static_cast<float>(segments) * 2.0f * Mathf::PI;
                const float c = std::cos(a), sn = std::sin(a);
                Add(Vector3{c * shape.x, shape.y, sn * shape.x},
                    Vec::Normalized(Vector3{c * normal.x, normal.y, sn * normal.x}),
                    Vector2{static_cast<float>(s) / static_cast<float>(segments), t});
            }
        }
        const int stride = segments + 1;
        for (int r = 0; r < rings; ++r)
            for (int s = 0; s < segments; ++s)
            {
                // a and b are neighbours on ring r, c and d the same two on the next ring. With
                // first 0, stride 25, r 1 and s 2 they are 27, 28, 52 and 53.
                const int a = first + r * stride + s, b = a + 1, c = a + stride, d = c + 1;
                // A cell whose two rings coincide is left out. Within a cell, the triangle resting
                // on a ring edge of zero length is left out, since it would have no area.
                if (positions[static_cast<std::size_t>(a)] != positions[static_cast<std::size_t>(c)] ||
                    positions[static_cast<std::size_t>(b)] != positions[static_cast<std::size_t>(d)])
                {
                    if (positions[static_cast<std::size_t>(a)] != positions[static_cast<std::size_t>(b)])
                        Triangle(a, c, b);
                    if (positions[static_cast<std::size_t>(c)] != positions[static_cast<std::size_t>(d)])
                        Triangle(b, c, d);
                }
            }
    }

    void Disc(float y, float radius, int segments, float up)
    {
        const Vector3 n{0.0f, up, 0.0f};
        // The disc has its own centre and rim instead of sharing the wall's vertices, because its
        // normals point along Y while the wall's point outwards.
        const int centre = Add(Vector3{0.0f, y, 0.0f}, n, {0.5f, 0.5f});
        const int first = static_cast<int>(positions.size());
        for (int s = 0; s <= segments; ++s)
        {
            const float a = static_cast<float>(s) / static_cast<float>(segments) * 2.0f * Mathf::PI;
            Add(Vector3{std::cos(a) * radius, y, std::sin(a) * radius}, n,
                Vector2{0.5f + std::cos(a) * 0.5f, 0.5f + std::sin(a) * 0.5f});
        }
        // A fan around the centre. The same order serves top and bottom, as Triangle turns it to
        // suit the sign of `up`.
        for (int s = 0; s < segments; ++s)
            Triangle(centre, first + s, first + s + 1);
    }
};
} // namespace

std::unique_ptr<Mesh> Mesh::CreatePrimitive(PrimitiveType type)
{
    Builder b;
    std::string name;
    constexpr int segments = 24;
    // A value outside the enumerators matches no case and gives an unnamed mesh without vertices.
    switch (type)
    {
    case PrimitiveType::Cube:
        name = "Cube";
        // Six faces of four vertices make 24 vertices and 12 triangles. The u direction differs
        // from face to face so that the texture's right side is on the right seen from outside.
        b.Face({0, 0, -0.5f}, {0.5f, 0, 0}, {0, 0.5f, 0}, {0, 0, -1});
        b.Face({0, 0, 0.5f}, {-0.5f, 0, 0}, {0, 0.5f, 0}, {0, 0, 1});
        b.Face({0.5f, 0, 0}, {0, 0, 0.5f}, {0, 0.5f, 0}, {1, 0, 0});
        b.Face({-0.5f, 0, 0}, {0, 0, -0.5f}, {0, 0.5f, 0}, {-1, 0, 0});
        b.Face({0, 0.5f, 0}, {0.5f, 0, 0}, {0, 0, 0.5f}, {0, 1, 0});
        b.Face({0, -0.5f, 0}, {0.5f, 0, 0}, {0, 0, -0.5f}, {0, -1, 0});
        break;
    case PrimitiveType::Quad:
        name = "Quad";
        b.Face({0, 0, 0}, {0.5f, 0, 0}, {0, 0.5f, 0}, {0, 0, -1});
        break;
    case PrimitiveType::Plane:
    {
        name = "Plane";
        constexpr int cells = 10;
        // 11 x 11 shared vertices for 10 x 10 cells, running from -5 to 5 on X and Z.
        for (int z = 0; z <= cells; ++z)
            for (int x = 0; x <= cells; ++x)
                b.Add(Vector3{static_cast<float>(x) - 5.0f, 0.0f, static_cast<float>(z) - 5.0f}, Vec3::Up,
                      Vector2{static_cast<float>(x) / cells, static_cast<float>(z) / cells});
        for (int z = 0; z < cells; ++z)
            for (int x = 0; x < cells; ++x)
            {
                // Rows are 11 vertices long: the cell at x 2, z 1 starts at 13, and its other
                // corners are 24, 25 and 14.
                const int a = z * (cells + 1) + x;
                b.Triangle(a, a + cells + 1, a + cells + 2);
                b.Triangle(a, a + cells + 2, a + 1);
            }
        break;
    }
    case PrimitiveType::Sphere:
        name = "Sphere";
        b.Revolve(segments, 16,
                  [](float t, Vector3& shape, Vector3& normal)
                  {
                      // Latitude from -90 to 90 degrees. At t = 0.5 phi is 0, which gives the
                      // equator with radius 0.5 and height 0.
                      const float phi = (t - 0.5f) * Mathf::PI;
                      shape = Vector3{std::cos(phi) * 0.5f, std::sin(phi) * 0.5f, 0.0f};
                      normal = Vector3{std::cos(phi), std::sin(phi), 0.0f};
                  });
        break;
    case PrimitiveType::Cylinder:
        name = "Cylinder";
        b.Revolve(segments, 1,
                  [](float t, Vector3& shape, Vector3& normal)
                  {
                      // With one ring step t is just 0 and 1, giving heights -1 and 1. The wall is
                      // open at both ends, so two discs close it.
                      shape = Vector3{0.5f, t * 2.0f - 1.0f, 0.0f};
                      normal = Vector3{1.0f, 0.0f, 0.0f};
                  });
        b.Disc(1.0f, 0.5f, segments, 1.0f);
        b.Disc(-1.0f, 0.5f, segments, -1.0f);
        break;
    case PrimitiveType::Capsule:
        name = "Capsule";
        // Two hemispheres joined by the straight part: rings 0..8 the bottom cap, 9..17 the top one.
        b.Revolve(segments, 17,
                  [](float t, Vector3& shape, Vector3& normal)
                  {
                      // Recovers the whole ring number from t; rounding absorbs the float error of
                      // the division by 17.
                      const int ring = static_cast<int>(std::lround(t * 17.0f));
                      const bool top = ring > 8;
                      const float local = top ? static_cast<float>(ring - 9) / 8.0f : static_cast<float>(ring) / 8.0f;
                      const float phi = top ? local * 0.5f * Mathf::PI : (local - 1.0f) * 0.5f * Mathf::PI;
                      // Ring 8 and ring 9 both have phi 0 and radius 0.5, but lie at heights -0.5
                      // and 0.5. The strip between them is the straight part.
                      shape = Vector3{std::cos(phi) * 0.5f, std::sin(phi) * 0.5f + (top ? 0.5f : -0.5f), 0.0f};
                      normal = Vector3{std::cos(phi), std::sin(phi), 0.0f};
                  });
        break;
    }
    auto mesh = std::make_unique<Mesh>(name);
    // Positions go first: SetTriangles would throw for the indices while the mesh has no vertices.
    mesh->SetVertices(b.positions);
    mesh->SetNormals(b.normals);
    mesh->SetUVs(b.uvs);
    mesh->SetTriangles(b.triangles);
    return mesh;
}

void Mesh::Reflect(FieldVisitor& v)
{
    Asset::Reflect(v);
    // Only the kind of shape is visited, not the vertex data, which OnLoaded generates from it.
    v("_primitive", _primitive);
}

void Mesh::OnLoaded()
{
    const std::unique_ptr<Mesh> shape = CreatePrimitive(_primitive);
    // Clear also drops colours, which the setters below would not replace.
    Clear();
    SetVertices(shape->Vertices());
    SetNormals(shape->Normals());
    SetUVs(shape->UVs());
    SetTriangles(shape->Triangles());
}

} // namespace engine
