/*
 * Resizes an element to the minimum or preferred size that LayoutUtility reports for it, one axis
 * per call. An axis left unconstrained is not touched.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/serialize/FieldType.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine
{

template <> struct EnumNames<FitMode>
{
    static constexpr std::array values{EnumValue{"Unconstrained", 0}, EnumValue{"MinSize", 1},
                                       EnumValue{"PreferredSize", 2}};
};

void ContentSizeFitter::Apply(int axis)
{
    const FitMode mode = axis == 0 ? _horizontalFit : _verticalFit;
    if (mode == FitMode::Unconstrained)
        return;
    // The rectangle is looked up once and kept; if there is none yet, nothing is resized and the
    // next call looks again.
    RectTransform* rt = _rect.Get();
    if (!rt)
    {
        rt = GetComponent<RectTransform>();
        if (!rt)
            return;
        _rect.Reset(rt);
    }
    const LayoutSizes sizes = LayoutUtility::GetSizes(*rt, axis);
    const float size = mode == FitMode::MinSize ? sizes.min : sizes.preferred;
    // The size is set against the current anchors, so a stretched element gets this size too.
    rt->SetSizeWithCurrentAnchors(axis == 0 ? RectAxis::Horizontal : RectAxis::Vertical, size);
}

void ContentSizeFitter::Reflect(FieldVisitor& v)
{
    Component::Reflect(v);
    v("_horizontalFit", _horizontalFit);
    v("_verticalFit", _verticalFit);
}

void ContentSizeFitter::OnEnable()
{
    RectTransform::ComponentsChanged(GetGameObject());
}

void ContentSizeFitter::OnDisable()
{
    RectTransform::ComponentsChanged(GetGameObject());
}

} // namespace engine
