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
    RectTransform* rt = GetComponent<RectTransform>();
    if (!rt || mode == FitMode::Unconstrained)
        return;
    const float size =
        mode == FitMode::MinSize ? LayoutUtility::GetMinSize(*rt, axis) : LayoutUtility::GetPreferredSize(*rt, axis);
    rt->SetSizeWithCurrentAnchors(axis == 0 ? RectAxis::Horizontal : RectAxis::Vertical, size);
}

void ContentSizeFitter::Reflect(FieldVisitor& v)
{
    Component::Reflect(v);
    v("_horizontalFit", _horizontalFit);
    v("_verticalFit", _verticalFit);
}

} // namespace engine
