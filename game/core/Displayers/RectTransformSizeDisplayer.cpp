/*
 * Finds the object behind the resized rectangle and hands the rectangle and both sizes to a field
 * visitor.
 */
#include "game/core/Displayers/RectTransformSizeDisplayer.h"

namespace Quorvane::Displayer
{

// Null for an empty _content, which CurrentValue and ApplyValue do not test for.
engine::GameObject* RectTransformSizeDisplayer::SwitchedObject() const
{
    engine::RectTransform* content = _content.Get();
    return content ? &content->GetGameObject() : nullptr;
}

void RectTransformSizeDisplayer::Reflect(engine::FieldVisitor& visitor)
{
    BaseDisplayer::Reflect(visitor);
    visitor("_content", _content);
    visitor("_showedSize", _showedSize);
    visitor("_hiddenSize", _hiddenSize);
    ReflectTiming(visitor, true, true, true);
}

} // namespace Quorvane::Displayer
