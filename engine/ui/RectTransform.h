#pragma once

#include "engine/core/Component.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"

namespace engine
{

enum class RectAxis
{
    Horizontal = 0,
    Vertical = 1,
};

enum class RectEdge
{
    Left,
    Right,
    Top,
    Bottom,
};

// The rectangle of a UI element inside its parent's rectangle: anchors (normalised points of the parent's
// rectangle), a pivot (normalised point of its own), the pivot's position relative to the anchors and the size
// beyond the anchors' span. It keeps the object's Transform at the pivot, so world positions of UI elements are
// screen pixels on screen-space canvases; moving the Transform directly moves the anchored position with it.
class RectTransform final : public Component
{
public:
    const Vector2& AnchorMin() const { return _anchorMin; }
    void SetAnchorMin(const Vector2& v);
    const Vector2& AnchorMax() const { return _anchorMax; }
    void SetAnchorMax(const Vector2& v);
    const Vector2& Pivot() const { return _pivot; }
    void SetPivot(const Vector2& v);
    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(const Vector2& v);
    const Vector2& SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(const Vector2& v);
    // Lower-left and upper-right corners relative to the anchors.
    Vector2 OffsetMin() const;
    void SetOffsetMin(const Vector2& v);
    Vector2 OffsetMax() const;
    void SetOffsetMax(const Vector2& v);

    // The rectangle in its own space, relative to the pivot.
    Rect GetRect() const;
    // Corners in world space: bottom-left, top-left, top-right, bottom-right.
    void GetWorldCorners(Vector3 (&corners)[4]) const;
    void GetLocalCorners(Vector3 (&corners)[4]) const;

    void SetSizeWithCurrentAnchors(RectAxis axis, float size);
    // Anchors the axis to one edge of the parent, `inset` from it, with the given size.
    void SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size);

    // The parent's rect transform, or null for a root (a root canvas or a world-space one).
    RectTransform* ParentRect() const;

    // Takes in moves made on the Transform, then puts the Transform at the pivot's place.
    void SyncWithTransform();

    void Reflect(FieldVisitor& v) override;

protected:
    void Awake() override;

private:
    Vector2 AnchorReference() const;

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _anchoredPosition{0.0f, 0.0f};
    Vector2 _sizeDelta{100.0f, 100.0f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector3 _written{0.0f};
    bool _hasWritten = false;
};

} // namespace engine
