#pragma once

#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine
{

// Children in a row or a column with spacing: sized to their preferred sizes when controlling child sizes,
// sharing the surplus by flexibility (force-expand counts every child as flexible), aligned in the rest.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup
{
public:
    float Spacing() const { return _spacing; }
    void SetSpacing(float s)
    {
        _spacing = s;
        RectTransform::MarkLayoutDirtyOf(*this);
    }
    void SetChildControl(bool width, bool height)
    {
        _childControlWidth = width;
        _childControlHeight = height;
        RectTransform::MarkLayoutDirtyOf(*this);
    }
    void SetChildForceExpand(bool width, bool height)
    {
        _childForceExpandWidth = width;
        _childForceExpandHeight = height;
        RectTransform::MarkLayoutDirtyOf(*this);
    }

    void SetLayoutAxis(int axis) override { SetChildrenAlongAxis(axis); }
    LayoutSizes GetLayoutSizes(int axis) override;
    void Reflect(FieldVisitor& v) override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : _vertical(vertical) {}

private:
    struct Totals
    {
        float min = 0.0f, preferred = 0.0f, flexible = 0.0f;
    };
    Totals CalcAlongAxis(int axis);
    void SetChildrenAlongAxis(int axis);
    void GetChildSizes(RectTransform& child, int axis, float& min, float& preferred, float& flexible) const;

    bool _vertical;
    float _spacing = 0.0f;
    bool _childForceExpandWidth = true;
    bool _childForceExpandHeight = true;
    bool _childControlWidth = true;
    bool _childControlHeight = true;
};

} // namespace engine
