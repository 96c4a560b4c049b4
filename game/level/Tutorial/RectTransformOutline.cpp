/*
 * Lays a frame over another interface rectangle by joining the target's parent, copying its layout
 * and then adjusting the size. Initialize checks the serialized references and prepares the
 * displayer, while AttachTo only places the frame and leaves showing it to whoever uses the
 * displayer. Attaching again, to the same or another target, starts from a fresh copy of the
 * layout.
 */
#include "game/level/Tutorial/RectTransformOutline.h"

#include "engine/core/Transform.h"
#include "engine/serialize/FieldType.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Displayers/BaseDisplayer.h"
#include "game/core/Helpers/Misconfigured.h"

#include <string>

namespace Quorvane::Tutorial::UI
{

void RectTransformOutline::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_outline", _outline);
    visitor("_rectTransform", _rectTransform);
    visitor("_displayer", _displayer);
    visitor("_sizeOffset", _sizeOffset);
}

void RectTransformOutline::RequireField(bool present, std::string_view field) const
{
    if (!present)
        Helpers::ThrowMisconfigured(*this, "RectTransformOutline", "has no " + std::string(field));
}

void RectTransformOutline::Initialize()
{
    RequireField(static_cast<bool>(_rectTransform), "_rectTransform");
    RequireField(static_cast<bool>(_displayer), "_displayer");
    _displayer->Initialize();
}

Displayer::BaseDisplayer* RectTransformOutline::Displayer() const
{
    return _displayer.Get();
}

// May return null: unlike the rectangle and the displayer, the image is not among the required
// fields.
engine::Image* RectTransformOutline::Outline() const
{
    return _outline.Get();
}

void RectTransformOutline::AttachTo(engine::RectTransform& target)
{
    RequireField(static_cast<bool>(_rectTransform), "_rectTransform");
    engine::RectTransform& frame = *_rectTransform;
    frame.GetTransform().SetParent(target.GetTransform().Parent(), false);
    // Local position and anchors are relative to the parent, so the copied values match the target
    // only once both share one.
    CopyAndApplyRectTransformData(frame, target);
    frame.GetTransform().SetSiblingIndex(target.GetTransform().GetSiblingIndex());
    // Works on the size just copied, so repeated calls do not add up: with the default offset a
    // 200 by 100 target always gives 180 by 80.
    frame.SetSizeDelta(frame.SizeDelta() + _sizeOffset);
}

void RectTransformOutline::CopyAndApplyRectTransformData(engine::RectTransform& rectTransform,
                                                         const engine::RectTransform& copyFrom)
{
    engine::Transform& to = rectTransform.GetTransform();
    const engine::Transform& from = copyFrom.GetTransform();
    to.SetLocalPosition(from.LocalPosition());
    to.SetLocalRotation(from.LocalRotation());
    to.SetLocalScale(from.LocalScale());
    rectTransform.SetSizeDelta(copyFrom.SizeDelta());
    rectTransform.SetAnchorMin(copyFrom.AnchorMin());
    rectTransform.SetAnchorMax(copyFrom.AnchorMax());
    rectTransform.SetAnchoredPosition(copyFrom.AnchoredPosition());
    rectTransform.SetPivot(copyFrom.Pivot());
}

} // namespace Quorvane::Tutorial::UI
