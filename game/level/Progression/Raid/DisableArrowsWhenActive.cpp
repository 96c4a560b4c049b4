/*
 * Hides all ground arrows when a progress step becomes active. Start resolves the step and the
 * arrow visualization, subscribes to the activation event and covers a step that is active
 * already, while the handler covers later activations. Nothing here shows the arrows again.
 */
#include "game/level/Progression/Raid/DisableArrowsWhenActive.h"

#include "engine/serialize/FieldType.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/core/ServiceLocator/LevelServices.h"
#include "game/level/Arrows/ArrowPathVisualization.h"
#include "game/level/Progression/Contracts/ProgressTarget.h"

namespace Quorvane::Level::Progression::Raid
{

using Environment::PointingArrows::ArrowPathVisualization;

void DisableArrowsWhenActive::SelfConstruct()
{
    _arrowPathVisualization.Reset(Core::LevelServices::GetService<ArrowPathVisualization>());
    if (!_arrowPathVisualization)
        Helpers::ThrowMisconfigured(*this, "DisableArrowsWhenActive",
                                    "found no ArrowPathVisualization among the level services");
}

void DisableArrowsWhenActive::Start()
{
    ProgressTarget* target = _progressionTarget.Get();
    if (!target)
        Helpers::ThrowMisconfigured(*this, "DisableArrowsWhenActive", "has no _progressionTarget");
    // Has to precede the first HideAllArrows below, which dereferences the reference filled here.
    SelfConstruct();
    if (target->IsOpened())
        return;
    target->BecameActiveTarget.Subscribe(this, &DisableArrowsWhenActive::OnBecameActiveTarget);
    // An activation that came before the subscription is not reported to this component, so the
    // current state is checked by hand.
    if (target->IsActiveTarget())
        _arrowPathVisualization->HideAllArrows();
}

void DisableArrowsWhenActive::OnBecameActiveTarget(ProgressTarget&)
{
    // Tested at each event, because the arrows found in Start may be gone by then.
    if (ArrowPathVisualization* arrows = _arrowPathVisualization.Get())
        arrows->HideAllArrows();
}

void DisableArrowsWhenActive::OnDestroy()
{
    // Kept for the scene's life; only this component going first ends it.
    if (ProgressTarget* target = _progressionTarget.Get())
        target->BecameActiveTarget.UnsubscribeAll(this);
}

void DisableArrowsWhenActive::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_progressionTarget", _progressionTarget);
}

} // namespace Quorvane::Level::Progression::Raid
