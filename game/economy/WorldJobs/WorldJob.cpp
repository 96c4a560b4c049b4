/*
 * Drives a ring of job states: Initialize subscribes to the states' Completed events, StartWorking
 * enters state 0, and a completion then moves the index on through SetState, wrapping after the
 * last state. Construct has to come before Initialize, which hands the stored services down to the
 * sub-jobs, and StartWorking comes after both. The looks run beside the loop: the validator gets
 * its turn before a look is read, and the activated look leaves its data behind for later queries.
 * Questions about workers and priority are answered from the current state and the list of
 * intended workers.
 */
#include "game/economy/WorldJobs/WorldJob.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/serialize/FieldType.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/economy/MetaStorages/Contracts/IMetaStorage.h"
#include "game/economy/Openers/WorldJobStaticOpenVisualData.h"
#include "game/economy/WorldJobs/Contracts/JobVisualValidator.h"
#include "game/economy/WorldJobs/Contracts/SpawnAnimation.h"
#include "game/economy/WorldJobs/JobStates/WorldJobState.h"
#include "game/economy/WorldResources/Contracts/IWorldResourceCreator.h"

#include <algorithm>
#include <utility>

namespace Quorvane::WorldJobs
{

void WorldJob::Construct(engine::Ref<WorldResources::IWorldResourceCreator> resourceCreator,
                         engine::Ref<MetaStorages::IMetaStorage> metaStorage)
{
    _resourceCreator = std::move(resourceCreator);
    _metaStorage = std::move(metaStorage);
}

void WorldJob::Initialize()
{
    if (_initialized)
        return;
    // Raised before any set-up, so a call that arrives from a state or sub-job during the work
    // below returns at once.
    _initialized = true;
    _visualResultPlayer.Initialize();
    for (std::size_t i = 0; i < _jobStates.size(); ++i)
    {
        JobStates::WorldJobState* state = _jobStates[i].Get();
        if (!state)
            continue;
        // A state listed twice is initialised and followed once.
        bool handled = false;
        // Looks back over the earlier slots: in the list A, B, A, slot 2 finds A in slot 0 and is
        // skipped.
        for (std::size_t j = 0; j < i; ++j)
            handled = handled || _jobStates[j].Get() == state;
        if (handled)
            continue;
        state->Initialize(*this);
        state->Completed.Subscribe(this, &WorldJob::OnStateCompleted);
    }
    // Comes after the loop, so that the first state shows its start visuals once the listed states
    // are initialised.
    if (JobStates::WorldJobState* first = FirstState())
        first->ActivateStartVisualActions();
    for (const auto& subJob : _subJobs)
    {
        if (!subJob)
            continue;
        // The services go in first, because the sub-job's own Initialize passes them on to its
        // sub-jobs.
        subJob->Construct(_resourceCreator, _metaStorage);
        subJob->Initialize();
    }
    // A job may have no looks; the check spares it the error that ActivateVariant logs in that
    // case.
    if (!_subVisuals.empty())
        ActivateVariant(_defaultVisualIndex);
}

void WorldJob::StartWorking()
{
    _jobStarted = true;
    // On a restart, SetState first exits the state that was running and raises StateCompleted for
    // it, but the job's Completed is not raised.
    SetState(FIRST_STATE_INDEX);
    for (const auto& subJob : _subJobs)
        if (subJob)
            subJob->StartWorking();
    StartedWorking.Raise(*this);
}

void WorldJob::SetState(int index)
{
    // Checked before anything changes, so a refused index leaves the running state entered. With
    // three states 0 to 2 pass, unless the slot is empty.
    if (index < 0 || index >= static_cast<int>(_jobStates.size()) || !_jobStates[static_cast<std::size_t>(index)])
    {
        engine::Log::ErrorF("World job '{}' has no state {} to enter", GetGameObject().Name(), index);
        return;
    }
    if (JobStates::WorldJobState* previous = _currentState.Get())
    {
        // The old state leaves while it is still the current one, so listeners to StateCompleted
        // find it in CurrentJobState().
        previous->StateExited();
        StateCompleted.Raise(*previous);
    }
    // Index and state are both stored before the entry, because a state that completes on entry
    // comes back through OnStateCompleted, which counts on from this index. If state 1 does so,
    // the nested call enters state 2, and both calls then raise StateChanged with state 2.
    _currentStateIndex = index;
    _currentState = _jobStates[static_cast<std::size_t>(index)];
    _currentState->StateEntered();
    // The entry may have completed the state and moved on: listeners see the state as it stands now.
    if (JobStates::WorldJobState* current = _currentState.Get())
        StateChanged.Raise(*current);
}

void WorldJob::OnStateCompleted(JobStates::WorldJobState&)
{
    // The index decides, not the state passed in, so a state may fill several slots. With three
    // states, 0 and 1 step on and 2 wraps; a lone state wraps at each completion.
    const int lastIndex = static_cast<int>(_jobStates.size()) - 1;
    if (_currentStateIndex < lastIndex)
    {
        SetState(_currentStateIndex + 1);
        return;
    }
    // State 0 is entered before Completed is raised, so listeners find the job already in its next
    // cycle.
    SetState(FIRST_STATE_INDEX);
    Completed.Raise(*this);
}

bool WorldJob::NeedHumanWorker(Characters::Character& character) const
{
    const JobStates::WorldJobState* state = _currentState.Get();
    return state && state->NeedHumanWorker(character);
}

void WorldJob::AddIntendedWorker(Characters::Character& character)
{
    _intendedWorkers.emplace_back(character);
}

void WorldJob::RemoveIntendedWorker(Characters::Character& character)
{
    auto it = std::find_if(_intendedWorkers.begin(), _intendedWorkers.end(),
                           [&character](const engine::Ref<Characters::Character>& worker)
                           { return worker.Get() == &character; });
    // A character that is not listed changes nothing; one that was added twice keeps its second
    // slot.
    if (it != _intendedWorkers.end())
        _intendedWorkers.erase(it);
}

// Callers must rule out an empty list first, since the fallback 0 is a valid index only when there
// is a look. With three looks, 5 is logged and becomes 0.
int WorldJob::CheckedVisualIndex(int index, const char* operation) const
{
    if (index >= 0 && index < SubVisualsCount())
        return index;
    engine::Log::ErrorF("World job '{}' has no look {} ({} looks) for {}; using look 0", GetGameObject().Name(), index,
                        SubVisualsCount(), operation);
    return 0;
}

void WorldJob::ActivateVariant(int index)
{
    // Runs before the list is read, since a validator can edit the looks through SubVisuals().
    ValidateVisuals();
    if (_subVisuals.empty())
    {
        engine::Log::ErrorF("World job '{}' has no looks to activate look {}", GetGameObject().Name(), index);
        return;
    }
    index = CheckedVisualIndex(index, "ActivateVariant");
    _selectedVisualIndex = index;
    // All looks go off before the chosen one goes on, so the chosen look's call has the last word.
    for (const auto& look : _subVisuals)
        look.SetVisualsActive(false);
    const JobVisualData& look = _subVisuals[static_cast<std::size_t>(index)];
    look.SetVisualsActive(true);
    // IsMagical and SpeedMultiplier answer from this data, so a change of look can also change the
    // job's speed.
    _jobData = look.StaticVisualData;
}

// Reads a look's data without selecting it, though the validator still runs and may change the
// looks.
StaticOpenVisualData* WorldJob::GetStaticVisualData(int index)
{
    ValidateVisuals();
    if (_subVisuals.empty())
        return nullptr;
    index = CheckedVisualIndex(index, "GetStaticVisualData");
    return _subVisuals[static_cast<std::size_t>(index)].StaticVisualData.Get();
}

void WorldJob::ValidateVisuals()
{
    if (VisualValidator::JobVisualValidator* validator = _visualValidator.Get())
    {
        // Called on each validation rather than once at set-up, so a validator's Initialize must
        // cope with repeats.
        validator->Initialize(*this);
        validator->ValidatedVisuals();
    }
}

void WorldJob::SetObjectActive(bool value)
{
    GetGameObject().SetActive(value);
}

int WorldJob::TotalPriority() const
{
    const JobStates::WorldJobState* state = _currentState.Get();
    // Job priority 5 with a state priority of 2 gives 7; before StartWorking there is no state and
    // the job's 5 stands alone.
    return _aiJobPriority + (state ? state->Priority() : 0);
}

bool WorldJob::IsInProducingState() const
{
    const JobStates::WorldJobState* state = _currentState.Get();
    return state && state->IsProducingState();
}

bool WorldJob::IsMagical() const
{
    const WorldJobStaticOpenVisualData* data = _jobData.Get();
    return data && data->IsMagical();
}

float WorldJob::SpeedMultiplier() const
{
    const WorldJobStaticOpenVisualData* data = _jobData.Get();
    return data ? data->SpeedMultiplier() : 1.0f;
}

JobStates::WorldJobState* WorldJob::FirstState() const
{
    return _jobStates.empty() ? nullptr : _jobStates.front().Get();
}

int WorldJob::AvailableIntendedWorkersSlotsCount() const
{
    // With a maximum of 1 and two workers listed, this gives -1.
    return _maxIntendedWorkers - static_cast<int>(_intendedWorkers.size());
}

WorldJob* WorldJob::SubJobAt(int index) const
{
    if (index < 0 || index >= SubJobsCount())
        return nullptr;
    return _subJobs[static_cast<std::size_t>(index)].Get();
}

engine::Vector3 WorldJob::Position() const
{
    return GetTransform().Position();
}

void WorldJob::Update()
{
    // The frame drives the result visuals alone; the loop itself moves on through the states'
    // Completed events.
    _visualResultPlayer.Update(engine::Time::DeltaTime());
}

void WorldJob::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_jobStates", _jobStates);
    visitor("_subJobs", _subJobs);
    visitor("_visualValidator", _visualValidator);
    visitor("_defaultVisualIndex", _defaultVisualIndex);
    visitor("_subVisuals", _subVisuals);
    visitor("_spawnAnimation", _spawnAnimation);
    visitor("_aiJobPriority", _aiJobPriority);
    visitor("_maxIntendedWorkers", _maxIntendedWorkers);
}

} // namespace Quorvane::WorldJobs
