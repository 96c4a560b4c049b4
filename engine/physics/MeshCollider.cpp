/*
 * Builds a Bullet triangle mesh and its bounding volume tree from the vertex and index lists, then
 * wraps them in a light shape for each scale. The tree is built on first need and kept until
 * SetMesh drops it, so a change of scale alone reuses it.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BulletConvert.h"
#include "engine/serialize/FieldType.h"

#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>

namespace engine
{

// Defined here because the header only forward-declares the Bullet types its unique_ptr members
// own.
MeshCollider::MeshCollider() = default;
MeshCollider::~MeshCollider() = default;

void MeshCollider::SetMesh(std::vector<Vector3> vertices, std::vector<int> triangles)
{
    _vertices = std::move(vertices);
    _triangles = std::move(triangles);
    _meshShape.reset();
    _mesh.reset();
    ShapeChanged();
}

void MeshCollider::Reflect(FieldVisitor& visitor)
{
    Collider::Reflect(visitor);
    visitor("_vertices", _vertices);
    visitor("_triangles", _triangles);
}

void MeshCollider::BuildMesh() const
{
    auto mesh = std::make_unique<btTriangleMesh>();
    const int vertexCount = static_cast<int>(_vertices.size());
    int skipped = 0;
    // Stops before a partial triangle: with 7 indices it reads those at 0 to 5, and index 6 is
    // only reported in the warning.
    for (std::size_t i = 0; i + 2 < _triangles.size(); i += 3)
    {
        const int a = _triangles[i], b = _triangles[i + 1], c = _triangles[i + 2];
        if (a < 0 || b < 0 || c < 0 || a >= vertexCount || b >= vertexCount || c >= vertexCount)
        {
            ++skipped;
            continue;
        }
        // The last argument makes Bullet share equal vertices between triangles instead of storing
        // copies.
        mesh->addTriangle(bullet::ToBt(_vertices[static_cast<std::size_t>(a)]),
                          bullet::ToBt(_vertices[static_cast<std::size_t>(b)]),
                          bullet::ToBt(_vertices[static_cast<std::size_t>(c)]), true);
    }
    if (skipped > 0 || _triangles.size() % 3 != 0)
        Log::Warning("MeshCollider on '" + GetGameObject().Name() + "' skips " + std::to_string(skipped) +
                         " triangles with vertex indices outside its " + std::to_string(vertexCount) + " vertices" +
                         (_triangles.size() % 3 != 0 ? " and a trailing partial triangle" : ""),
                     this);
    // Both members stay null, so BuildShape falls back to an empty shape.
    if (mesh->getNumTriangles() == 0)
        return;
    _mesh = std::move(mesh);
    // The tree shape keeps a pointer to the mesh without owning it, so _mesh must live as long as
    // _meshShape.
    _meshShape = std::make_unique<btBvhTriangleMeshShape>(_mesh.get(), true);
}

std::unique_ptr<btCollisionShape> MeshCollider::BuildShape(const Vector3& scale) const
{
    if (!_meshShape)
        BuildMesh();
    if (!_meshShape)
        return std::make_unique<btEmptyShape>();
    // The wrapper only points to _meshShape, which this collider keeps owning.
    return std::make_unique<btScaledBvhTriangleMeshShape>(_meshShape.get(), bullet::ToBt(scale));
}

} // namespace engine
