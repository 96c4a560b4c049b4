#pragma once

#include "engine/core/Ref.h"
#include "engine/serialize/FieldType.h"

#include <array>
#include <vector>

namespace Quorvane::Core::SaveLoad
{
class ISaveLoadSystem;
}

namespace Quorvane::WorldJobs::Openers
{
class WorldOpener;
}

namespace Quorvane::WorldResources
{
class IWorldResourceCreator;
}

namespace Quorvane::Level::Progression
{
class ProgressTarget;
}

namespace Quorvane::Progression
{

class LevelProgression;

// When a group counts as complete.
enum class CompleteGroupType
{
    LastTargetCompleted = 0,
    AllTargetsCompleted = 1,
};

// When a group writes its steps' records.
enum class SavingType
{
    EachTarget = 0, // each step as it completes
    Completed = 1,  // nothing until the group completes, then every completed step
};

// An ordered set of steps of a scene's progression, played one step at a time. Only its progression calls it;
// what it reports (a step shown as current, a step completed, the group completed) goes to that progression.
class ProgressionGroup
{
public:
    void Construct(engine::Ref<WorldResources::IWorldResourceCreator> resourceCreator, LevelProgression& owner,
                   engine::Ref<Core::SaveLoad::ISaveLoadSystem> saveLoadSystem);
    // Hides and loads every step and rebuilds the completion from the loaded flags. Nothing of it reaches the
    // progression's events: the group reports only from the end of this call on.
    void Initialize(LevelProgression& owner, int groupIndex);
    // Every step shown and opened as finished.
    void OpenFromLoadedData();
    void ActivateGroup();
    void OnTargetCompleted(Level::Progression::ProgressTarget& step);
    void AddAllWorldOpeners(std::vector<engine::Ref<WorldJobs::Openers::WorldOpener>>& openers) const;

    bool IsCompleted() const { return _isCompleted; }
    Level::Progression::ProgressTarget* CurrentTarget() const { return _currentTarget.Get(); }
    Level::Progression::ProgressTarget* LastTarget() const;
    const std::vector<engine::Ref<Level::Progression::ProgressTarget>>& ProgressionTargets() const
    {
        return _progressionTargetsGroup;
    }
    bool IsFirstTarget() const { return _currentProgressTargetIndex == 0; }
    SavingType SaveAfter() const { return _saveAfter; }

    void Reflect(engine::FieldVisitor& visitor);

private:
    void AddCompletedProgressTarget(Level::Progression::ProgressTarget& step);
    void ActivateNextProgressTarget();
    Level::Progression::ProgressTarget* GetNextNotOpenedProgressionTarget(int& index) const;
    void TrySaveData(Level::Progression::ProgressTarget& step);
    bool HasCompleted(const Level::Progression::ProgressTarget& step) const;

    CompleteGroupType _compltedWhen = CompleteGroupType::LastTargetCompleted;
    SavingType _saveAfter = SavingType::EachTarget;
    std::vector<engine::Ref<Level::Progression::ProgressTarget>> _progressionTargetsGroup;
    int _currentProgressTargetIndex = -1;
    engine::Ref<Level::Progression::ProgressTarget> _currentTarget;
    bool _isCompleted = false;
    std::vector<engine::Ref<Level::Progression::ProgressTarget>> _completedTargets;
    engine::Ref<Core::SaveLoad::ISaveLoadSystem> _saveLoadSystem;
    engine::Ref<LevelProgression> _owner;
    bool _reporting = false;
};

} // namespace Quorvane::Progression

template <> struct engine::EnumNames<Quorvane::Progression::CompleteGroupType>
{
    static constexpr std::array values{EnumValue{"LastTargetCompleted", 0}, EnumValue{"AllTargetsCompleted", 1}};
};

template <> struct engine::EnumNames<Quorvane::Progression::SavingType>
{
    static constexpr std::array values{EnumValue{"EachTarget", 0}, EnumValue{"Completed", 1}};
};
