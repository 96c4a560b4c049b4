/*
 * Holds the points of a line and, on each Submit, passes them in world space to BuildRibbon
 * together with the widths, gradient and material. Points are stored as they were given;
 * _useWorldSpace decides whether the object's transform is applied, and WorldBounds and Submit
 * must agree on that or the box would not fit the drawn strip.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Ribbon.h"
#include "engine/serialize/FieldType.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace engine
{

void LineRenderer::SetPositionCount(int count)
{
    // A negative count is taken as 0, since the cast would otherwise turn it into a huge size.
    _positions.resize(static_cast<std::size_t>(count < 0 ? 0 : count));
}

Vector3 LineRenderer::GetPosition(int index) const
{
    // Reading outside the points gives zero silently, while SetPosition logs a warning.
    if (index < 0 || index >= PositionCount())
        return Vector3{0.0f};
    return _positions[static_cast<std::size_t>(index)];
}

void LineRenderer::SetPosition(int index, const Vector3& position)
{
    if (index < 0 || index >= PositionCount())
    {
        Log::Warning("LineRenderer '" + GetGameObject().Name() + "': position index " + std::to_string(index) +
                         " is outside its " + std::to_string(PositionCount()) + " positions",
                     this);
        return;
    }
    _positions[static_cast<std::size_t>(index)] = position;
}

void LineRenderer::SetPositions(std::span<const Vector3> positions)
{
    // Replaces the whole list, so the position count changes to the size of the span.
    _positions.assign(positions.begin(), positions.end());
}

Bounds LineRenderer::WorldBounds() const
{
    if (_positions.empty())
        return Renderer::WorldBounds();
    const Matrix4x4 m = _useWorldSpace ? Matrix4x4{1.0f} : GetTransform().LocalToWorldMatrix();
    auto world = [&](const Vector3& p) { return _useWorldSpace ? p : Vector3(m * Vector4(p, 1.0f)); };
    // The box starts at the first point rather than at a default one, so that the world origin is
    // not drawn into it.
    Bounds bounds{world(_positions.front()), Vector3{0.0f}};
    for (std::size_t i = 1; i < _positions.size(); ++i)
        bounds.Encapsulate(world(_positions[i]));
    // The strip stands out of the points by half its width on each side.
    const float half = std::max(std::abs(_startWidth), std::abs(_endWidth)) * 0.5f;
    // Expand takes the growth of the full size, hence the doubling: widths 0.2 and 0.6 give half =
    // 0.3 and grow the box by 0.6, which is 0.3 on each side.
    bounds.Expand(half * 2.0f);
    return bounds;
}

void LineRenderer::Submit(RenderContext& context)
{
    std::span<const Vector3> points = _positions;
    if (!_useWorldSpace)
    {
        const Matrix4x4 m = GetTransform().LocalToWorldMatrix();
        _worldPoints.clear();
        for (const Vector3& p : _positions)
            _worldPoints.push_back(Vector3(m * Vector4(p, 1.0f)));
        // A span owns nothing, so the converted points live in a member; a vector local to this
        // block would be gone before BuildRibbon reads them.
        points = _worldPoints;
    }
    RibbonStyle style{_startWidth, _endWidth, &_colorGradient, _loop, _textureMode};
    BuildRibbon(context, points, style, DrawMaterial(context.System().DefaultLineMaterial()), Block(), SortingOrder());
}

void LineRenderer::Reflect(FieldVisitor& v)
{
    Renderer::Reflect(v);
    // _worldPoints is left out because Submit rebuilds it from these fields.
    v("_positions", _positions);
    v("_useWorldSpace", _useWorldSpace);
    v("_loop", _loop);
    v("_startWidth", _startWidth);
    v("_endWidth", _endWidth);
    v("_colorGradient", _colorGradient);
    v("_textureMode", _textureMode);
}

} // namespace engine
