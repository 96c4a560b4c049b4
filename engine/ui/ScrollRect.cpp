/*
 * Scrolls a content rectangle inside a viewport by measuring both in the viewport's space and
 * changing the content's anchored position. Drag events place the content from the positions
 * recorded when the drag began. Step samples a velocity from that movement while the drag lasts,
 * and afterwards uses it to glide or to spring back. Offset supplies the correction to the edges
 * for both paths, and each position change goes through MoveContent, which raises onValueChanged.
 * StartMoving hands the view to the UI system, and _moving stays set until Step finds nothing left
 * to do.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vec.h"
#include "engine/serialize/FieldType.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiSystem.h"

#include <cmath>

namespace engine
{

// The numbers match the enumerators of ScrollMovementType, so both lists have to change together.
template <> struct EnumNames<ScrollMovementType>
{
    static constexpr std::array values{EnumValue{"Unrestricted", 0}, EnumValue{"Elastic", 1}, EnumValue{"Clamped", 2}};
};

RectTransform* ScrollRect::Viewport() const
{
    if (RectTransform* v = _viewport.Get())
        return v;
    // Still null on an object without a RectTransform, which is why the callers test the result.
    return GetComponent<RectTransform>();
}

// Returns false, leaving both rectangles unset, when there is no content or no viewport; callers
// must not read them then.
bool ScrollRect::Bounds(Rect& content, Rect& view)
{
    RectTransform* c = _content.Get();
    RectTransform* v = Viewport();
    if (!c || !v)
        return false;
    view = v->GetRect();
    Vector3 corners[4];
    c->GetWorldCorners(corners);
    const Transform& vt = v->GetTransform();
    // Starting from inverted infinities lets the first corner replace both limits.
    Vector2 min{Mathf::Infinity}, max{-Mathf::Infinity};
    for (const Vector3& corner : corners)
    {
        // Going through world space takes in the scale and rotation of either rectangle; the
        // result is the upright box around the four corners.
        const Vector3 p = vt.InverseTransformPoint(corner);
        min = glm::min(min, Vector2{p.x, p.y});
        max = glm::max(max, Vector2{p.x, p.y});
    }
    content = Rect{min.x, min.y, max.x - min.x, max.y - min.y};
    return true;
}

// How far the content must move to sit inside the view (0 where it does). Content smaller than the view
// keeps its top-left corner at the view's.
Vector2 ScrollRect::Offset(const Rect& content, const Rect& view) const
{
    Vector2 offset{0.0f};
    if (_movementType == ScrollMovementType::Unrestricted)
        return offset;
    if (_horizontal)
    {
        // Testing the size first keeps small content from being pulled to both edges in turn. For
        // wider content, with a view from 0 to 100, content from 20 to 220 gives -20, and content
        // from -150 to 50 gives 50.
        if (content.width <= view.width)
            offset.x = view.XMin() - content.XMin();
        else if (content.XMin() > view.XMin())
            offset.x = view.XMin() - content.XMin();
        else if (content.XMax() < view.XMax())
            offset.x = view.XMax() - content.XMax();
    }
    if (_vertical)
    {
        // Vertically the top edge comes first, as y grows upwards: short content is pinned by
        // YMax, not YMin.
        if (content.height <= view.height)
            offset.y = view.YMax() - content.YMax();
        else if (content.YMax() < view.YMax())
            offset.y = view.YMax() - content.YMax();
        else if (content.YMin() > view.YMin())
            offset.y = view.YMin() - content.YMin();
    }
    return offset;
}

void ScrollRect::MoveContent(const Vector2& anchored)
{
    RectTransform* c = _content.Get();
    if (!c)
        return;
    const Vector2 before = c->AnchoredPosition();
    // An unchanged position raises no event, so repeated corrections that come to nothing stay
    // silent.
    if (anchored == before)
        return;
    c->SetAnchoredPosition(anchored);
    // Raised after the move, so listeners get the position measured at the new place.
    onValueChanged.Raise(NormalizedPosition());
}

void ScrollRect::StartMoving()
{
    // A view already handed over is not handed over again while _moving is set.
    if (_moving)
        return;
    if (UiSystem* ui = GetEngine().FindModule<UiSystem>())
        ui->StartScrolling(*this);
    _moving = true;
}

void ScrollRect::SetVelocity(const Vector2& v)
{
    _velocity = v;
    // Needed because a view at rest is not being stepped. With _inertia off, a Step that has no
    // drag or spring-back to handle sets the velocity to zero again.
    StartMoving();
}

void ScrollRect::StopMovement()
{
    _velocity = Vector2{0.0f};
}

void ScrollRect::OnDisable()
{
    // _moving is left alone here; Step clears it when it finds the view inactive.
    _dragging = false;
    _velocity = Vector2{0.0f};
}

Vector2 ScrollRect::NormalizedPosition()
{
    Rect content, view;
    if (!Bounds(content, view))
        return Vector2{0.0f};
    Vector2 n{0.0f};
    const float hx = content.width - view.width, hy = content.height - view.height;
    // With a view from 0 to 100 and content from -50 to 250, hx is 200 and the result is 50 / 200
    // = 0.25. Content that does not exceed the view has no range to divide by, so it reports just
    // 0 or 1.
    n.x = hx > 0.0f ? (view.XMin() - content.XMin()) / hx : (view.XMin() > content.XMin() ? 1.0f : 0.0f);
    n.y = hy > 0.0f ? (view.YMin() - content.YMin()) / hy : (view.YMin() > content.YMin() ? 1.0f : 0.0f);
    return n;
}

void ScrollRect::SetNormalizedPosition(const Vector2& p)
{
    Rect content, view;
    RectTransform* c = _content.Get();
    if (!c || !Bounds(content, view))
        return;
    Vector2 anchored = c->AnchoredPosition();
    const float hx = content.width - view.width, hy = content.height - view.height;
    if (_horizontal && hx > 0.0f)
        anchored.x += (view.XMin() - hx * p.x) - content.XMin();
    if (_vertical && hy > 0.0f)
        anchored.y += (view.YMin() - hy * p.y) - content.YMin();
    MoveContent(anchored);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&)
{
    // Stops a glide before a drag starts. Content past an elastic edge still springs back, now
    // from zero speed.
    _velocity = Vector2{0.0f};
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData)
{
    RectTransform* v = Viewport();
    RectTransform* c = _content.Get();
    if (!v || !c || !IsActiveAndEnabled())
        return;
    // From where the finger went down, so that the content keeps under it past the drag threshold.
    RectTransformUtility::ScreenPointToLocalPointInRectangle(*v, eventData.pressPosition, eventData.pressEventCamera,
                                                             _pointerStart);
    _contentStart = c->AnchoredPosition();
    // Gives the first velocity sample in Step a starting point; an old position would show up as a
    // jump in speed.
    _previousPosition = _contentStart;
    _dragging = true;
    StartMoving();
}

void ScrollRect::OnDrag(PointerEventData& eventData)
{
    RectTransform* v = Viewport();
    RectTransform* c = _content.Get();
    if (!_dragging || !v || !c)
        return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*v, eventData.position, eventData.pressEventCamera,
                                                                  local))
        return;
    Vector2 delta = local - _pointerStart;
    if (!_horizontal)
        delta.x = 0.0f;
    if (!_vertical)
        delta.y = 0.0f;
    // Measured from the start of the drag rather than the last event, so edge corrections do not
    // add up from one event to the next.
    Vector2 target = _contentStart + delta;
    // Clamp or stretch against the edges from where the drag would put it.
    MoveContent(target);
    // The content has to be at the target already, since Bounds reads its actual corners.
    Rect content, view;
    if (Bounds(content, view))
    {
        const Vector2 offset = Offset(content, view);
        if (_movementType == ScrollMovementType::Clamped)
            MoveContent(target + offset);
        else if (_movementType == ScrollMovementType::Elastic)
        {
            // Turns the distance past the edge into a smaller one that grows ever more slowly and
            // stays below the view size. Pulled 100 past the edge of a view 100 wide, it gives (1
            // - 1 / 1.55) * 100, about 35.
            auto rubber = [](float overStretching, float viewSize)
            {
                return (1.0f - 1.0f / (std::abs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize *
                       Mathf::Sign(overStretching);
            };
            Vector2 t = target;
            if (offset.x != 0.0f && view.width > 0.0f)
                t.x = target.x + offset.x - rubber(offset.x, view.width);
            if (offset.y != 0.0f && view.height > 0.0f)
                t.y = target.y + offset.y - rubber(offset.y, view.height);
            MoveContent(t);
        }
    }
}

void ScrollRect::OnEndDrag(PointerEventData&)
{
    _dragging = false;
}

void ScrollRect::Step(float dt)
{
    RectTransform* c = _content.Get();
    if (!c || !IsActiveAndEnabled())
    {
        _moving = false;
        return;
    }
    // A zero step would divide by zero in the velocity sample; the view stays registered and goes
    // on with the next step.
    if (dt <= 0.0f)
        return;
    Rect content, view;
    if (!Bounds(content, view))
    {
        _moving = false;
        return;
    }
    const Vector2 position = c->AnchoredPosition();
    if (_dragging)
    {
        // Velocity follows the finger, for the glide after it lifts.
        const Vector2 v = (position - _previousPosition) / dt;
        // Blends samples instead of taking the last one: at dt 0.02 the weight is 0.2. A finger
        // resting before it lifts gives zero samples, so the glide fades.
        _velocity = Vec::Lerp(_velocity, v, dt * 10.0f);
        _previousPosition = position;
        return;
    }
    const Vector2 offset = Offset(content, view);
    Vector2 next = position;
    bool settled = true;
    for (int axis = 0; axis < 2; ++axis)
    {
        if (_movementType == ScrollMovementType::Elastic && offset[axis] != 0.0f)
        {
            float speed = _velocity[axis];
            // SmoothDamp takes the current speed and updates it, so a fling past the edge runs
            // smoothly into the spring-back.
            next[axis] = Mathf::SmoothDamp(position[axis], position[axis] + offset[axis], speed, _elasticity, dt);
            if (std::abs(speed) < 1.0f)
                speed = 0.0f;
            _velocity[axis] = speed;
            // Content outside its edges keeps the view stepping even when its speed has been cut
            // to zero.
            settled = false;
        }
        else if (_inertia && _velocity[axis] != 0.0f)
        {
            // The rate is the share of speed left after one second, whatever the frame rate: at
            // 0.135, a speed of 1000 drops to 135.
            _velocity[axis] *= std::pow(_decelerationRate, dt);
            // Decay by a factor only approaches zero, so a small speed is cut off to let the view
            // come to rest.
            if (std::abs(_velocity[axis]) < 1.0f)
                _velocity[axis] = 0.0f;
            next[axis] += _velocity[axis] * dt;
            settled = settled && _velocity[axis] == 0.0f;
        }
        else
            _velocity[axis] = 0.0f;
    }
    if (_movementType == ScrollMovementType::Clamped)
    {
        // Moves first so that Offset is measured at the new place, then corrects from there.
        MoveContent(next);
        if (Bounds(content, view))
            next += Offset(content, view);
    }
    MoveContent(next);
    // The velocity is tested again because a listener called from MoveContent may have set a new
    // one, and StartMoving does nothing while _moving is true.
    if (settled && _velocity == Vector2{0.0f})
        _moving = false;
}

void ScrollRect::Reflect(FieldVisitor& v)
{
    // Only the settings are visited; velocity, drag and movement state belong to the running view.
    Component::Reflect(v);
    v("_content", _content);
    v("_viewport", _viewport);
    v("_horizontal", _horizontal);
    v("_vertical", _vertical);
    v("_movementType", _movementType);
    v("_elasticity", _elasticity);
    v("_inertia", _inertia);
    v("_decelerationRate", _decelerationRate);
}

} // namespace engine
