/*
 * Gives layout groups their common work: choosing the children that take part, turning padding and
 * alignment into a start offset, and placing a child through its RectTransform. The child list and
 * the offsets both read the group's own rectangle, which Rect() caches.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/serialize/FieldType.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine
{

void RectOffset::Reflect(FieldVisitor& v)
{
    v("left", left);
    v("right", right);
    v("top", top);
    v("bottom", bottom);
}

void LayoutGroup::OnEnable()
{
    RectTransform::ComponentsChanged(GetGameObject());
}

void LayoutGroup::OnDisable()
{
    RectTransform::ComponentsChanged(GetGameObject());
}

RectTransform& LayoutGroup::Rect() const
{
    if (RectTransform* cached = _rect.Get())
        return *cached;
    RectTransform* rt = GetComponent<RectTransform>();
    // A missing rectangle is added even from this const method, so callers can rely on the
    // returned reference.
    if (!rt)
        rt = &GetGameObject().AddComponent<RectTransform>();
    _rect.Reset(rt);
    return *rt;
}

const std::vector<RectTransform*>& LayoutGroup::CollectChildren()
{
    // One buffer is refilled on each call, so a reference from an earlier call shows the new
    // contents.
    _children.clear();
    for (const Ref<RectTransform>& ref : Rect().ChildRects())
    {
        RectTransform* rt = ref.Get();
        if (rt && rt->GetGameObject().ActiveInHierarchy() && !LayoutUtility::IgnoresLayout(*rt))
            _children.push_back(rt);
    }
    return _children;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const
{
    // Remainder is the column, integer quotient the row: value 5 gives 1.0 horizontally and 0.5
    // vertically.
    const int a = static_cast<int>(_childAlignment);
    return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const
{
    const float required =
        requiredSpaceWithoutPadding + static_cast<float>(axis == 0 ? _padding.Horizontal() : _padding.Vertical());
    const float available = Rect().GetRect().Size()[axis];
    // With 200 available, 100 of content, padding 10 left and 20 right and alignment 0.5, the
    // surplus is 70 and the offset 10 + 35 = 45. Oversized content makes the surplus negative.
    const float surplus = available - required;
    return static_cast<float>(axis == 0 ? _padding.left : _padding.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position, float size)
{
    child.SetInsetAndSizeFromParentEdge(axis == 0 ? RectEdge::Left : RectEdge::Top, position, size);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position)
{
    child.SetInsetAndSizeFromParentEdge(axis == 0 ? RectEdge::Left : RectEdge::Top, position, child.SizeDelta()[axis]);
}

void LayoutGroup::Reflect(FieldVisitor& v)
{
    Component::Reflect(v);
    v("_padding", _padding);
    v("_childAlignment", _childAlignment);
}

} // namespace engine
