/*
 * Lays children out in one line, as a row or a column depending on _vertical. GetChildSizes
 * supplies each child's sizes, CalcAlongAxis combines them into totals, and SetChildrenAlongAxis
 * compares those totals with the rectangle to hand out the space. Both axes go through the same
 * code: along the line sizes add up, across it the largest child counts. GetLayoutSizes returns
 * the same totals, so what the group reports and what it places rest on one calculation.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include "engine/math/Mathf.h"
#include "engine/serialize/FieldType.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine
{

void HorizontalOrVerticalLayoutGroup::GetChildSizes(RectTransform& child, int axis, float& min, float& preferred,
                                                    float& flexible) const
{
    const bool control = axis == 0 ? _childControlWidth : _childControlHeight;
    const bool expand = axis == 0 ? _childForceExpandWidth : _childForceExpandHeight;
    // A child whose size is not controlled counts with its own SizeDelta as both minimum and
    // preferred, so it never shrinks.
    if (!control)
    {
        min = child.SizeDelta()[axis];
        preferred = min;
        flexible = 0.0f;
    }
    else
    {
        const LayoutSizes s = LayoutUtility::GetSizes(child, axis);
        min = s.min;
        preferred = s.preferred;
        flexible = s.flexible;
    }
    // Raises the weight to at least 1, which also replaces a negative "not given"; a larger weight
    // of the child's own is kept.
    if (expand)
        flexible = std::max(flexible, 1.0f);
}

HorizontalOrVerticalLayoutGroup::Totals HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis)
{
    const float padding = static_cast<float>(axis == 0 ? _padding.Horizontal() : _padding.Vertical());
    Totals t{padding, padding, 0.0f};
    // True when the axis runs across the line: a column (_vertical) on axis 0, or a row on axis 1.
    const bool alongOther = _vertical ^ (axis == 1);
    const auto& children = CollectChildren();
    for (RectTransform* child : children)
    {
        float min = 0, preferred = 0, flexible = 0;
        GetChildSizes(*child, axis, min, preferred, flexible);
        if (alongOther)
        {
            t.min = std::max(min + padding, t.min);
            t.preferred = std::max(preferred + padding, t.preferred);
            t.flexible = std::max(flexible, t.flexible);
        }
        else
        {
            t.min += min + _spacing;
            t.preferred += preferred + _spacing;
            t.flexible += flexible;
        }
    }
    // The loop added a spacing after every child, but only the gaps between them count. With
    // padding 20, spacing 10 and children of 100 and 50, preferred is 20 + 110 + 60 - 10 = 180. An
    // empty group keeps just its padding.
    if (!alongOther && !children.empty())
    {
        t.min -= _spacing;
        t.preferred -= _spacing;
    }
    t.preferred = std::max(t.min, t.preferred);
    return t;
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis)
{
    const Totals totals = CalcAlongAxis(axis);
    const float size = Rect().GetRect().Size()[axis];
    const bool control = axis == 0 ? _childControlWidth : _childControlHeight;
    const float alignment = GetAlignmentOnAxis(axis);
    const bool alongOther = _vertical ^ (axis == 1);
    const float padding = static_cast<float>(axis == 0 ? _padding.Horizontal() : _padding.Vertical());
    const auto& children = CollectChildren();

    if (alongOther)
    {
        const float inner = size - padding;
        for (RectTransform* child : children)
        {
            float min = 0, preferred = 0, flexible = 0;
            GetChildSizes(*child, axis, min, preferred, flexible);
            // A flexible child fills the inner space, others stop at their preferred size, and
            // none goes below its minimum. With inner 180, minimum 50 and preferred 120, the
            // result is 180 if flexible, otherwise 120.
            const float required = Mathf::Clamp(inner, min, flexible > 0.0f ? size : preferred);
            const float start = GetStartOffset(axis, required);
            if (control)
                SetChildAlongAxis(*child, axis, start, required);
            else
                SetChildAlongAxis(*child, axis, start + (required - child->SizeDelta()[axis]) * alignment);
        }
        return;
    }

    float position = static_cast<float>(axis == 0 ? _padding.left : _padding.top);
    float flexibleMultiplier = 0.0f;
    const float surplus = size - totals.preferred;
    if (surplus > 0.0f)
    {
        // With no flexible child the surplus stays outside the line, which is aligned as a block;
        // GetStartOffset is given the content without padding. Otherwise the surplus is shared by
        // weight: size 300, preferred 180 and total weight 2 give 60 per unit.
        if (totals.flexible == 0.0f)
            position = GetStartOffset(axis, totals.preferred - padding);
        else
            flexibleMultiplier = surplus / totals.flexible;
    }
    float minMaxLerp = 0.0f;
    // Between minimum and preferred, children grow in step: totals of 100 and 200 in a size of 150
    // give 0.5. Below the minimum the factor is 0 and the line overflows. The test avoids dividing
    // by zero when both totals match.
    if (totals.min != totals.preferred)
        minMaxLerp = Mathf::Clamp01((size - totals.min) / (totals.preferred - totals.min));
    for (RectTransform* child : children)
    {
        float min = 0, preferred = 0, flexible = 0;
        GetChildSizes(*child, axis, min, preferred, flexible);
        float childSize = Mathf::Lerp(min, preferred, minMaxLerp) + flexible * flexibleMultiplier;
        if (control)
            SetChildAlongAxis(*child, axis, position, childSize);
        else
            SetChildAlongAxis(*child, axis, position + (childSize - child->SizeDelta()[axis]) * alignment);
        // Advances by the slot rather than the child's own size, so an uncontrolled child in an
        // expanded slot still leaves the next one in its proper place.
        position += childSize + _spacing;
    }
}

LayoutSizes HorizontalOrVerticalLayoutGroup::GetLayoutSizes(int axis)
{
    const Totals t = CalcAlongAxis(axis);
    return LayoutSizes{t.min, t.preferred, t.flexible};
}

void HorizontalOrVerticalLayoutGroup::Reflect(FieldVisitor& v)
{
    LayoutGroup::Reflect(v);
    v("_spacing", _spacing);
    v("_childForceExpandWidth", _childForceExpandWidth);
    v("_childForceExpandHeight", _childForceExpandHeight);
    v("_childControlWidth", _childControlWidth);
    v("_childControlHeight", _childControlHeight);
}

} // namespace engine
