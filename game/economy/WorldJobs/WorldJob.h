#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "game/economy/WorldJobs/Contracts/IWorldJob.h"
#include "game/economy/WorldJobs/JobStates/WorldJobState.h"
#include "game/economy/WorldJobs/JobVisualData.h"
#include "game/economy/WorldJobs/VisualResultPlayer.h"

#include <vector>

namespace Quorvane::Characters
{
class Character;
}

namespace Quorvane::MetaStorages
{
class IMetaStorage;
}

namespace Quorvane::WorldResources
{
class IWorldResourceCreator;
}

namespace Quorvane::WorldJobs::SpawnAnimations
{
class SpawnAnimation;
}

namespace Quorvane::WorldJobs::VisualValidator
{
class JobVisualValidator;
}

namespace Quorvane::WorldJobs
{

class StaticOpenVisualData;
class WorldJobStaticOpenVisualData;

// A machine the designers place in a scene: an ordered loop of job states, one of them current. Completing a
// state moves the job to the next; after the last it returns to state 0 and raises Completed (one production
// cycle). The whole chain (results, completion, the next state's entry, a state that completes on entry) runs
// inside the call that completed the state.
//
// Constructed, then initialised once; it works only once StartWorking has been called, and then forever. Nothing
// of it is saved: every scene start begins it afresh at state 0.
class WorldJob : public engine::Component, public IWorldJob
{
public:
    using StateEvent = engine::Event<JobStates::WorldJobState&>;
    using JobEvent = engine::Event<WorldJob&>;

    static constexpr int FIRST_STATE_INDEX = 0;

    void Construct(engine::Ref<WorldResources::IWorldResourceCreator> resourceCreator,
                   engine::Ref<MetaStorages::IMetaStorage> metaStorage);
    // Once; later calls do nothing.
    void Initialize();
    // Starts this job and its sub-jobs at state 0; called again, it restarts the loop.
    void StartWorking();
    bool NeedHumanWorker(Characters::Character& character) const override;

    // No duplicate check.
    void AddIntendedWorker(Characters::Character& character) override;
    // Removes the first occurrence.
    void RemoveIntendedWorker(Characters::Character& character) override;

    // A look outside the job's looks logs an error and uses look 0 (a stored variant is outside data).
    void ActivateVariant(int index);
    // The same rule; null for a job without looks.
    StaticOpenVisualData* GetStaticVisualData(int index);
    void SetObjectActive(bool value);

    bool JobStarted() const { return _jobStarted; }
    bool IsInitialized() const { return _initialized; }
    JobStates::WorldJobState* CurrentJobState() const override { return _currentState.Get(); }
    int CurrentStateIndex() const { return _currentStateIndex; }
    // Null until a look is activated.
    WorldJobStaticOpenVisualData* CurrentJobData() const { return _jobData.Get(); }
    int SelectedVisualIndex() const { return _selectedVisualIndex; }
    int TotalPriority() const override;
    bool IsInProducingState() const;
    // False without look data.
    bool IsMagical() const;
    // 1 without look data. [Units: times the plain speed]
    float SpeedMultiplier() const;
    JobStates::WorldJobState* FirstState() const;
    const std::vector<engine::Ref<WorldJob>>& SubJobs() const { return _subJobs; }
    int SubJobsCount() const override { return static_cast<int>(_subJobs.size()); }
    WorldJob* SubJobAt(int index) const override;
    const std::vector<engine::Ref<JobStates::WorldJobState>>& AllJobStates() const { return _jobStates; }
    // May go below 0.
    int AvailableIntendedWorkersSlotsCount() const override;
    int SubVisualsCount() const { return static_cast<int>(_subVisuals.size()); }
    std::vector<JobVisualData>& SubVisuals() { return _subVisuals; }
    SpawnAnimations::SpawnAnimation* SpawnAnimation() const { return _spawnAnimation.Get(); }
    engine::Vector3 Position() const override;
    WorldResources::IWorldResourceCreator* ResourceCreator() const { return _resourceCreator.Get(); }
    MetaStorages::IMetaStorage* MetaStorage() const { return _metaStorage.Get(); }
    VisualResultPlayer& GetVisualResultPlayer() { return _visualResultPlayer; }

    // The job left a state.
    StateEvent StateCompleted;
    // The job entered a state; raised with the current state as it stands after the entry.
    StateEvent StateChanged;
    // The last state completed and the job is back at state 0.
    JobEvent Completed;
    JobEvent StartedWorking;

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void Update() override;

private:
    void SetState(int index);
    void OnStateCompleted(JobStates::WorldJobState& state);
    void ValidateVisuals();
    int CheckedVisualIndex(int index, const char* operation) const;

    std::vector<engine::Ref<JobStates::WorldJobState>> _jobStates;
    std::vector<engine::Ref<WorldJob>> _subJobs;
    engine::Ref<VisualValidator::JobVisualValidator> _visualValidator;
    int _defaultVisualIndex = 0;
    std::vector<JobVisualData> _subVisuals;
    engine::Ref<SpawnAnimations::SpawnAnimation> _spawnAnimation;
    int _aiJobPriority = 0;
    int _maxIntendedWorkers = 1;
    bool _jobStarted = false;
    engine::Ref<WorldJobStaticOpenVisualData> _jobData;
    int _selectedVisualIndex = 0;
    int _currentStateIndex = 0;
    engine::Ref<JobStates::WorldJobState> _currentState;
    engine::Ref<WorldResources::IWorldResourceCreator> _resourceCreator;
    engine::Ref<MetaStorages::IMetaStorage> _metaStorage;
    std::vector<engine::Ref<Characters::Character>> _intendedWorkers;
    VisualResultPlayer _visualResultPlayer;
    bool _initialized = false;
};

} // namespace Quorvane::WorldJobs
