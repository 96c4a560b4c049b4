/*
 * Computes a UI rectangle from anchors, pivot, size delta and anchored position, and keeps the
 * Transform's local x and y at the pivot. Setters sync first to take in outside moves, change a
 * value, sync again to write the Transform, then mark the layout dirty. Parent, child and
 * component lookups are cached behind "known" flags, which hierarchy and component changes clear,
 * so the next read looks again. Marks are queued in the UI system instead of being laid out at
 * once.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/serialize/FieldType.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/UiSystem.h"

namespace engine
{

void RectTransform::Awake()
{
    // Syncing before registering keeps this first write from being reported back to the element
    // itself.
    SyncWithTransform();
    GetTransform().SetChangeListener(this);
    _listening = true;
}

void RectTransform::OnDestroy()
{
    if (_listening)
        GetTransform().SetChangeListener(nullptr);
    _listening = false;
}

void RectTransform::OnEnable()
{
    // It may have moved while it was off and not listening: it and its children look again.
    _parentKnown = false;
    _childrenKnown = false;
    // ParentRect() doesn't recheck a cached null, so a child that looked before this component
    // existed would go on seeing no parent.
    ForgetChildrenParent();
    // A layout-group parent is laid out with it (the UI system climbs to it).
    MarkLayoutDirty();
    if (RectTransform* parent = ParentRect())
        parent->_childrenKnown = false;
}

void RectTransform::OnDisable()
{
    // The element stays in the parent's child list; the layout group filters out inactive objects
    // when it collects, so the siblings need a new layout.
    if (RectTransform* parent = ParentRect())
        parent->MarkGroupLayoutDirty();
}

void RectTransform::MarkGroupLayoutDirty()
{
    // Only a layout group places its children; other parents don't read them. (What is drawn changes with the
    // graphics, which tell the UI system themselves.)
    if (const LayoutGroup* group = Links().layoutGroup.Get(); group && group->IsActiveAndEnabled())
        MarkLayoutDirty();
}

void RectTransform::ForgetChildrenParent()
{
    for (Transform* child : GetTransform().Children())
        if (RectTransform* rt = child->GetGameObject().GetComponent<RectTransform>())
            rt->_parentKnown = false;
}

void RectTransform::OnTransformChanged(bool hierarchy)
{
    if (hierarchy)
    {
        // Re-parented or re-ordered: the old parent's layout loses this element and what was drawn may belong to
        // another canvas now.
        if (RectTransform* old = _parentKnown ? _parentRect.Get() : nullptr)
        {
            // The cached reference is read directly because ParentRect() would notice the move and
            // return the new parent, leaving the old one with a stale child list.
            old->_childrenKnown = false;
            old->MarkGroupLayoutDirty();
        }
        _parentKnown = false;
        if (RectTransform* parent = ParentRect())
            parent->_childrenKnown = false;
        if (Engine* engine = Engine::CurrentOrNull())
            if (UiSystem* ui = engine->FindModule<UiSystem>())
                ui->HierarchyChanged();
    }
    MarkLayoutDirty();
}

void RectTransform::MarkLayoutDirty()
{
    if (_queued)
        return;
    // Without a running engine or a UI system the mark is simply dropped.
    if (Engine* engine = Engine::CurrentOrNull())
        if (UiSystem* ui = engine->FindModule<UiSystem>())
            ui->QueueLayout(*this);
}

void RectTransform::ComponentsChanged(GameObject& object)
{
    RectTransform* rt = object.GetComponent<RectTransform>();
    if (!rt)
        return;
    // The flag must be cleared even when the element is already queued, or the coming layout would
    // read the old links.
    rt->_linksKnown = false;
    rt->MarkLayoutDirty();
}

void RectTransform::MarkLayoutDirtyOf(const Component& component)
{
    if (RectTransform* rt = component.GetComponent<RectTransform>())
        rt->MarkLayoutDirty();
}

const std::vector<Ref<RectTransform>>& RectTransform::ChildRects()
{
    // A child that never listened (never active) may have been moved elsewhere meanwhile.
    if (_childrenKnown)
        for (const Ref<RectTransform>& ref : _childRects)
            if (const RectTransform* child = ref.Get(); child && child->GetTransform().Parent() != &GetTransform())
            {
                // One misplaced child is enough to rebuild the whole list. Children that arrive
                // are not detected here; they clear the flag through OnEnable or
                // OnTransformChanged.
                _childrenKnown = false;
                break;
            }
    if (!_childrenKnown)
    {
        _childRects.clear();
        for (Transform* child : GetTransform().Children())
            if (RectTransform* rt = child->GetGameObject().GetComponent<RectTransform>())
                _childRects.emplace_back(rt);
        _childrenKnown = true;
    }
    return _childRects;
}

const UiLinks& RectTransform::Links()
{
    if (_linksKnown)
        return _links;
    GameObject& go = GetGameObject();
    _links.canvas.Reset(go.GetComponent<Canvas>());
    _links.canvasGroup.Reset(go.GetComponent<CanvasGroup>());
    _links.fitter.Reset(go.GetComponent<ContentSizeFitter>());
    _links.graphic.Reset(go.GetComponent<Graphic>());
    _links.layoutElement.Reset(go.GetComponent<LayoutElement>());
    _links.layoutGroup.Reset(go.GetComponent<LayoutGroup>());
    _links.mask.Reset(go.GetComponent<Mask>());
    _links.layoutElements.clear();
    // The interface is found by a cast across the component's bases. The owning component is
    // stored beside it so that readers can tell when the pointer has expired.
    for (const auto& c : go.Components())
        if (auto* element = dynamic_cast<ILayoutElement*>(c.get()); element && !c->IsDestroyed())
            _links.layoutElements.push_back(UiLinks::LayoutSource{Ref<Component>(c.get()), element});
    _linksKnown = true;
    return _links;
}

RectTransform* RectTransform::ParentRect() const
{
    // A cached parent is compared with the Transform's real parent on each call, which catches
    // moves made while this element wasn't listening.
    if (_parentKnown)
        if (const RectTransform* cached = _parentRect.Get();
            cached && &cached->GetTransform() != GetTransform().Parent())
            _parentKnown = false;
    if (!_parentKnown)
    {
        const Transform* parent = GetTransform().Parent();
        _parentRect.Reset(parent ? parent->GetGameObject().GetComponent<RectTransform>() : nullptr);
        _parentKnown = true;
    }
    return _parentRect.Get();
}

Rect RectTransform::GetRect() const
{
    Vector2 parentSize{0.0f};
    if (const RectTransform* parent = ParentRect())
        parentSize = parent->GetRect().Size();
    // The anchors' span of the parent plus the size delta: a parent 400 wide, anchors 0 to 1 and a
    // delta of -20 give 380, and a pivot of 0.5 puts the left edge at -190. Without a parent
    // rectangle the size is just the delta. The parent's size is computed recursively up to the
    // root.
    const Vector2 size = (_anchorMax - _anchorMin) * parentSize + _sizeDelta;
    return Rect{-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

Vector2 RectTransform::AnchorReference() const
{
    const RectTransform* parent = ParentRect();
    if (!parent)
        return Vector2{0.0f};
    const Rect pr = parent->GetRect();
    // The parent's rectangle is relative to its own pivot, the space the child's local position
    // uses. The result is the point between the two anchors at the pivot's fraction.
    const Vector2 minPoint = pr.Position() + _anchorMin * pr.Size();
    const Vector2 maxPoint = pr.Position() + _anchorMax * pr.Size();
    return minPoint + (maxPoint - minPoint) * _pivot;
}

void RectTransform::SyncWithTransform()
{
    // Without a parent rectangle the Transform is left alone, so a root's position is not driven
    // from here.
    if (!ParentRect())
        return;
    Transform& t = GetTransform();
    Vector3 local = t.LocalPosition();
    // A difference from the last written position is an outside move: if 10 was written and x now
    // reads 15, the anchored position grows by 5. Before the first write there is nothing to
    // compare with, so the stored anchored position wins.
    if (_hasWritten && (local.x != _written.x || local.y != _written.y))
        _anchoredPosition += Vector2{local.x - _written.x, local.y - _written.y};
    const Vector2 p = AnchorReference() + _anchoredPosition;
    local.x = p.x;
    local.y = p.y;
    // Local z passes through unchanged, and an equal position is not written, which avoids a
    // needless Transform change.
    if (local != t.LocalPosition())
        t.SetLocalPosition(local);
    // Recording what was written keeps the next sync from counting this write as an outside move.
    _written = local;
    _hasWritten = true;
}

Vector2 RectTransform::AnchoredPosition() const
{
    // A move of the Transform since the last sync counts at once.
    const Vector3 local = GetTransform().LocalPosition();
    // The pending move is added to the result but not stored, so repeated reads don't accumulate
    // it.
    if (_hasWritten && (local.x != _written.x || local.y != _written.y))
        return _anchoredPosition + Vector2{local.x - _written.x, local.y - _written.y};
    return _anchoredPosition;
}

void RectTransform::SetAnchoredPosition(const Vector2& v)
{
    // The comparison needs the synced value. If 0 is stored but the Transform was moved by 5,
    // setting 0 must undo that move instead of returning early.
    SyncWithTransform();
    if (_anchoredPosition == v)
        return;
    _anchoredPosition = v;
    SyncWithTransform();
    MarkLayoutDirty();
}

void RectTransform::SetAnchorMin(const Vector2& v)
{
    SyncWithTransform();
    if (_anchorMin == v)
        return;
    // Size delta and anchored position are kept, so the rectangle itself changes: in a parent 400
    // wide, a 100-wide element anchored at 0.5 becomes 300 wide when the minimum goes to 0.
    _anchorMin = v;
    SyncWithTransform();
    MarkLayoutDirty();
}

void RectTransform::SetAnchorMax(const Vector2& v)
{
    SyncWithTransform();
    if (_anchorMax == v)
        return;
    _anchorMax = v;
    SyncWithTransform();
    MarkLayoutDirty();
}

void RectTransform::SetPivot(const Vector2& v)
{
    SyncWithTransform();
    if (_pivot == v)
        return;
    // The anchored position stays as it is, so the rectangle shifts around it: with point anchors
    // and a width of 100, going from 0.5 to 0 moves the left edge from -50 to 0.
    _pivot = v;
    SyncWithTransform();
    MarkLayoutDirty();
}

void RectTransform::SetSizeDelta(const Vector2& v)
{
    SyncWithTransform();
    if (_sizeDelta == v)
        return;
    _sizeDelta = v;
    SyncWithTransform();
    MarkLayoutDirty();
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
    // The upper-right corner stays put. With size 100, pivot 0.5 and position 0, moving the
    // minimum from -50 to -30 gives size 80 and position 10, so the maximum is still 50.
    _sizeDelta -= offset;
    _anchoredPosition += offset * (Vector2{1.0f} - _pivot);
    SyncWithTransform();
    MarkLayoutDirty();
}

void RectTransform::SetOffsetMax(const Vector2& v)
{
    const Vector2 offset = v - OffsetMax();
    SyncWithTransform();
    // Mirror of SetOffsetMin: the position moves by the pivot's share of the growth, which holds
    // the lower-left corner.
    _sizeDelta += offset;
    _anchoredPosition += offset * _pivot;
    SyncWithTransform();
    MarkLayoutDirty();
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
    // A w of 1 makes the matrix's translation apply to the corner.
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
    // Inverts the size formula of GetRect: for a size of 150 in a parent 400 wide with anchors
    // 0.25 and 0.5, the delta is 150 - 100 = 50.
    delta[i] = size - parentSize[i] * (_anchorMax[i] - _anchorMin[i]);
    SetSizeDelta(delta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size)
{
    const int axis = (edge == RectEdge::Top || edge == RectEdge::Bottom) ? 1 : 0;
    const bool end = edge == RectEdge::Top || edge == RectEdge::Right;
    SyncWithTransform();
    const float anchor = end ? 1.0f : 0.0f;
    // The position is that of the pivot, measured from the edge, and is negative from the top or
    // right. Inset 10, size 40 and pivot 0.5 give 30 from the left and -30 from the top.
    const float position = end ? -inset - size * (1.0f - _pivot[axis]) : inset + size * _pivot[axis];
    // A layout pass that repeats the same placement ends here and doesn't mark the element again.
    if (_anchorMin[axis] == anchor && _anchorMax[axis] == anchor && _sizeDelta[axis] == size &&
        _anchoredPosition[axis] == position)
        return;
    _anchorMin[axis] = anchor;
    _anchorMax[axis] = anchor;
    _sizeDelta[axis] = size;
    _anchoredPosition[axis] = position;
    SyncWithTransform();
    MarkLayoutDirty();
}

void RectTransform::Reflect(FieldVisitor& v)
{
    Component::Reflect(v);
    // Only the five inputs are visited; the caches and the last written position are working
    // state.
    v("_anchorMin", _anchorMin);
    v("_anchorMax", _anchorMax);
    v("_anchoredPosition", _anchoredPosition);
    v("_sizeDelta", _sizeDelta);
    v("_pivot", _pivot);
}

} // namespace engine
