#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/ui/PointerEvents.h"

namespace engine
{

class RectTransform;

enum class ScrollMovementType
{
    Unrestricted = 0,
    Elastic = 1, // may be pulled past its edges and springs back
    Clamped = 2,
};

// A scroll view: dragging moves its content inside the viewport on the allowed axes; after a drag the content
// glides on (inertia) and springs back inside the edges. Setting the content's anchored position directly
// also works; the view catches up on the next frame.
class ScrollRect final : public Component,
                         public IInitializePotentialDragHandler,
                         public IBeginDragHandler,
                         public IDragHandler,
                         public IEndDragHandler
{
public:
    Event<Vector2> onValueChanged;

    RectTransform* Content() const { return _content.Get(); }
    void SetContent(RectTransform* content) { _content.Reset(content); }
    // The viewport; null means the scroll view's own rectangle.
    RectTransform* Viewport() const;
    void SetViewport(RectTransform* viewport) { _viewport.Reset(viewport); }
    bool Horizontal() const { return _horizontal; }
    void SetHorizontal(bool v) { _horizontal = v; }
    bool Vertical() const { return _vertical; }
    void SetVertical(bool v) { _vertical = v; }
    ScrollMovementType MovementType() const { return _movementType; }
    void SetMovementType(ScrollMovementType t) { _movementType = t; }
    bool Inertia() const { return _inertia; }
    void SetInertia(bool v) { _inertia = v; }
    const Vector2& Velocity() const { return _velocity; }
    void SetVelocity(const Vector2& v);
    void StopMovement();

    // 0 at the left / bottom edge, 1 at the right / top.
    Vector2 NormalizedPosition();
    void SetNormalizedPosition(const Vector2& p);

    // One step of gliding and springing back (the UI system calls it while the view moves).
    void Step(float unscaledDeltaTime);

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void Reflect(FieldVisitor& v) override;

protected:
    void OnDisable() override;

private:
    friend class UiSystem;
    // Content and viewport rectangles in the viewport's space.
    bool Bounds(Rect& content, Rect& view);
    Vector2 Offset(const Rect& content, const Rect& view) const;
    void MoveContent(const Vector2& anchored);
    void StartMoving();

    Ref<RectTransform> _content;
    Ref<RectTransform> _viewport;
    bool _horizontal = true;
    bool _vertical = true;
    ScrollMovementType _movementType = ScrollMovementType::Elastic;
    float _elasticity = 0.1f;
    bool _inertia = true;
    float _decelerationRate = 0.135f;

    Vector2 _velocity{0.0f};
    bool _dragging = false;
    Vector2 _pointerStart{0.0f};
    Vector2 _contentStart{0.0f};
    Vector2 _previousPosition{0.0f};
    bool _moving = false;
};

} // namespace engine
