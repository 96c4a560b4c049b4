/*
 * Holds the grid's settings and the enums that name its choices. Setters store a value and mark
 * the layout dirty, without moving children themselves; the new arrangement appears when
 * SetLayoutAxis next runs for each axis.
 */
#pragma once

#include "engine/math/Vector.h"
#include "engine/ui/LayoutGroup.h"

namespace engine
{

// The values carry meaning: odd ones lie on the right, those from 2 up at the bottom.
// SetLayoutAxis relies on this through % 2 and / 2.
enum class GridCorner
{
    UpperLeft = 0,
    UpperRight = 1,
    LowerLeft = 2,
    LowerRight = 3,
};

enum class GridAxis
{
    Horizontal = 0,
    Vertical = 1,
};

enum class GridConstraint
{
    Flexible = 0,
    FixedColumnCount = 1,
    FixedRowCount = 2,
};

// Children in cells of one size, filled row by row (or column by column) from a corner.
class GridLayoutGroup final : public LayoutGroup
{
public:
    const Vector2& CellSize() const { return _cellSize; }
    void SetCellSize(const Vector2& s)
    {
        _cellSize = s;
        RectTransform::MarkLayoutDirtyOf(*this);
    }
    const Vector2& Spacing() const { return _spacing; }
    void SetSpacing(const Vector2& s)
    {
        _spacing = s;
        RectTransform::MarkLayoutDirtyOf(*this);
    }
    void SetStartCorner(GridCorner c)
    {
        _startCorner = c;
        RectTransform::MarkLayoutDirtyOf(*this);
    }
    void SetStartAxis(GridAxis a)
    {
        _startAxis = a;
        RectTransform::MarkLayoutDirtyOf(*this);
    }
    void SetConstraint(GridConstraint c, int count)
    {
        _constraint = c;
        // The count is used as a divisor, so zero and negative values become 1.
        _constraintCount = count < 1 ? 1 : count;
        RectTransform::MarkLayoutDirtyOf(*this);
    }

    void SetLayoutAxis(int axis) override;
    LayoutSizes GetLayoutSizes(int axis) override;
    void Reflect(FieldVisitor& v) override;

private:
    Vector2 _cellSize{100.0f, 100.0f};
    Vector2 _spacing{0.0f, 0.0f};
    GridCorner _startCorner = GridCorner::UpperLeft;
    GridAxis _startAxis = GridAxis::Horizontal;
    GridConstraint _constraint = GridConstraint::Flexible;
    // Ignored while the constraint is Flexible.
    int _constraintCount = 2;
};

} // namespace engine
