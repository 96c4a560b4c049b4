#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"

#include <vector>

namespace engine
{

class Canvas;
class CanvasGroup;
class Component;
class ContentSizeFitter;
class Graphic;
class ILayoutElement;
class LayoutElement;
class LayoutGroup;
class Mask;

// The UI components of an element's object, looked up once after one of them came or went, so that layout and
// drawing read them without searching the object. Each may be disabled: check before use.
struct UiLinks
{
    Ref<Canvas> canvas;
    Ref<CanvasGroup> canvasGroup;
    Ref<ContentSizeFitter> fitter;
    Ref<Graphic> graphic;
    Ref<LayoutElement> layoutElement;
    Ref<LayoutGroup> layoutGroup;
    Ref<Mask> mask;
    struct LayoutSource
    {
        Ref<Component> component;
        ILayoutElement* element = nullptr; // the same object's interface, valid while `component` reads
    };
    std::vector<LayoutSource> layoutElements; // in component order
};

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
//
// The UI lays an element out again only when marked: its setters, its Transform's changes, its activation and
// the UI components on its object mark it (MarkLayoutDirty); the UI system then re-lays out the element's
// subtree from its topmost layout-group parent.
class RectTransform final : public Component, public ITransformListener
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

    // Something this element's layout reads changed (its rectangle, a layout size, a text): it and its layout
    // parents are laid out again at the next layout. Costs nothing when already marked.
    void MarkLayoutDirty();
    // A UI component on `object` came, went, or was switched on or off: its element looks its components up
    // again and is laid out and collected again.
    static void ComponentsChanged(GameObject& object);
    // Marks the element of a UI component's object (a layout property or a drawing setting of it changed).
    static void MarkLayoutDirtyOf(const Component& component);
    const UiLinks& Links();
    // The children that have rectangles, in sibling order (an entry reads empty once its element is gone).
    const std::vector<Ref<RectTransform>>& ChildRects();
    // Times this element was laid out (the horizontal pass), for tests of what a change re-lays out.
    int LayoutCount() const { return _layoutCount; }

    void Reflect(FieldVisitor& v) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class UiSystem;
    void OnTransformChanged(bool hierarchy) override;
    Vector2 AnchorReference() const;
    void ForgetChildrenParent();
    void MarkGroupLayoutDirty();

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _anchoredPosition{0.0f, 0.0f};
    Vector2 _sizeDelta{100.0f, 100.0f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector3 _written{0.0f};
    bool _hasWritten = false;

    UiLinks _links;
    bool _linksKnown = false;
    mutable Ref<RectTransform> _parentRect;
    mutable bool _parentKnown = false;
    std::vector<Ref<RectTransform>> _childRects;
    bool _childrenKnown = false;
    bool _listening = false;
    bool _queued = false;      // in the UI system's list of marks
    bool _pendingRoot = false; // a root of this layout pass
    int _layoutCount = 0;
};

} // namespace engine
