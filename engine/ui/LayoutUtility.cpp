#include "engine/ui/LayoutUtility.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutElementSizes.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine
{

namespace
{
// One of min (0), preferred (1) or flexible (2).
float Property(RectTransform& rect, int axis, int which)
{
    float best = 0.0f;
    int bestPriority = -1 << 30;
    for (const auto& c : rect.GetGameObject().Components())
    {
        if (!c->IsActiveAndEnabled())
            continue;
        auto* element = dynamic_cast<ILayoutElement*>(c.get());
        if (!element)
            continue;
        const LayoutSizes s = element->GetLayoutSizes(axis);
        const float v = which == 0 ? s.min : which == 1 ? s.preferred : s.flexible;
        if (v < 0.0f)
            continue;
        const int priority = element->LayoutPriority();
        if (priority > bestPriority)
        {
            bestPriority = priority;
            best = v;
        }
        else if (priority == bestPriority)
            best = std::max(best, v);
    }
    return best;
}
} // namespace

float LayoutUtility::GetMinSize(RectTransform& rect, int axis)
{
    return Property(rect, axis, 0);
}

float LayoutUtility::GetPreferredSize(RectTransform& rect, int axis)
{
    return std::max(Property(rect, axis, 0), Property(rect, axis, 1));
}

float LayoutUtility::GetFlexibleSize(RectTransform& rect, int axis)
{
    return Property(rect, axis, 2);
}

bool LayoutUtility::IgnoresLayout(const RectTransform& rect)
{
    const LayoutElement* e = rect.GetComponent<LayoutElement>();
    return e && e->IsActiveAndEnabled() && e->IgnoreLayout();
}

} // namespace engine
