/*
 * Turns a row of points into a strip of triangles that faces the camera, with two vertices per
 * point. A first walk measures the total length; a second, between BeginDynamic and EndDynamic,
 * adds the geometry and uses the distance covered so far for width, colour and texture.
 */
#include "engine/render/Ribbon.h"

#include "engine/math/Mathf.h"
#include "engine/math/Vec.h"
#include "engine/render/Camera.h"
#include "engine/render/Gradient.h"
#include "engine/render/RenderContext.h"

namespace engine
{

void BuildRibbon(RenderContext& context, std::span<const Vector3> points, const RibbonStyle& style,
                 const Material& material, const MaterialProperties* block, int sortingOrder)
{
    const std::size_t n = points.size();
    if (n < 2)
        return;
    // A loop visits its first point again to close: 4 points give a count of 5, and at(4) wraps
    // round to point 0.
    const std::size_t count = style.loop ? n + 1 : n;
    auto at = [&](std::size_t i) -> const Vector3& { return points[i % n]; };

    float total = 0.0f;
    for (std::size_t i = 1; i < count; ++i)
        total += Vec::Distance(at(i - 1), at(i));
    // Points that all coincide give no direction, and t would divide by zero.
    if (total <= 0.0f)
        return;

    const bool orthographic = context.GetCamera().Orthographic();
    context.BeginDynamic();
    float travelled = 0.0f;
    std::uint32_t previous = 0;
    for (std::size_t i = 0; i < count; ++i)
    {
        if (i > 0)
            travelled += Vec::Distance(at(i - 1), at(i));
        const Vector3& p = at(i);
        // The tangent spans both neighbours; at an open end the point itself stands in for the
        // missing one.
        const Vector3 before = i > 0 ? at(i - 1) : (style.loop ? at(n - 1) : p);
        const Vector3 after = i + 1 < count ? at(i + 1) : (style.loop ? at(1) : p);
        const Vector3 tangent = Vec::Normalized(after - before);
        const Vector3 toCamera =
            orthographic ? -context.CameraForward() : Vec::Normalized(context.CameraPosition() - p);
        Vector3 side = Vec::Normalized(Vec::Cross(tangent, toCamera));
        // A strip running straight at the camera has no sideways direction. A proper unit vector
        // has squared length 1, well above this limit.
        if (Vec::SqrMagnitude(side) < 0.5f)
            side = context.CameraUp();
        const float t = travelled / total;
        const float half = Mathf::LerpUnclamped(style.startWidth, style.endWidth, t) * 0.5f;
        const Color color = style.colors ? style.colors->Evaluate(t) : Color::White();
        // On a strip 10 units long, Tile runs u from 0 to 10, and otherwise it runs from 0 to 1.
        const float u = style.textureMode == LineTextureMode::Tile ? travelled : t;
        const std::uint32_t a = context.AddVertex({p - side * half, toCamera, {u, 0.0f}, color});
        const std::uint32_t b = context.AddVertex({p + side * half, toCamera, {u, 1.0f}, color});
        if (i > 0)
        {
            // Relies on each pair being added together, so that previous + 1 is the earlier b.
            // Pairs 0, 1 and 2, 3 give triangles 0, 1, 3 and 0, 3, 2.
            context.AddTriangle(previous, previous + 1, b);
            context.AddTriangle(previous, b, a);
        }
        previous = a;
    }
    context.EndDynamic(material, block, points[n / 2], sortingOrder);
}

} // namespace engine
