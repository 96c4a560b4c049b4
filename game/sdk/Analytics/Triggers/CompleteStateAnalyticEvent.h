#pragma once

#include "engine/core/Ref.h"
#include "game/sdk/Analytics/Triggers/AdditionalAnalyticEvent.h"

namespace Quorvane::WorldJobs::JobStates
{
class WorldJobState;
}

namespace Quorvane::Core::AnalyticsAndAdvertisement
{

// Reports when its job state has completed `_targetCompleteCounts` times in this scene visit (the count
// is not saved).
class CompleteStateAnalyticEvent final : public AdditionalAnalyticEvent
{
public:
    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void OnInitialized() override;
    void StopWatching() override;
    void CheckConfigured() const override;

private:
    void OnStateCompleted(WorldJobs::JobStates::WorldJobState& state);

    engine::Ref<WorldJobs::JobStates::WorldJobState> _stateToComplete;
    // [Limit: >= 1]
    int _targetCompleteCounts = 1;
    int _completedCounts = 0;
};

} // namespace Quorvane::Core::AnalyticsAndAdvertisement
