/*
 * Drives an ordered list of groups through an index to the one being played. Construct hands the
 * services to the groups, Initialize collects the openers and connects the events, and
 * LoadAndActivateProgression restores what is finished and starts the next group. After that each
 * group completion advances the index, until an activation past the end raises the event for all
 * targets completed.
 */
#include "game/level/Progression/Contracts/LevelProgression.h"

#include "engine/serialize/FieldType.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/core/SaveLoad/Contracts/ISaveLoadSystem.h"
#include "game/economy/IdleIncome/Contracts/IGlobalGameProgression.h"
#include "game/economy/Openers/JobWorldOpener.h"
#include "game/economy/Openers/WorldOpener.h"
#include "game/economy/WorldJobs/WorldJob.h"
#include "game/economy/WorldResources/Contracts/IWorldResourceCreator.h"
#include "game/level/Progression/Contracts/ProgressTarget.h"

#include <utility>

namespace Quorvane::Progression
{

void LevelProgression::Construct(engine::Ref<WorldResources::IWorldResourceCreator> worldResourceCreator,
                                 engine::Ref<Core::SaveLoad::ISaveLoadSystem> saveLoadSystem,
                                 engine::Ref<Core::GameProgression::IGlobalGameProgression> globalGameProgression)
{
    _globalGameProgression = std::move(globalGameProgression);
    for (ProgressionGroup& group : _fullProgression)
        group.Construct(worldResourceCreator, *this, saveLoadSystem);
}

void LevelProgression::Initialize()
{
    if (_initialized)
        return;
    // Set before the work below, so that a repeated call does not subscribe the same handlers
    // again.
    _initialized = true;
    _allWorldOpeners.clear();
    _allWorldOpeners.reserve(_fullProgression.size());
    for (const ProgressionGroup& group : _fullProgression)
        group.AddAllWorldOpeners(_allWorldOpeners);
    if (Level::Progression::ProgressTarget* finalTarget = _optionalFinalTarget.Get())
    {
        if (!_globalGameProgression)
            Helpers::ThrowMisconfigured(*this, "LevelProgression",
                                        "has a final step but was constructed without the game progression");
        // Before the groups subscribe, so that the scene is finished before the step's group moves on.
        finalTarget->Completed.Subscribe(this, &LevelProgression::OnFinalTargetCompleted);
    }
    // Each group is told its place in the list, and OnStepCompleted uses that number to find the
    // group again, so the order must not change after this.
    for (std::size_t index = 0; index < _fullProgression.size(); ++index)
        _fullProgression[index].Initialize(*this, static_cast<int>(index));
    // Subscribing here, ahead of LoadAndActivateProgression, lets openers that open while saved
    // data is restored reach the handler too.
    for (const auto& opener : _allWorldOpeners)
        if (opener)
            opener->OpenedNew.Subscribe(this, &LevelProgression::OnNewOpenerOpened);
}

void LevelProgression::LoadAndActivateProgression()
{
    // The search runs from the end, so the last complete group decides. If groups 0 and 2 are
    // complete and 1 and 3 are not, this becomes 2: group 1 is restored as finished as well, and
    // group 3 is activated. With none complete it stays -1, nothing is restored and group 0 is
    // activated.
    int lastCompleted = -1;
    for (int index = static_cast<int>(_fullProgression.size()) - 1; index >= 0; --index)
        if (_fullProgression[static_cast<std::size_t>(index)].IsCompleted())
        {
            lastCompleted = index;
            break;
        }
    for (int index = 0; index <= lastCompleted; ++index)
        _fullProgression[static_cast<std::size_t>(index)].OpenFromLoadedData();
    ActivateNextProgressionGroup(lastCompleted + 1);
}

void LevelProgression::ActivateNextProgressionGroup(int index)
{
    // Stored before the activation, so that a group reporting its completion during ActivateGroup
    // is counted from its own index in OnGroupCompleted. Past the last group the index stays equal
    // to the list's size.
    _currentGroupIndex = index;
    if (index < static_cast<int>(_fullProgression.size()))
        _fullProgression[static_cast<std::size_t>(index)].ActivateGroup();
    else
        _allTargetsCompleted.Raise();
}

void LevelProgression::OnGroupCompleted()
{
    // The group being played moves on, whichever group reported.
    ActivateNextProgressionGroup(_currentGroupIndex + 1);
}

void LevelProgression::OnStepCompleted(int groupIndex, Level::Progression::ProgressTarget& step)
{
    // An index outside the list is ignored.
    if (groupIndex >= 0 && groupIndex < static_cast<int>(_fullProgression.size()))
        _fullProgression[static_cast<std::size_t>(groupIndex)].OnTargetCompleted(step);
}

void LevelProgression::OnNewOpenerOpened(WorldJobs::Openers::IVisualOpenable& opened)
{
    // The opened target is told to work before the event goes out, so listeners to a new job meet
    // one that has already been started. Openers of other kinds, or without a job, raise nothing.
    opened.StartWorking();
    if (auto* jobOpener = dynamic_cast<WorldJobs::Openers::JobWorldOpener*>(&opened))
        if (WorldJobs::WorldJob* job = jobOpener->Job())
            _newJobOpened.Raise(*job);
}

void LevelProgression::OnFinalTargetCompleted(Level::Progression::ProgressTarget& step)
{
    // The handler removes itself first, so a final step that completes again does not mark the
    // scene a second time.
    step.Completed.Unsubscribe(this, &LevelProgression::OnFinalTargetCompleted);
    if (Core::GameProgression::IGlobalGameProgression* globalGameProgression = _globalGameProgression.Get())
        globalGameProgression->MarkCurrentSceneProgressAsFinished();
}

Level::Progression::ProgressTarget* LevelProgression::CurrentTarget() const
{
    // Covers an empty list as well as the index left one past the end when all groups are done.
    if (_currentGroupIndex < 0 || _currentGroupIndex >= static_cast<int>(_fullProgression.size()))
        return nullptr;
    return _fullProgression[static_cast<std::size_t>(_currentGroupIndex)].CurrentTarget();
}

bool LevelProgression::IsFirstTarget() const
{
    // The test for an empty list must come before front(), which is undefined on an empty vector;
    // the index alone does not tell, as it starts at 0.
    return _currentGroupIndex == 0 && !_fullProgression.empty() && _fullProgression.front().IsFirstTarget();
}

void LevelProgression::OnDestroy()
{
    _newJobOpened.Clear();
    _showedNewTarget.Clear();
    _completedTarget.Clear();
    _allTargetsCompleted.Clear();
}

void LevelProgression::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_optionalFinalTarget", _optionalFinalTarget);
    visitor("_fullProgression", _fullProgression);
}

} // namespace Quorvane::Progression
