/*
 * Start lets both steps decide the active state together and subscribes only to those not yet
 * opened; from then on the two completion handlers switch the object. Both references are checked
 * before anything is subscribed or switched, so a missing one throws with nothing changed.
 * OnDestroy drops the subscriptions.
 */
#include "game/level/Environment/LevelDesign/ShowAndHideAfter.h"

#include "engine/core/GameObject.h"
#include "engine/serialize/FieldType.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/level/Progression/Contracts/ProgressTarget.h"

namespace Quorvane::Environment::LevelDesign
{

void ShowAndHideAfter::Start()
{
    Level::Progression::ProgressTarget* show = _showAfterCompleted.Get();
    Level::Progression::ProgressTarget* hide = _hideAfterCompleted.Get();
    if (!show)
        Helpers::ThrowMisconfigured(*this, "ShowAndHideAfter", "has no _showAfterCompleted");
    if (!hide)
        Helpers::ThrowMisconfigured(*this, "ShowAndHideAfter", "has no _hideAfterCompleted");
    if (!show->IsOpened())
        show->Completed.Subscribe(this, &ShowAndHideAfter::OnShowStepCompleted);
    if (!hide->IsOpened())
        hide->Completed.Subscribe(this, &ShowAndHideAfter::OnHideStepCompleted);
    // Active only between the two steps: with the show step opened and the hide step not, it is
    // shown; with neither, both or just the hide step opened, it starts hidden.
    GetGameObject().SetActive(show->IsOpened() && !hide->IsOpened());
}

void ShowAndHideAfter::OnShowStepCompleted(Level::Progression::ProgressTarget&)
{
    GetGameObject().SetActive(true);
}

void ShowAndHideAfter::OnHideStepCompleted(Level::Progression::ProgressTarget&)
{
    GetGameObject().SetActive(false);
}

void ShowAndHideAfter::OnDestroy()
{
    // Not every handler has to be subscribed here: Start skips a step that was already opened.
    if (Level::Progression::ProgressTarget* show = _showAfterCompleted.Get())
        show->Completed.Unsubscribe(this, &ShowAndHideAfter::OnShowStepCompleted);
    if (Level::Progression::ProgressTarget* hide = _hideAfterCompleted.Get())
        hide->Completed.Unsubscribe(this, &ShowAndHideAfter::OnHideStepCompleted);
}

void ShowAndHideAfter::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_showAfterCompleted", _showAfterCompleted);
    visitor("_hideAfterCompleted", _hideAfterCompleted);
}

} // namespace Quorvane::Environment::LevelDesign
