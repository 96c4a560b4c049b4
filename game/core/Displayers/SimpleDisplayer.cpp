/*
 * Turns the content's game object on or off in one step, and reports completion at once for the
 * started variants but not for the immediate ones.
 */
#include "game/core/Displayers/SimpleDisplayer.h"

#include "engine/core/GameObject.h"
#include "engine/serialize/FieldType.h"

namespace Quorvane::Displayer
{

void SimpleDisplayer::Initialize()
{
    if (_hideOnInitialize)
        HideImmediate();
}

void SimpleDisplayer::OnHideStarted()
{
    // Switch first, then raise: handlers of the completion find the content already off.
    SetContentActive(false);
    RaiseHideCompleted();
}

void SimpleDisplayer::OnShowStarted()
{
    SetContentActive(true);
    RaiseShowCompleted();
}

void SimpleDisplayer::OnHideImmediate()
{
    SetContentActive(false);
}

void SimpleDisplayer::OnShowImmediate()
{
    SetContentActive(true);
}

// With no content nothing is switched, yet OnShowStarted and OnHideStarted still raise their
// completions, so whoever waits for them is not held up.
void SimpleDisplayer::SetContentActive(bool active)
{
    if (engine::RectTransform* content = _content.Get())
        content->GetGameObject().SetActive(active);
}

void SimpleDisplayer::Reflect(engine::FieldVisitor& visitor)
{
    BaseDisplayer::Reflect(visitor);
    visitor("_content", _content);
    visitor("_hideOnInitialize", _hideOnInitialize);
}

} // namespace Quorvane::Displayer
