/*
 * Links one progression target to an analytics report. The trigger listens to the target's
 * Completed event from OnInitialized on, and the first completion both ends the listening and
 * reports.
 */
#include "game/sdk/Analytics/Triggers/CompleteProgressionTargetAnalyticEvent.h"

#include "engine/serialize/FieldType.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/level/Progression/Contracts/ProgressTarget.h"

namespace Quorvane::Core::AnalyticsAndAdvertisement
{

void CompleteProgressionTargetAnalyticEvent::Reflect(engine::FieldVisitor& visitor)
{
    AdditionalAnalyticEvent::Reflect(visitor);
    visitor("_targetToComplete", _targetToComplete);
}

void CompleteProgressionTargetAnalyticEvent::CheckConfigured() const
{
    if (!_targetToComplete)
        Helpers::ThrowMisconfigured(*this, "CompleteProgressionTargetAnalyticEvent", "has no _targetToComplete");
}

void CompleteProgressionTargetAnalyticEvent::OnInitialized()
{
    // Only completions raised after this point are heard; a target's present state is not looked
    // at here.
    _targetToComplete->Completed.Subscribe(this, &CompleteProgressionTargetAnalyticEvent::OnTargetCompleted);
}

void CompleteProgressionTargetAnalyticEvent::StopWatching()
{
    if (Level::Progression::ProgressTarget* target = _targetToComplete.Get())
        target->Completed.UnsubscribeAll(this);
}

void CompleteProgressionTargetAnalyticEvent::OnTargetCompleted(Level::Progression::ProgressTarget&)
{
    // The subscription goes before the report, so another Completed from the same target cannot
    // report again.
    StopWatching();
    InvokeCompleted();
}

} // namespace Quorvane::Core::AnalyticsAndAdvertisement
