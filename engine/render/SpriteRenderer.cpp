/*
 * Turns a sprite into two world-space triangles each time it is submitted. The bounds and the
 * drawn quad both come from Corners, so they agree on size and pivot.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderSystem.h"
#include "engine/serialize/FieldType.h"

namespace engine
{

namespace
{
// The sprite's quad in local units, pivot at the origin.
void Corners(const Sprite& sprite, Vector2& min, Vector2& max)
{
    const Vector2 size = sprite.WorldSize();
    // A 2 x 1 unit sprite with pivot (0.5, 0.5) spans (-1, -0.5) to (1, 0.5); with pivot (0, 0) it
    // starts at the origin.
    min = -sprite.Pivot() * size;
    max = min + size;
}
} // namespace

Bounds SpriteRenderer::WorldBounds() const
{
    const Sprite* sprite = _sprite.Get();
    if (!sprite)
        return Renderer::WorldBounds();
    Vector2 min, max;
    Corners(*sprite, min, max);
    Bounds local;
    local.SetMinMax(Vector3{min, 0.0f}, Vector3{max, 0.0f});
    return KeptWorldBoundsOf(local);
}

void SpriteRenderer::Submit(RenderContext& context)
{
    const Sprite* sprite = _sprite.Get();
    if (!sprite || _color.a <= 0.0f)
        return;
    Vector2 min, max;
    Corners(*sprite, min, max);
    const Rect uv = sprite->UvRect();
    // Flipping swaps texture coordinates, not corners, so the quad and its bounds stay where they
    // are even with an off-centre pivot.
    float u0 = uv.x, u1 = uv.XMax(), v0 = uv.y, v1 = uv.YMax();
    if (_flipX)
        std::swap(u0, u1);
    if (_flipY)
        std::swap(v0, v1);
    const Matrix4x4 m = GetTransform().LocalToWorldMatrix();
    const Vector3 normal = -GetTransform().Forward();
    auto vertex = [&](float x, float y, float u, float v) {
        return context.AddVertex(MeshVertex{Vector3(m * Vector4(x, y, 0.0f, 1.0f)), normal, Vector2{u, v}, _color});
    };
    // The vertices and triangles up to EndDynamic form one draw; the indices returned by AddVertex
    // are what AddTriangle takes.
    context.BeginDynamic();
    const std::uint32_t bl = vertex(min.x, min.y, u0, v0);
    const std::uint32_t tl = vertex(min.x, max.y, u0, v1);
    const std::uint32_t tr = vertex(max.x, max.y, u1, v1);
    const std::uint32_t br = vertex(max.x, min.y, u1, v0);
    // Made-per-frame geometry is drawn from both sides.
    context.AddTriangle(bl, tl, tr);
    // Both triangles share the bottom-left to top-right diagonal.
    context.AddTriangle(bl, tr, br);
    context.EndDynamic(DrawMaterial(context.System().DefaultSpriteMaterial()), Block(), GetTransform().Position(),
                       SortingOrder(), sprite->GetTexture());
}

// The base's fields are listed first, as Asset-style reflection expects.
void SpriteRenderer::Reflect(FieldVisitor& v)
{
    Renderer::Reflect(v);
    v("_sprite", _sprite);
    v("_color", _color);
    v("_flipX", _flipX);
    v("_flipY", _flipY);
}

} // namespace engine
