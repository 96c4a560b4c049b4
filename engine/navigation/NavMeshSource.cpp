/*
 * Supplies the navigation build with a box or a triangle mesh, turned into world space by the
 * object's transform. Enabling joins the NavigationWorld, which sets _world; from then on each
 * setter reports the area to rebuild. That area takes in the bounds the mesh was last built with,
 * so that the ground the source has left is redone too. The world calls AppendTriangles and
 * WorldBounds when it builds tiles, so the geometry is read at that moment, not when it is set.
 */
#include "engine/navigation/NavMeshSource.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Vec.h"
#include "engine/navigation/NavigationWorld.h"

namespace engine
{

namespace
{
// The three low bits of the index choose the side on x, y and z. Index 5 (binary 101) of a box of
// size 2 around zero is (1, -1, 1).
Vector3 Corner(const Vector3& center, const Vector3& size, int index)
{
    const Vector3 half = size * 0.5f;
    return center +
           Vector3{(index & 1) ? half.x : -half.x, (index & 2) ? half.y : -half.y, (index & 4) ? half.z : -half.z};
}
} // namespace

void NavMeshSource::OnEnable()
{
    NavigationWorld* world = GetEngine().FindModule<NavigationWorld>();
    // Without the module _world stays null, and the other methods then change the fields and
    // report nothing.
    if (!world)
    {
        Log::Warning("NavMeshSource on '" + GetGameObject().Name() +
                         "' has no navigation to join: the engine has no NavigationWorld module",
                     this);
        return;
    }
    world->AddSource(*this);
}

void NavMeshSource::OnDisable()
{
    if (_world)
        _world->RemoveSource(*this);
}

void NavMeshSource::Changed()
{
    if (_world)
        _world->SourceChanged(*this, _built ? _builtBounds : WorldBounds());
}

void NavMeshSource::SetWalkable(bool walkable)
{
    _walkable = walkable;
    Changed();
}

void NavMeshSource::SetBox(const Vector3& center, const Vector3& size)
{
    // Taken before the fields change, as it can't be worked out afterwards. It serves when no
    // build has included the source yet.
    const Bounds before = WorldBounds();
    _shape = NavMeshSourceShape::Box;
    _center = center;
    _size = size;
    if (_world)
        _world->SourceChanged(*this, _built ? _builtBounds : before);
}

void NavMeshSource::SetMesh(std::vector<Vector3> vertices, std::vector<int> triangles)
{
    const Bounds before = WorldBounds();
    _shape = NavMeshSourceShape::Mesh;
    _vertices = std::move(vertices);
    _triangles = std::move(triangles);
    if (_world)
        _world->SourceChanged(*this, _built ? _builtBounds : before);
}

Bounds NavMeshSource::WorldBounds() const
{
    const Transform& transform = GetTransform();
    Bounds bounds;
    bool first = true;
    auto add = [&](const Vector3& local)
    {
        const Vector3 world = transform.TransformPoint(local);
        // The first point starts the bounds; encapsulating it into default bounds would pull in a
        // place the source does not touch.
        if (first)
            bounds = Bounds(world, Vector3{0.0f});
        else
            bounds.Encapsulate(world);
        first = false;
    };
    // All eight corners are transformed, since a rotated box can have its extremes at any of them.
    if (_shape == NavMeshSourceShape::Box)
        for (int i = 0; i < 8; ++i)
            add(Corner(_center, _size, i));
    else
        for (const Vector3& vertex : _vertices)
            add(vertex);
    // A mesh without vertices still gives valid bounds: a point at the object's position.
    if (first)
        bounds = Bounds(transform.Position(), Vector3{0.0f});
    return bounds;
}

void NavMeshSource::AppendTriangles(std::vector<float>& vertices, std::vector<int>& triangles) const
{
    const Transform& transform = GetTransform();
    // The buffers may already hold other sources' geometry, so indices are shifted by the vertices
    // there: with 8 in place, corner 2 becomes index 10.
    const int base = static_cast<int>(vertices.size() / 3);
    auto push = [&](const Vector3& local)
    {
        const Vector3 world = transform.TransformPoint(local);
        vertices.insert(vertices.end(), {world.x, world.y, world.z});
    };
    auto at = [&](int index)
    {
        const std::size_t i = static_cast<std::size_t>(base + index) * 3;
        return Vector3{vertices[i], vertices[i + 1], vertices[i + 2]};
    };
    if (_shape == NavMeshSourceShape::Box)
    {
        for (int i = 0; i < 8; ++i)
            push(Corner(_center, _size, i));
        const Vector3 middle = transform.TransformPoint(_center);
        // Each face as a loop of corners; every triangle is wound to face away from the box's middle.
        static constexpr int faces[6][4] = {{0, 2, 6, 4}, {1, 3, 7, 5}, {0, 1, 5, 4},
                                            {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 5, 7, 6}};
        for (const auto& face : faces)
        {
            const Vector3 faceMiddle = (at(face[0]) + at(face[1]) + at(face[2]) + at(face[3])) * 0.25f;
            for (int half = 0; half < 2; ++half)
            {
                // Splits the loop into a fan: {0, 2, 6, 4} gives 0, 2, 6 and then 0, 6, 4.
                int a = face[0], b = face[half + 1], c = face[half + 2];
                // The normal must point away from the middle, or the builder would take the top
                // face for one that faces down. Testing in world space also covers a mirrored
                // scale.
                if (Vec::Dot(Vec::Cross(at(b) - at(a), at(c) - at(a)), faceMiddle - middle) < 0.0f)
                    std::swap(b, c);
                triangles.insert(triangles.end(), {base + a, base + b, base + c});
            }
        }
        return;
    }
    for (const Vector3& vertex : _vertices)
        push(vertex);
    const int count = static_cast<int>(_vertices.size());
    int skipped = 0;
    // Stops before an incomplete last triangle: 7 indices give two triangles.
    for (std::size_t i = 0; i + 2 < _triangles.size(); i += 3)
    {
        const int a = _triangles[i], b = _triangles[i + 1], c = _triangles[i + 2];
        // A bad index, once shifted by base, could reach another source's vertices or run past the
        // buffer.
        if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count)
        {
            ++skipped;
            continue;
        }
        triangles.insert(triangles.end(), {base + a, base + b, base + c});
    }
    if (skipped > 0)
        Log::Warning("NavMeshSource on '" + GetGameObject().Name() + "' skips " + std::to_string(skipped) +
                         " triangles with vertex indices outside its " + std::to_string(count) + " vertices",
                     this);
}

void NavMeshSource::Reflect(FieldVisitor& visitor)
{
    Component::Reflect(visitor);
    // Only the shape and its use are reflected; the link to the world and the built bounds are
    // run-time state.
    visitor("_shape", _shape);
    visitor("_walkable", _walkable);
    visitor("_center", _center);
    visitor("_size", _size);
    visitor("_vertices", _vertices);
    visitor("_triangles", _triangles);
}

} // namespace engine
