#include "engine/render/RenderContext.h"

#include "engine/core/Transform.h"
#include "engine/math/Vec.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <algorithm>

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
    const Vector3 centre = Vector3(model * Vector4(mesh.GetBounds().center, 1.0f));
    item.depth = DepthOf(centre, _pass, _forward);
    item.sequence = static_cast<int>(_frame.items.size());
    _frame.items.push_back(item);
}

void RenderContext::BeginDynamic()
{
    _dynamicIndexStart = _frame.dynamicIndices.size();
    _dynamicVertexStart = static_cast<std::uint32_t>(_frame.dynamicVertices.size());
}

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
    const std::size_t count = _frame.dynamicIndices.size() - _dynamicIndexStart;
    if (count == 0)
        return;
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
    // A corner's world coordinate is (m0 x + m1 y) + (m2 z + m3), summed in that order as the matrix product
    // does; rounding keeps each sum ordered as its terms are, so the lowest and highest over the eight corners
    // take each term's lower and higher choice: the corners' own box, without working out each corner.
    const Vector3 min = local.Min(), max = local.Max();
    Vector3 low, high;
    for (int axis = 0; axis < 3; ++axis)
    {
        float termLow[3], termHigh[3];
        for (int column = 0; column < 3; ++column)
        {
            const float a = model[column][axis] * min[column], b = model[column][axis] * max[column];
            termLow[column] = std::min(a, b);
            termHigh[column] = std::max(a, b);
        }
        const float offset = model[3][axis];
        low[axis] = (termLow[0] + termLow[1]) + (termLow[2] + offset);
        high[axis] = (termHigh[0] + termHigh[1]) + (termHigh[2] + offset);
    }
    Bounds world;
    world.SetMinMax(low, high);
    return world;
}

} // namespace engine
