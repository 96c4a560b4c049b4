#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/core/ServiceLocator/Contracts/ILevelService.h"
#include "game/level/Progression/Contracts/ProgressionGroup.h"

#include <vector>

namespace Quorvane::WorldJobs
{
class WorldJob;
}

namespace Quorvane::WorldJobs::Openers
{
class IVisualOpenable;
class WorldOpener;
} // namespace Quorvane::WorldJobs::Openers

namespace Quorvane::Level::Progression
{
class ProgressTarget;
}

namespace Quorvane::Core::GameProgression
{
class IGlobalGameProgression;
}

namespace Quorvane::Progression
{

// The scene's ordered progression: groups played one after another, one current step at a time. Only the steps'
// records are saved; at each load the groups up to the last complete one are restored finished and the next one
// is played. Completing the optional final step marks the scene finished, before its group records the
// completion. When an opener opens a target, the progression starts it working and, for a job, raises
// NewJobOpened with that job (also for openers re-opened from saved data).
//
// The scene bootstrap calls Construct, Initialize (before the world jobs initialise) and
// LoadAndActivateProgression (before the craft benches load).
class LevelProgression : public engine::Component, public ILevelService
{
public:
    using JobEvent = engine::Event<WorldJobs::WorldJob&>;
    using TargetEvent = engine::Event<Level::Progression::ProgressTarget&>;
    using CompletedEvent = engine::Event<>;

    // The game progression is needed only by a progression with a final step.
    void Construct(engine::Ref<WorldResources::IWorldResourceCreator> worldResourceCreator,
                   engine::Ref<Core::SaveLoad::ISaveLoadSystem> saveLoadSystem,
                   engine::Ref<Core::GameProgression::IGlobalGameProgression> globalGameProgression = {});
    // Once; later calls do nothing. A final step without a game progression stops the run.
    void Initialize();
    void LoadAndActivateProgression();

    // The current step of the current group; null when no group is current.
    Level::Progression::ProgressTarget* CurrentTarget() const;
    bool IsFirstTarget() const;
    const std::vector<engine::Ref<WorldJobs::Openers::WorldOpener>>& AllWorldOpeners() const
    {
        return _allWorldOpeners;
    }
    const std::vector<ProgressionGroup>& Groups() const { return _fullProgression; }
    int CurrentGroupIndex() const { return _currentGroupIndex; }
    Core::GameProgression::IGlobalGameProgression* GlobalGameProgression() const
    {
        return _globalGameProgression.Get();
    }

    JobEvent& NewJobOpened() { return _newJobOpened; }
    void InvokeNewJobOpened(WorldJobs::WorldJob& job) { _newJobOpened.Raise(job); }
    // A step has just become the current step of the playing group (before it is marked active).
    TargetEvent& ShowedNewTarget() { return _showedNewTarget; }
    // Any step completed, also again.
    TargetEvent& CompletedTarget() { return _completedTarget; }
    // Activation ran past the last group.
    CompletedEvent& AllTargetsCompleted() { return _allTargetsCompleted; }

    // Reports of the groups.
    void OnGroupTargetActivated(Level::Progression::ProgressTarget& step) { _showedNewTarget.Raise(step); }
    void OnGroupTargetCompleted(Level::Progression::ProgressTarget& step) { _completedTarget.Raise(step); }
    void OnGroupCompleted();
    void OnStepCompleted(int groupIndex, Level::Progression::ProgressTarget& step);

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void OnDestroy() override;

private:
    void ActivateNextProgressionGroup(int index);
    void OnNewOpenerOpened(WorldJobs::Openers::IVisualOpenable& opened);
    void OnFinalTargetCompleted(Level::Progression::ProgressTarget& step);

    engine::Ref<Level::Progression::ProgressTarget> _optionalFinalTarget;
    std::vector<ProgressionGroup> _fullProgression;
    std::vector<engine::Ref<WorldJobs::Openers::WorldOpener>> _allWorldOpeners;
    int _currentGroupIndex = 0;
    engine::Ref<Core::GameProgression::IGlobalGameProgression> _globalGameProgression;
    bool _initialized = false;
    JobEvent _newJobOpened;
    TargetEvent _showedNewTarget;
    TargetEvent _completedTarget;
    CompletedEvent _allTargetsCompleted;
};

} // namespace Quorvane::Progression
