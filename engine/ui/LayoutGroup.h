#pragma once

#include "engine/core/Component.h"
#include "engine/ui/LayoutElementSizes.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLayout.h"

#include <vector>

namespace engine
{

class RectTransform;

struct RectOffset
{
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;

    int Horizontal() const { return left + right; }
    int Vertical() const { return top + bottom; }
    void Reflect(FieldVisitor& v);
};

// Places and sizes the active children of its element (those not taken out by a LayoutElement). The UI system
// runs it every layout pass, before it lays out the children themselves.
class LayoutGroup : public Component, public ILayoutElement
{
public:
    const RectOffset& Padding() const { return _padding; }
    void SetPadding(const RectOffset& p)
    {
        _padding = p;
        RectTransform::MarkLayoutDirtyOf(*this);
    }
    TextAnchor ChildAlignment() const { return _childAlignment; }
    void SetChildAlignment(TextAnchor a)
    {
        _childAlignment = a;
        RectTransform::MarkLayoutDirtyOf(*this);
    }

    // Places and sizes the children on one axis (0 horizontal, 1 vertical). The UI system does the horizontal
    // axis of a whole canvas first, then the vertical one, since heights (of wrapped text) follow widths.
    virtual void SetLayoutAxis(int axis) = 0;
    void SetLayout()
    {
        SetLayoutAxis(0);
        SetLayoutAxis(1);
    }

    void Reflect(FieldVisitor& v) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    RectTransform& Rect() const;
    // The children taking part, in sibling order (reused buffer).
    const std::vector<RectTransform*>& CollectChildren();
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    float GetAlignmentOnAxis(int axis) const;
    static void SetChildAlongAxis(RectTransform& child, int axis, float position, float size);
    static void SetChildAlongAxis(RectTransform& child, int axis, float position);

    RectOffset _padding;
    TextAnchor _childAlignment = TextAnchor::UpperLeft;

private:
    std::vector<RectTransform*> _children;
    mutable Ref<RectTransform> _rect;
};

} // namespace engine
