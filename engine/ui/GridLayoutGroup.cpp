/*
 * Places children in a grid of equal cells and reports how much room that grid needs. Column and
 * row counts come from a fixed constraint or from how many cells fit the current rectangle;
 * SetLayoutAxis turns them into a cell index for each child and writes one axis per call.
 * GetLayoutSizes does the matching arithmetic without moving anything. In Flexible mode its
 * vertical answer depends on the rectangle's current width, so the width has to be settled before
 * the height is asked for.
 */
#include "engine/ui/GridLayoutGroup.h"

#include "engine/serialize/FieldType.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace engine
{

// The numbers must stay equal to the GridCorner enumerators, which SetLayoutAxis also does
// arithmetic on.
template <> struct EnumNames<GridCorner>
{
    static constexpr std::array values{EnumValue{"UpperLeft", 0}, EnumValue{"UpperRight", 1}, EnumValue{"LowerLeft", 2},
                                       EnumValue{"LowerRight", 3}};
};

template <> struct EnumNames<GridAxis>
{
    static constexpr std::array values{EnumValue{"Horizontal", 0}, EnumValue{"Vertical", 1}};
};

template <> struct EnumNames<GridConstraint>
{
    static constexpr std::array values{EnumValue{"Flexible", 0}, EnumValue{"FixedColumnCount", 1},
                                       EnumValue{"FixedRowCount", 2}};
};

void GridLayoutGroup::SetLayoutAxis(int axis)
{
    const auto& children = CollectChildren();
    const int count = static_cast<int>(children.size());
    // Besides having nothing to place, a count of 0 would give the std::clamp calls below an upper
    // bound under their lower bound of 1.
    if (count == 0)
        return;
    const Vector2 size = Rect().GetRect().Size();
    int cellsX = 1, cellsY = 1;
    if (_constraint == GridConstraint::FixedColumnCount)
    {
        cellsX = _constraintCount;
        // Rounds up to whole rows: 7 children in 3 columns give 3 rows. Taking off 0.001 stops a
        // quotient that lands a hair above a whole number from adding an empty row.
        cellsY = static_cast<int>(std::ceil(static_cast<float>(count) / static_cast<float>(cellsX) - 0.001f));
    }
    else if (_constraint == GridConstraint::FixedRowCount)
    {
        cellsY = _constraintCount;
        cellsX = static_cast<int>(std::ceil(static_cast<float>(count) / static_cast<float>(cellsY) - 0.001f));
    }
    else
    {
        // A row of n cells has n - 1 gaps, so one spacing is added before dividing: width 320, no
        // padding, cells of 100 and spacing 10 give 330 / 110 = 3 columns. At least one column
        // remains when none fits. A step of zero or less cannot be a divisor and counts as
        // unlimited.
        cellsX = _cellSize.x + _spacing.x <= 0.0f
                     ? INT_MAX
                     : std::max(1, static_cast<int>(std::floor(
                                       (size.x - static_cast<float>(_padding.Horizontal()) + _spacing.x + 0.001f) /
                                       (_cellSize.x + _spacing.x))));
        cellsY = _cellSize.y + _spacing.y <= 0.0f
                     ? INT_MAX
                     : std::max(1, static_cast<int>(std::floor(
                                       (size.y - static_cast<float>(_padding.Vertical()) + _spacing.y + 0.001f) /
                                       (_cellSize.y + _spacing.y))));
    }
    // Splits the corner number into a "from the right" and a "from the bottom" flag: UpperRight
    // (1) gives 1 and 0, LowerRight (3) gives 1 and 1.
    const int cornerX = static_cast<int>(_startCorner) % 2;
    const int cornerY = static_cast<int>(_startCorner) / 2;
    int perMainAxis = 1, actualX = 1, actualY = 1;
    if (_startAxis == GridAxis::Horizontal)
    {
        perMainAxis = cellsX;
        // Cuts the counts down to the cells in use, so that alignment works on the occupied block:
        // 2 children with room for 5 columns take up 2. perMainAxis keeps the full 5, as it
        // decides where a row wraps.
        actualX = std::clamp(cellsX, 1, count);
        actualY = std::clamp(cellsY, 1, static_cast<int>(std::ceil(static_cast<float>(count) / perMainAxis)));
    }
    else
    {
        perMainAxis = cellsY;
        actualY = std::clamp(cellsY, 1, count);
        actualX = std::clamp(cellsX, 1, static_cast<int>(std::ceil(static_cast<float>(count) / perMainAxis)));
    }
    // Extent of the occupied block without padding, with one gap fewer than cells.
    const Vector2 required{static_cast<float>(actualX) * _cellSize.x + static_cast<float>(actualX - 1) * _spacing.x,
                           static_cast<float>(actualY) * _cellSize.y + static_cast<float>(actualY - 1) * _spacing.y};
    const Vector2 start{GetStartOffset(0, required.x), GetStartOffset(1, required.y)};
    for (int i = 0; i < count; ++i)
    {
        int x = 0, y = 0;
        if (_startAxis == GridAxis::Horizontal)
        {
            // Indices count from zero: with 3 cells per row, child 4 lands at x = 1, y = 1.
            x = i % perMainAxis;
            y = i / perMainAxis;
        }
        else
        {
            x = i / perMainAxis;
            y = i % perMainAxis;
        }
        // Mirrors the index for a right or bottom corner, since positions are still measured from
        // the block's start: with 3 columns, x = 0 becomes 2.
        if (cornerX == 1)
            x = actualX - 1 - x;
        if (cornerY == 1)
            y = actualY - 1 - y;
        RectTransform& child = *children[static_cast<std::size_t>(i)];
        // Both indices are needed to wrap correctly, but only the requested axis is written.
        if (axis == 0)
            SetChildAlongAxis(child, 0, start.x + (_cellSize.x + _spacing.x) * static_cast<float>(x), _cellSize.x);
        else
            SetChildAlongAxis(child, 1, start.y + (_cellSize.y + _spacing.y) * static_cast<float>(y), _cellSize.y);
    }
}

LayoutSizes GridLayoutGroup::GetLayoutSizes(int axis)
{
    const int count = static_cast<int>(CollectChildren().size());
    LayoutSizes s;
    if (axis == 0)
    {
        // A Flexible grid can shrink to a single column, yet prefers a roughly square block: 10
        // children give ceil(3.16) = 4 columns.
        int minColumns = 1, preferredColumns = 1;
        if (_constraint == GridConstraint::FixedColumnCount)
            minColumns = preferredColumns = _constraintCount;
        else if (_constraint == GridConstraint::FixedRowCount)
            minColumns = preferredColumns =
                static_cast<int>(std::ceil(static_cast<float>(count) / static_cast<float>(_constraintCount) - 0.001f));
        else
            preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
        // Each column brings its spacing and the last one is taken back: 4 columns of 100 with
        // spacing 10 make 430 plus padding.
        const auto width = [&](int columns)
        {
            return static_cast<float>(_padding.Horizontal()) +
                   (_cellSize.x + _spacing.x) * static_cast<float>(columns) - _spacing.x;
        };
        s.min = width(minColumns);
        s.preferred = width(std::max(preferredColumns, 1));
        s.flexible = -1.0f;
        return s;
    }
    int rows = 1;
    if (_constraint == GridConstraint::FixedColumnCount)
        rows = static_cast<int>(std::ceil(static_cast<float>(count) / static_cast<float>(_constraintCount) - 0.001f));
    else if (_constraint == GridConstraint::FixedRowCount)
        rows = _constraintCount;
    else
    {
        // The same fitting formula as in SetLayoutAxis, so the reported rows agree with the placed
        // ones: 7 children at 3 columns need 3 rows.
        const float width = Rect().GetRect().width;
        const int columns = std::max(
            1, static_cast<int>(std::floor((width - static_cast<float>(_padding.Horizontal()) + _spacing.x + 0.001f) /
                                           (_cellSize.x + _spacing.x))));
        rows = static_cast<int>(std::ceil(static_cast<float>(count) / static_cast<float>(columns)));
    }
    // Once the row count is known the height has no slack, so minimum and preferred are equal.
    s.min = s.preferred =
        static_cast<float>(_padding.Vertical()) + (_cellSize.y + _spacing.y) * static_cast<float>(rows) - _spacing.y;
    return s;
}

void GridLayoutGroup::Reflect(FieldVisitor& v)
{
    LayoutGroup::Reflect(v);
    v("_cellSize", _cellSize);
    v("_spacing", _spacing);
    v("_startCorner", _startCorner);
    v("_startAxis", _startAxis);
    v("_constraint", _constraint);
    v("_constraintCount", _constraintCount);
}

} // namespace engine
