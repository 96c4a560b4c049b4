#pragma once

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/GpuResource.h"
#include "engine/serialize/Asset.h"
#include "engine/serialize/FieldType.h"

#include <array>
#include <memory>
#include <span>
#include <vector>

namespace engine
{

enum class PrimitiveType
{
    Sphere,   // radius 0.5
    Capsule,  // height 2, radius 0.5, along Y
    Cylinder, // height 2, radius 0.5, along Y
    Cube,     // 1 x 1 x 1
    Plane,    // 10 x 10 on XZ, facing up
    Quad,     // 1 x 1 on XY, facing -Z
};

template <> struct EnumNames<PrimitiveType>
{
    static constexpr std::array values{EnumValue{"Sphere", 0}, EnumValue{"Capsule", 1}, EnumValue{"Cylinder", 2},
                                       EnumValue{"Cube", 3},   EnumValue{"Plane", 4},   EnumValue{"Quad", 5}};
};

// Triangles with positions, normals, uvs and colours. Front faces wind clockwise seen from the front.
class Mesh final : public Asset, public GpuResource
{
public:
    Mesh() = default;
    explicit Mesh(std::string name) : Asset(std::move(name)) {}

    void Clear();
    void SetVertices(std::span<const Vector3> vertices);
    void SetNormals(std::span<const Vector3> normals);
    void SetUVs(std::span<const Vector2> uvs);
    void SetColors(std::span<const Color> colors);
    // Three vertex indices a triangle; an index outside the vertices is a configuration error (throws).
    void SetTriangles(std::span<const int> triangles);

    const std::vector<Vector3>& Vertices() const { return _vertices; }
    const std::vector<Vector3>& Normals() const { return _normals; }
    const std::vector<Vector2>& UVs() const { return _uvs; }
    const std::vector<Color>& Colors() const { return _colors; }
    const std::vector<int>& Triangles() const { return _triangles; }
    int VertexCount() const { return static_cast<int>(_vertices.size()); }

    void RecalculateNormals();
    void RecalculateBounds();
    const Bounds& GetBounds() const { return _bounds; }

    static std::unique_ptr<Mesh> CreatePrimitive(PrimitiveType type);

    // A mesh asset in content is the primitive `_primitive` names.
    void Reflect(FieldVisitor& v) override;
    void OnLoaded() override;

private:
    std::vector<Vector3> _vertices;
    std::vector<Vector3> _normals;
    std::vector<Vector2> _uvs;
    std::vector<Color> _colors;
    std::vector<int> _triangles;
    Bounds _bounds;
    PrimitiveType _primitive = PrimitiveType::Cube;
};

} // namespace engine
