#pragma once

#include "engine/core/Ref.h"
#include "game/level/Progression/Contracts/ObjectProgressionData.h"
#include "game/level/Progression/Contracts/ProgressTarget.h"
#include "game/level/Progression/Targets/StackedSubscription.h"

namespace Quorvane::Missions
{
class CountingMissionData;
}

namespace Quorvane::WorldJobs::JobStates
{
class WorldJobState;
}

namespace Quorvane::Level::Progression
{

// The progression step of a job state completing a number of times while the step is active. The count starts at
// 0 at each scene load: only the step's opened flag is saved.
class CompleteJobStateProgressionTarget : public ProgressTarget
{
public:
    CompleteJobStateProgressionTarget();

    bool IsOpened() const override { return _progressionData.IsOpened(); }
    engine::Vector3 LookShowPosition() const override;
    bool CanSafelySkip() const override { return true; }
    Quorvane::Progression::MissionData* Mission() const override;
    std::string EventContext() const override { return _progressionData.EventContext(); }
    Core::SaveLoad::UniqueObjectData* UniqueObjectData() const override { return _progressionData.UniqueObjectData(); }
    void LoadSavedData(Core::SaveLoad::ISaveLoadSystem& saveLoadSystem) override;
    void SaveAllData(Core::SaveLoad::ISaveLoadSystem& saveLoadSystem) override;
    void OpenFromLoadedData() override {}
    // Stops following the state and completes; not guarded.
    void CompleteTarget() override;

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void OnConstructed(engine::Ref<WorldResources::IWorldResourceCreator> resourceCreator,
                       Quorvane::Progression::LevelProgression& levelProgression,
                       engine::Ref<Core::SaveLoad::ISaveLoadSystem> saveLoadSystem) override;
    // A step without its job state is a configuration error.
    void OnInitialized() override;
    void OnBecameActiveTarget() override;
    void OnDestroy() override;

private:
    Quorvane::Progression::ObjectProgressionData _progressionData;
    engine::Ref<Quorvane::Missions::CountingMissionData> _missionData;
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
