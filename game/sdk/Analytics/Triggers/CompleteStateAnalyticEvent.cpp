/*
 * Counts completions of one job state and reports when the count reaches a set number. The
 * subscription stays in place while the count is short and is dropped just before the report.
 */
#include "game/sdk/Analytics/Triggers/CompleteStateAnalyticEvent.h"

#include "engine/serialize/FieldType.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/economy/WorldJobs/JobStates/WorldJobState.h"

namespace Quorvane::Core::AnalyticsAndAdvertisement
{

void CompleteStateAnalyticEvent::Reflect(engine::FieldVisitor& visitor)
{
    AdditionalAnalyticEvent::Reflect(visitor);
    visitor("_stateToComplete", _stateToComplete);
    visitor("_targetCompleteCounts", _targetCompleteCounts);
}

void CompleteStateAnalyticEvent::CheckConfigured() const
{
    if (!_stateToComplete)
        Helpers::ThrowMisconfigured(*this, "CompleteStateAnalyticEvent", "has no _stateToComplete");
}

void CompleteStateAnalyticEvent::OnInitialized()
{
    _stateToComplete->Completed.Subscribe(this, &CompleteStateAnalyticEvent::OnStateCompleted);
}

void CompleteStateAnalyticEvent::StopWatching()
{
    if (WorldJobs::JobStates::WorldJobState* state = _stateToComplete.Get())
        state->Completed.UnsubscribeAll(this);
}

void CompleteStateAnalyticEvent::OnStateCompleted(WorldJobs::JobStates::WorldJobState&)
{
    // The count goes up before the comparison. With _targetCompleteCounts at 3, the first two
    // completions give 1 and 2 and return; the third gives 3, which is not below 3, and reports.
    if (++_completedCounts < _targetCompleteCounts)
        return;
    StopWatching();
    InvokeCompleted();
}

} // namespace Quorvane::Core::AnalyticsAndAdvertisement
