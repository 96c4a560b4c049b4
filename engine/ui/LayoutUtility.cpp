/*
 * Merges the sizes offered by an element's layout components into one minimum, preferred and
 * flexible size per axis. GetSizes walks the cached component links and passes every value through
 * Offer; the single-size getters run that whole walk and return one field.
 */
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
// Each value from the highest priority that gives it (not negative), the largest among equals.
void Offer(float value, int priority, float& best, int& bestPriority)
{
    // A negative value means "not given", so it can't displace a lower priority's value.
    if (value < 0.0f)
        return;
    if (priority > bestPriority)
    {
        bestPriority = priority;
        best = value;
    }
    else if (priority == bestPriority)
        best = std::max(best, value);
}
} // namespace

LayoutSizes LayoutUtility::GetSizes(RectTransform& rect, int axis)
{
    LayoutSizes best{0.0f, 0.0f, 0.0f};
    // Each size tracks its own priority, so the three results may come from different components.
    int minPriority = -1 << 30, preferredPriority = -1 << 30, flexiblePriority = -1 << 30;
    for (const UiLinks::LayoutSource& source : rect.Links().layoutElements)
    {
        // The raw interface pointer may be used only after this reference has been found alive.
        const Component* c = source.component.Get();
        if (!c || !c->IsActiveAndEnabled())
            continue;
        const LayoutSizes s = source.element->GetLayoutSizes(axis);
        const int priority = source.element->LayoutPriority();
        Offer(s.min, priority, best.min, minPriority);
        Offer(s.preferred, priority, best.preferred, preferredPriority);
        Offer(s.flexible, priority, best.flexible, flexiblePriority);
    }
    // A minimum of 60 with a preferred size of 40 yields 60 for both.
    best.preferred = std::max(best.min, best.preferred);
    return best;
}

float LayoutUtility::GetMinSize(RectTransform& rect, int axis)
{
    return GetSizes(rect, axis).min;
}

float LayoutUtility::GetPreferredSize(RectTransform& rect, int axis)
{
    return GetSizes(rect, axis).preferred;
}

float LayoutUtility::GetFlexibleSize(RectTransform& rect, int axis)
{
    return GetSizes(rect, axis).flexible;
}

bool LayoutUtility::IgnoresLayout(RectTransform& rect)
{
    const LayoutElement* e = rect.Links().layoutElement.Get();
    return e && e->IsActiveAndEnabled() && e->IgnoreLayout();
}

} // namespace engine
