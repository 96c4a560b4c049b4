#pragma once

#include "engine/physics/Collider.h"

#include <vector>

class btTriangleMesh;
class btBvhTriangleMeshShape;

namespace engine
{

// A static triangle mesh in the object's space: `_vertices` and `_triangles` (three vertex indices a
// triangle). It never moves with a dynamic body; it follows its transform.
class MeshCollider : public Collider
{
public:
    MeshCollider();
    ~MeshCollider() override;

    void SetMesh(std::vector<Vector3> vertices, std::vector<int> triangles);
    const std::vector<Vector3>& Vertices() const { return _vertices; }
    const std::vector<int>& Triangles() const { return _triangles; }

    void Reflect(FieldVisitor& visitor) override;

protected:
    std::unique_ptr<btCollisionShape> BuildShape(const Vector3& scale) const override;
    bool CanBeSimulated() const override { return false; }

private:
    void BuildMesh() const;

    std::vector<Vector3> _vertices;
    std::vector<int> _triangles;
    mutable std::unique_ptr<btTriangleMesh> _mesh;
    mutable std::unique_ptr<btBvhTriangleMeshShape> _meshShape;
};

} // namespace engine
