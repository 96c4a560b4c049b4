/*
 * Reports the fixed sizes set on this component to layout, one axis at a time. Switching it on or
 * off notifies the RectTransform through ComponentsChanged, since its sizes start or stop
 * counting.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/serialize/FieldType.h"
#include "engine/ui/RectTransform.h"

namespace engine
{

LayoutSizes LayoutElement::GetLayoutSizes(int axis)
{
    // Values left at -1 are passed on unchanged, so each size can be overridden separately.
    if (axis == 0)
        return LayoutSizes{_minWidth, _preferredWidth, _flexibleWidth};
    return LayoutSizes{_minHeight, _preferredHeight, _flexibleHeight};
}

void LayoutElement::Reflect(FieldVisitor& v)
{
    Component::Reflect(v);
    v("_ignoreLayout", _ignoreLayout);
    v("_minWidth", _minWidth);
    v("_minHeight", _minHeight);
    v("_preferredWidth", _preferredWidth);
    v("_preferredHeight", _preferredHeight);
    v("_flexibleWidth", _flexibleWidth);
    v("_flexibleHeight", _flexibleHeight);
    v("_layoutPriority", _layoutPriority);
}

void LayoutElement::OnEnable()
{
    RectTransform::ComponentsChanged(GetGameObject());
}

void LayoutElement::OnDisable()
{
    RectTransform::ComponentsChanged(GetGameObject());
}

} // namespace engine
