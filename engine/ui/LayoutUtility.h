#pragma once

#include "engine/ui/LayoutElementSizes.h"

namespace engine
{

class RectTransform;

// The sizes layout groups read from an element: from its layout components (text, images, groups, layout
// elements), each value by priority; 0 where none gives one. The preferred size is never below the minimum.
struct LayoutUtility
{
    // All three at once, asking each layout component once; none negative, preferred at least min.
    static LayoutSizes GetSizes(RectTransform& rect, int axis);
    static float GetMinSize(RectTransform& rect, int axis);
    static float GetPreferredSize(RectTransform& rect, int axis);
    static float GetFlexibleSize(RectTransform& rect, int axis);
    // True when a LayoutElement takes the element out of its parent's layout.
    static bool IgnoresLayout(RectTransform& rect);
};

} // namespace engine
