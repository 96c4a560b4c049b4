/*
 * Turns what renderers submit for one camera into DrawItems appended to the shared RenderFrame.
 * Meshes take one call; dynamic geometry goes through BeginDynamic, AddVertex and AddTriangle,
 * then EndDynamic, which makes the range one item. Items hold pointers to meshes, materials,
 * blocks and textures, so those must outlive the frame's use of them.
 */
#include "engine/render/RenderContext.h"

#include "engine/core/Transform.h"
#include "engine/math/Vec.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <algorithm>
#include <cmath>

namespace engine
{

RenderContext::RenderContext(RenderSystem& system, RenderFrame& frame, const CameraPass& pass, const Camera& camera)
    : _system(system), _frame(frame), _pass(pass), _camera(camera)
{
    const Transform& t = camera.GetTransform();
    _forward = t.Forward();
    _right = t.Right();
    _up = t.Up();
}

namespace
{
// Signed distance along the view direction, not the straight-line distance: a point 3 to the side
// and 4 ahead has depth 4, not 5. Points behind the camera come out negative.
float DepthOf(const Vector3& point, const CameraPass& pass, const Vector3& forward)
{
    return Vec::Dot(point - pass.position, forward);
}
} // namespace

void RenderContext::AddMesh(const Mesh& mesh, const Material& material, const MaterialProperties* block,
                            const Matrix4x4& model, int sortingOrder, const Texture* mainTexture, const Color& tint)
{
    DrawItem item;
    item.mesh = &mesh;
    item.material = &material;
    item.block = block;
    item.mainTexture = mainTexture;
    item.tint = tint;
    item.model = model;
    item.queue = material.GetRenderQueue();
    item.sortingOrder = sortingOrder;
    // Sorts by the middle of the bounds, since a mesh's origin may lie far from its geometry.
    const Vector3 centre = Vector3(model * Vector4(mesh.GetBounds().center, 1.0f));
    item.depth = DepthOf(centre, _pass, _forward);
    // Read before the push, so it equals the item's own index.
    item.sequence = static_cast<int>(_frame.items.size());
    _frame.items.push_back(item);
}

// Remembers where this batch begins. Batches can't be nested, because a second call overwrites the
// start.
void RenderContext::BeginDynamic()
{
    _dynamicIndexStart = _frame.dynamicIndices.size();
    _dynamicVertexStart = static_cast<std::uint32_t>(_frame.dynamicVertices.size());
}

// The index counts from the start of the frame's vertices, not of the batch, so it goes to
// AddTriangle unchanged.
std::uint32_t RenderContext::AddVertex(const MeshVertex& vertex)
{
    _frame.dynamicVertices.push_back(vertex);
    return static_cast<std::uint32_t>(_frame.dynamicVertices.size() - 1);
}

void RenderContext::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c)
{
    _frame.dynamicIndices.push_back(a);
    _frame.dynamicIndices.push_back(b);
    _frame.dynamicIndices.push_back(c);
}

void RenderContext::EndDynamic(const Material& material, const MaterialProperties* block, const Vector3& sortPoint,
                               int sortingOrder, const Texture* mainTexture)
{
    // Starting at 30 and ending at 36 gives 6 indices, or two triangles. A batch without triangles
    // adds no item.
    const std::size_t count = _frame.dynamicIndices.size() - _dynamicIndexStart;
    if (count == 0)
        return;
    // `mesh` stays null, which marks the item as dynamic, and `model` stays the identity.
    DrawItem item;
    item.firstIndex = static_cast<int>(_dynamicIndexStart);
    item.indexCount = static_cast<int>(count);
    item.material = &material;
    item.block = block;
    item.mainTexture = mainTexture;
    item.queue = material.GetRenderQueue();
    item.sortingOrder = sortingOrder;
    item.depth = DepthOf(sortPoint, _pass, _forward);
    item.sequence = static_cast<int>(_frame.items.size());
    _frame.items.push_back(item);
}

Bounds WorldBoundsOf(const Bounds& local, const Matrix4x4& model)
{
    // The centre goes through the matrix; each world half-size sums the local half-sizes along the matrix's
    // row taken positive, which is where the farthest corner lies: the corners' own box, without working out
    // each corner.
    Bounds world;
    const Vector3& c = local.center;
    const Vector3 e = glm::abs(local.extents);
    for (int axis = 0; axis < 3; ++axis)
    {
        // The matrix is indexed column first, with the translation in column 3. A quarter turn
        // about z takes half-sizes (2, 1, 1) to (1, 2, 1).
        world.center[axis] = model[0][axis] * c.x + model[1][axis] * c.y + model[2][axis] * c.z + model[3][axis];
        world.extents[axis] =
            std::abs(model[0][axis]) * e.x + std::abs(model[1][axis]) * e.y + std::abs(model[2][axis]) * e.z;
    }
    return world;
}

} // namespace engine
