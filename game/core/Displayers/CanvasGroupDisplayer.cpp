/*
 * Supplies the fade's switched object, its required references and its reflected fields.
 */
#include "game/core/Displayers/CanvasGroupDisplayer.h"

namespace Quorvane::Displayer
{

engine::GameObject* CanvasGroupDisplayer::SwitchedObject() const
{
    engine::RectTransform* content = _content.Get();
    return content ? &content->GetGameObject() : nullptr;
}

void CanvasGroupDisplayer::CheckConfiguration() const
{
    // RequireField throws at the first gap, so with both references empty only this one is
    // reported.
    RequireField(static_cast<bool>(_canvasGroup), "_canvasGroup");
    RequireField(static_cast<bool>(_content), "_content");
}

void CanvasGroupDisplayer::Reflect(engine::FieldVisitor& visitor)
{
    BaseDisplayer::Reflect(visitor);
    visitor("_canvasGroup", _canvasGroup);
    visitor("_content", _content);
    // No show delay is reflected, so it keeps its default of 0.
    ReflectTiming(visitor, false, true, true);
}

} // namespace Quorvane::Displayer
