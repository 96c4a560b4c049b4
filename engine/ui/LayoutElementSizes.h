#pragma once

namespace engine
{

// Minimum, preferred and flexible size of a UI element on one axis; a negative value means "not given".
struct LayoutSizes
{
    float min = -1.0f;
    float preferred = -1.0f;
    float flexible = -1.0f;
};

// A component that tells layout groups how big it wants to be (text, images, layout groups, layout elements).
// Where several do, each value comes from the highest priority that gives it, the largest among equals.
class ILayoutElement
{
public:
    virtual ~ILayoutElement() = default;
    // axis 0 horizontal, 1 vertical.
    virtual LayoutSizes GetLayoutSizes(int axis) = 0;
    virtual int LayoutPriority() const { return 0; }
};

} // namespace engine
