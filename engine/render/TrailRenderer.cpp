/*
 * Records where an object has been and draws those positions as a ribbon. Sample ages and adds
 * points; Submit only reads them, building a separate newest-first list for BuildRibbon. Enabling
 * registers the trail with the render system, and disabling takes it out again.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vec.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Ribbon.h"
#include "engine/serialize/FieldType.h"

namespace engine
{

void TrailRenderer::OnEnable()
{
    // Sample never holds more than MaxPoints, and Submit adds at most the current position, so
    // neither list reallocates afterwards.
    _points.reserve(MaxPoints);
    _drawPoints.reserve(MaxPoints + 1);
    Renderer::OnEnable();
    if (RenderSystem* render = GetEngine().FindModule<RenderSystem>())
        render->RegisterTrail(*this);
}

void TrailRenderer::OnDisable()
{
    if (RenderSystem* render = GetEngine().FindModule<RenderSystem>())
        render->UnregisterTrail(*this);
    Renderer::OnDisable();
}

void TrailRenderer::Clear()
{
    _points.clear();
}

void TrailRenderer::Sample(float timeNow)
{
    // Points are in time order, so the expired ones are all at the front. With _time 5 at time 12,
    // points from before 7 go.
    std::size_t old = 0;
    while (old < _points.size() && timeNow - _points[old].time > _time)
        ++old;
    if (old > 0)
        _points.erase(_points.begin(), _points.begin() + static_cast<std::ptrdiff_t>(old));
    if (_emitting)
    {
        const Vector3 p = GetTransform().Position();
        if (_points.empty() || Vec::Distance(_points.back().position, p) >= _minVertexDistance)
        {
            // At the cap the oldest point goes early, so a fast object's trail can be shorter than
            // _time suggests.
            if (_points.size() >= MaxPoints)
                _points.erase(_points.begin());
            _points.push_back(Point{p, timeNow});
        }
    }
    // The object goes only once emission is off and the last point has expired.
    if (_autodestruct && _points.empty() && !_emitting)
        Object::Destroy(GetGameObject());
}

void TrailRenderer::Submit(RenderContext& context)
{
    _drawPoints.clear();
    // Starts the strip at the object itself, which may have moved since the last recorded point.
    if (_emitting)
        _drawPoints.push_back(GetTransform().Position());
    // Skips points within about 0.00001 units of the previous one, such as one just sampled at the
    // current position.
    for (auto it = _points.rbegin(); it != _points.rend(); ++it)
        if (_drawPoints.empty() || Vec::SqrMagnitude(_drawPoints.back() - it->position) > 1e-10f)
            _drawPoints.push_back(it->position);
    RibbonStyle style{_startWidth, _endWidth, &_colorGradient, false};
    BuildRibbon(context, _drawPoints, style, DrawMaterial(context.System().DefaultLineMaterial()), Block(),
                SortingOrder());
}

void TrailRenderer::Reflect(FieldVisitor& v)
{
    Renderer::Reflect(v);
    v("_time", _time);
    v("_minVertexDistance", _minVertexDistance);
    v("_emitting", _emitting);
    v("_autodestruct", _autodestruct);
    v("_startWidth", _startWidth);
    v("_endWidth", _endWidth);
    v("_colorGradient", _colorGradient);
}

} // namespace engine
