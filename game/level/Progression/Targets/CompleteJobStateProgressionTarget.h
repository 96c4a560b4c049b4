#pragma once

#include "engine/core/Ref.h"
#include "game/level/Missions/CountingMissionData.h"
#include "game/level/Progression/Targets/ProgressTargetWithRecord.h"
#include "game/level/Progression/Targets/StackedSubscription.h"

namespace Quorvane::WorldJobs::JobStates
{
class WorldJobState;
}

namespace Quorvane::Level::Progression
{

// The progression step of a job state completing a number of times while the step is active. The count starts at
// 0 at each scene load: only the step's opened flag is saved.
class CompleteJobStateProgressionTarget : public ProgressTargetWithRecord<Missions::CountingMissionData>
{
public:
    CompleteJobStateProgressionTarget();

    bool CanSafelySkip() const override { return true; }
    // Stops following the state and completes; not guarded.
    void CompleteTarget() override;

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    // A step without its job state is a configuration error.
    void OnInitialized() override;
    void OnBecameActiveTarget() override;
    void OnDestroy() override;

private:
    // At least 1.
    int _targetCompleteCount = 1;
    engine::Ref<WorldJobs::JobStates::WorldJobState> _jobStateToComplete;
    int _completedCount = 0;
    StackedSubscription<WorldJobs::JobStates::WorldJobState&> _stateCompleted;

    void OnStateCompleted();
    void UpdateMission();
    void StopFollowing();
};

} // namespace Quorvane::Level::Progression
