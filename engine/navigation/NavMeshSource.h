#pragma once

#include "engine/core/Component.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector.h"
#include "engine/serialize/FieldType.h"

#include <vector>

namespace engine
{

class NavigationWorld;

enum class NavMeshSourceShape
{
    Box,  // `_size` around `_center`
    Mesh, // `_vertices` and `_triangles` (three indices a triangle, clockwise seen from the front)
};

template <> struct EnumNames<NavMeshSourceShape>
{
    static constexpr std::array values{EnumValue{"Box", 0}, EnumValue{"Mesh", 1}};
};

// Marks its object's geometry, in the object's space, for the navigation mesh: walkable ground (its
// upward faces gentler than the agent's slope) or an obstacle that nothing walks on or through. Enabling,
// disabling or changing a source after the mesh was built rebuilds the tiles it touches.
class NavMeshSource : public Component
{
public:
    NavMeshSourceShape Shape() const { return _shape; }
    bool Walkable() const { return _walkable; }
    void SetWalkable(bool walkable);
    void SetBox(const Vector3& center, const Vector3& size);
    void SetMesh(std::vector<Vector3> vertices, std::vector<int> triangles);

    // The source's triangles in world space, appended to `vertices` (x, y, z each) and `triangles`.
    void AppendTriangles(std::vector<float>& vertices, std::vector<int>& triangles) const;
    Bounds WorldBounds() const;

    void Reflect(FieldVisitor& visitor) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavigationWorld;

    void Changed();

    NavMeshSourceShape _shape = NavMeshSourceShape::Box;
    bool _walkable = true;
    Vector3 _center{0.0f};
    Vector3 _size{1.0f};
    std::vector<Vector3> _vertices;
    std::vector<int> _triangles;

    NavigationWorld* _world = nullptr; // the world outlives every source registered with it
    Bounds _builtBounds;               // where it was when the mesh last included it
    bool _built = false;
};

} // namespace engine
