/*
 * Hides one step at start depending on the state of another, after checking that both are set.
 */
#include "game/level/Progression/UpgradeFixes/HideTargetIfActiveOther.h"

#include "engine/serialize/FieldType.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/level/Progression/Contracts/ProgressTarget.h"

namespace Quorvane::Level::Progression::UpgradeFixes
{

void HideTargetIfActiveOther::Start()
{
    ProgressTarget* target = _targetToCheck.Get();
    if (!target)
        Helpers::ThrowMisconfigured(*this, "HideTargetIfActiveOther", "has no _targetToCheck");
    ProgressTarget* toHide = _targetToHide.Get();
    if (!toHide)
        Helpers::ThrowMisconfigured(*this, "HideTargetIfActiveOther", "has no _targetToHide");
    // Being the active target is asked for here, not merely being enabled: a step that is shown
    // but neither opened nor current leaves the other one visible.
    if (target->IsOpened() || target->IsActiveTarget())
        toHide->HideImmediate();
}

void HideTargetIfActiveOther::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_targetToCheck", _targetToCheck);
    visitor("_targetToHide", _targetToHide);
}

} // namespace Quorvane::Level::Progression::UpgradeFixes
