#pragma once

#include "engine/math/Bounds.h"
#include "engine/math/Vector.h"
#include "engine/render/RenderFrame.h"

namespace engine
{

class RenderSystem;
class Camera;
class Mesh;
class Material;
class MaterialProperties;
class Texture;

// What a renderer adds to one camera's pass: meshes, or triangles made for this frame.
class RenderContext
{
public:
    RenderContext(RenderSystem& system, RenderFrame& frame, const CameraPass& pass, const Camera& camera);

    RenderSystem& System() const { return _system; }
    const Camera& GetCamera() const { return _camera; }
    const CameraPass& Pass() const { return _pass; }
    Vector3 CameraPosition() const { return _pass.position; }
    Vector3 CameraForward() const { return _forward; }
    Vector3 CameraRight() const { return _right; }
    Vector3 CameraUp() const { return _up; }

    void AddMesh(const Mesh& mesh, const Material& material, const MaterialProperties* block, const Matrix4x4& model,
                 int sortingOrder = 0, const Texture* mainTexture = nullptr, const Color& tint = Color::White());

    // Dynamic geometry: vertices and triangles between Begin and End become one draw.
    void BeginDynamic();
    std::uint32_t AddVertex(const MeshVertex& vertex);
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    void EndDynamic(const Material& material, const MaterialProperties* block, const Vector3& sortPoint,
                    int sortingOrder = 0, const Texture* mainTexture = nullptr);

private:
    RenderSystem& _system;
    RenderFrame& _frame;
    const CameraPass& _pass;
    const Camera& _camera;
    Vector3 _forward, _right, _up;
    std::size_t _dynamicIndexStart = 0;
    std::uint32_t _dynamicVertexStart = 0;
};

// The world-space box around a local box under a transform.
Bounds WorldBoundsOf(const Bounds& local, const Matrix4x4& model);

} // namespace engine
