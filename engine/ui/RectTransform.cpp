#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/serialize/FieldType.h"

namespace engine
{

void RectTransform::Awake()
{
    SyncWithTransform();
}

RectTransform* RectTransform::ParentRect() const
{
    const Transform* parent = GetTransform().Parent();
    return parent ? parent->GetGameObject().GetComponent<RectTransform>() : nullptr;
}

Rect RectTransform::GetRect() const
{
    Vector2 parentSize{0.0f};
    if (const RectTransform* parent = ParentRect())
        parentSize = parent->GetRect().Size();
    const Vector2 size = (_anchorMax - _anchorMin) * parentSize + _sizeDelta;
    return Rect{-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

Vector2 RectTransform::AnchorReference() const
{
    const RectTransform* parent = ParentRect();
    if (!parent)
        return Vector2{0.0f};
    const Rect pr = parent->GetRect();
    const Vector2 minPoint = pr.Position() + _anchorMin * pr.Size();
    const Vector2 maxPoint = pr.Position() + _anchorMax * pr.Size();
    return minPoint + (maxPoint - minPoint) * _pivot;
}

void RectTransform::SyncWithTransform()
{
    if (!ParentRect())
        return;
    Transform& t = GetTransform();
    Vector3 local = t.LocalPosition();
    if (_hasWritten && (local.x != _written.x || local.y != _written.y))
        _anchoredPosition += Vector2{local.x - _written.x, local.y - _written.y};
    const Vector2 p = AnchorReference() + _anchoredPosition;
    local.x = p.x;
    local.y = p.y;
    t.SetLocalPosition(local);
    _written = local;
    _hasWritten = true;
}

Vector2 RectTransform::AnchoredPosition() const
{
    // A move of the Transform since the last sync counts at once.
    const Vector3 local = GetTransform().LocalPosition();
    if (_hasWritten && (local.x != _written.x || local.y != _written.y))
        return _anchoredPosition + Vector2{local.x - _written.x, local.y - _written.y};
    return _anchoredPosition;
}

void RectTransform::SetAnchoredPosition(const Vector2& v)
{
    SyncWithTransform();
    _anchoredPosition = v;
    SyncWithTransform();
}

void RectTransform::SetAnchorMin(const Vector2& v)
{
    SyncWithTransform();
    _anchorMin = v;
    SyncWithTransform();
}

void RectTransform::SetAnchorMax(const Vector2& v)
{
    SyncWithTransform();
    _anchorMax = v;
    SyncWithTransform();
}

void RectTransform::SetPivot(const Vector2& v)
{
    SyncWithTransform();
    _pivot = v;
    SyncWithTransform();
}

void RectTransform::SetSizeDelta(const Vector2& v)
{
    SyncWithTransform();
    _sizeDelta = v;
    SyncWithTransform();
}

Vector2 RectTransform::OffsetMin() const
{
    return AnchoredPosition() - _sizeDelta * _pivot;
}

Vector2 RectTransform::OffsetMax() const
{
    return AnchoredPosition() + _sizeDelta * (Vector2{1.0f} - _pivot);
}

void RectTransform::SetOffsetMin(const Vector2& v)
{
    const Vector2 offset = v - OffsetMin();
    SyncWithTransform();
    _sizeDelta -= offset;
    _anchoredPosition += offset * (Vector2{1.0f} - _pivot);
    SyncWithTransform();
}

void RectTransform::SetOffsetMax(const Vector2& v)
{
    const Vector2 offset = v - OffsetMax();
    SyncWithTransform();
    _sizeDelta += offset;
    _anchoredPosition += offset * _pivot;
    SyncWithTransform();
}

void RectTransform::GetLocalCorners(Vector3 (&corners)[4]) const
{
    const Rect r = GetRect();
    corners[0] = Vector3{r.XMin(), r.YMin(), 0.0f};
    corners[1] = Vector3{r.XMin(), r.YMax(), 0.0f};
    corners[2] = Vector3{r.XMax(), r.YMax(), 0.0f};
    corners[3] = Vector3{r.XMax(), r.YMin(), 0.0f};
}

void RectTransform::GetWorldCorners(Vector3 (&corners)[4]) const
{
    GetLocalCorners(corners);
    const Matrix4x4 m = GetTransform().LocalToWorldMatrix();
    for (Vector3& c : corners)
        c = Vector3(m * Vector4(c, 1.0f));
}

void RectTransform::SetSizeWithCurrentAnchors(RectAxis axis, float size)
{
    const int i = static_cast<int>(axis);
    Vector2 parentSize{0.0f};
    if (const RectTransform* parent = ParentRect())
        parentSize = parent->GetRect().Size();
    Vector2 delta = _sizeDelta;
    delta[i] = size - parentSize[i] * (_anchorMax[i] - _anchorMin[i]);
    SetSizeDelta(delta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size)
{
    const int axis = (edge == RectEdge::Top || edge == RectEdge::Bottom) ? 1 : 0;
    const bool end = edge == RectEdge::Top || edge == RectEdge::Right;
    SyncWithTransform();
    const float anchor = end ? 1.0f : 0.0f;
    _anchorMin[axis] = anchor;
    _anchorMax[axis] = anchor;
    _sizeDelta[axis] = size;
    _anchoredPosition[axis] = end ? -inset - size * (1.0f - _pivot[axis]) : inset + size * _pivot[axis];
    SyncWithTransform();
}

void RectTransform::Reflect(FieldVisitor& v)
{
    Component::Reflect(v);
    v("_anchorMin", _anchorMin);
    v("_anchorMax", _anchorMax);
    v("_anchoredPosition", _anchoredPosition);
    v("_sizeDelta", _sizeDelta);
    v("_pivot", _pivot);
}

} // namespace engine
