/*
 * Plays a list of steps in order: a completed step is recorded, the next unopened one is
 * activated, and the records are saved by the group's saving rule. Construct must come first,
 * because Initialize dereferences the save system it stores. Initialize then replays loaded
 * completions through the same path as live ones, with reporting to the owner switched off.
 * ActivateGroup starts play after the last opened step, and live completions arrive through the
 * owning progression in OnTargetCompleted.
 */
#include "game/level/Progression/Contracts/ProgressionGroup.h"

#include "game/core/SaveLoad/Contracts/ISaveLoadSystem.h"
#include "game/economy/Openers/WorldOpener.h"
#include "game/economy/WorldResources/Contracts/IWorldResourceCreator.h"
#include "game/level/Progression/Contracts/LevelProgression.h"
#include "game/level/Progression/Contracts/ProgressTarget.h"

#include <algorithm>
#include <utility>

namespace Quorvane::Progression
{

void ProgressionGroup::Construct(engine::Ref<WorldResources::IWorldResourceCreator> resourceCreator,
                                 LevelProgression& owner, engine::Ref<Core::SaveLoad::ISaveLoadSystem> saveLoadSystem)
{
    // The parameter is empty after this move, so the steps below are given the member.
    _saveLoadSystem = std::move(saveLoadSystem);
    _owner = engine::Ref<LevelProgression>(owner);
    for (const auto& step : _progressionTargetsGroup)
        if (step)
            step->Construct(resourceCreator, owner, _saveLoadSystem);
}

void ProgressionGroup::Initialize(LevelProgression& owner, int groupIndex)
{
    // Run this once per group: every call subscribes another handler to each step.
    _completedTargets.clear();
    _completedTargets.reserve(_progressionTargetsGroup.size());
    Core::SaveLoad::ISaveLoadSystem& saveLoadSystem = *_saveLoadSystem;
    for (const auto& ref : _progressionTargetsGroup)
    {
        Level::Progression::ProgressTarget* step = ref.Get();
        if (!step)
            continue;
        step->Initialize();
        step->HideImmediate();
        step->LoadSavedData(saveLoadSystem);
        // The handler keeps a plain pointer, so the progression must outlive the steps' Completed
        // events.
        LevelProgression* progression = &owner;
        step->Completed.Subscribe([progression, groupIndex](Level::Progression::ProgressTarget& completed)
                                  { progression->OnStepCompleted(groupIndex, completed); });
    }
    // A second pass is needed because replaying a step looks ahead for the next unopened one, and
    // a later step that is not loaded yet would wrongly look unopened.
    int lastOpened = -1;
    for (std::size_t index = 0; index < _progressionTargetsGroup.size(); ++index)
    {
        Level::Progression::ProgressTarget* step = _progressionTargetsGroup[index].Get();
        if (step && step->IsOpened())
        {
            AddCompletedProgressTarget(*step);
            lastOpened = static_cast<int>(index);
        }
    }
    // The replay moves the index as it goes, so it is set back to the last opened step. With steps
    // 0 and 1 opened out of three it becomes 1, and ActivateGroup steps on to 2.
    if (lastOpened >= 0)
        _currentProgressTargetIndex = lastOpened;
    _reporting = true;
}

Level::Progression::ProgressTarget* ProgressionGroup::LastTarget() const
{
    return _progressionTargetsGroup.empty() ? nullptr : _progressionTargetsGroup.back().Get();
}

// Compares addresses, so it asks about this very step object.
bool ProgressionGroup::HasCompleted(const Level::Progression::ProgressTarget& step) const
{
    return std::any_of(_completedTargets.begin(), _completedTargets.end(),
                       [&step](const engine::Ref<Level::Progression::ProgressTarget>& done)
                       { return done.Get() == &step; });
}

void ProgressionGroup::OnTargetCompleted(Level::Progression::ProgressTarget& step)
{
    // The owner hears of the completion before the group records it, hence before any report of
    // the next step or of the whole group.
    if (_reporting)
        if (LevelProgression* owner = _owner.Get())
            owner->OnGroupTargetCompleted(step);
    AddCompletedProgressTarget(step);
}

void ProgressionGroup::AddCompletedProgressTarget(Level::Progression::ProgressTarget& step)
{
    // A step can raise Completed more than once; a repeat must neither count twice nor move the
    // group on again.
    if (HasCompleted(step))
        return;
    _completedTargets.emplace_back(step);
    if (_isCompleted)
        return;
    // Under the last-target rule earlier steps may still be open when the group completes. Under
    // the other rule a group of three completes with its third distinct step.
    const bool complete = _compltedWhen == CompleteGroupType::LastTargetCompleted
                              ? &step == LastTarget()
                              : _completedTargets.size() == _progressionTargetsGroup.size();
    if (!complete)
    {
        ActivateNextProgressTarget();
        TrySaveData(step);
        return;
    }
    // Set before the report and the save: the owner then sees a completed group, and TrySaveData
    // needs the flag to write anything under the Completed rule.
    _isCompleted = true;
    // The next group is activated inside this report, before the completing step is saved.
    if (_reporting)
        if (LevelProgression* owner = _owner.Get())
            owner->OnGroupCompleted();
    TrySaveData(step);
}

void ProgressionGroup::ActivateNextProgressTarget()
{
    // The index starts at -1, so the first activation looks from step 0.
    ++_currentProgressTargetIndex;
    if (_currentProgressTargetIndex >= static_cast<int>(_progressionTargetsGroup.size()))
        return;
    Level::Progression::ProgressTarget* next = GetNextNotOpenedProgressionTarget(_currentProgressTargetIndex);
    // Stored before the report and the activation, so that CurrentTarget already gives the new
    // step to whoever asks during them.
    _currentTarget = engine::Ref<Level::Progression::ProgressTarget>(next);
    if (!next)
        return;
    if (_reporting)
        if (LevelProgression* owner = _owner.Get())
            owner->OnGroupTargetActivated(*next);
    next->MarkAsActive();
}

// Searches from index onwards and writes the found position back. With steps 1 and 2 opened out of
// four, a search from 1 returns step 3 and sets index to 3. If nothing is left, index becomes -1.
Level::Progression::ProgressTarget* ProgressionGroup::GetNextNotOpenedProgressionTarget(int& index) const
{
    for (int i = std::max(index, 0); i < static_cast<int>(_progressionTargetsGroup.size()); ++i)
    {
        Level::Progression::ProgressTarget* step = _progressionTargetsGroup[static_cast<std::size_t>(i)].Get();
        if (step && !step->IsOpened())
        {
            index = i;
            return step;
        }
    }
    index = -1;
    return nullptr;
}

void ProgressionGroup::TrySaveData(Level::Progression::ProgressTarget& step)
{
    Core::SaveLoad::ISaveLoadSystem* saveLoadSystem = _saveLoadSystem.Get();
    if (!saveLoadSystem)
        return;
    // In a two-step group under the Completed rule, the first completion writes nothing and the
    // second writes both records.
    if (_saveAfter == SavingType::EachTarget)
    {
        step.SaveAllData(*saveLoadSystem);
        return;
    }
    if (!_isCompleted)
        return;
    for (const auto& done : _completedTargets)
        if (Level::Progression::ProgressTarget* completed = done.Get())
            completed->SaveAllData(*saveLoadSystem);
}

void ProgressionGroup::OpenFromLoadedData()
{
    for (const auto& ref : _progressionTargetsGroup)
    {
        if (Level::Progression::ProgressTarget* step = ref.Get())
        {
            step->ShowImmediate();
            step->OpenFromLoadedData();
        }
    }
}

void ProgressionGroup::ActivateGroup()
{
    // Every step is put in place before one is made active, so activation actions find the whole
    // group shown.
    for (const auto& ref : _progressionTargetsGroup)
    {
        Level::Progression::ProgressTarget* step = ref.Get();
        if (!step)
            continue;
        if (step->IsOpened())
        {
            step->ShowImmediate();
            step->OpenFromLoadedData();
        }
        else
        {
            step->Show();
        }
    }
    ActivateNextProgressTarget();
}

void ProgressionGroup::AddAllWorldOpeners(std::vector<engine::Ref<WorldJobs::Openers::WorldOpener>>& openers) const
{
    // Appends to the caller's list without clearing it; the cast gives null for empty entries and
    // for steps of other kinds, which are left out.
    for (const auto& ref : _progressionTargetsGroup)
        if (auto* opener = dynamic_cast<WorldJobs::Openers::WorldOpener*>(ref.Get()))
            openers.emplace_back(*opener);
}

void ProgressionGroup::Reflect(engine::FieldVisitor& visitor)
{
    visitor("_compltedWhen", _compltedWhen);
    visitor("_saveAfter", _saveAfter);
    visitor("_progressionTargetsGroup", _progressionTargetsGroup);
}

} // namespace Quorvane::Progression
