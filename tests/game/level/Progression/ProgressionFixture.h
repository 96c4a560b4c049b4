/*
 * Builds level progressions out of hand-completed steps whose callbacks append strings such as
 * "A.Show" to one journal vector, so that a test can compare the order of calls as a single list.
 * Steps are made first, then grouped through specs into a progression that is constructed and
 * initialized on the spot. Loading is left to the test, which calls LoadAndActivateProgression and
 * then completes steps by hand. Steps, actions, the finished scene and the event subscriptions
 * share that journal, so their entries interleave in call order.
 */
#pragma once

// Progressions of test steps that write their calls to a journal, for the tests of the progression and of what
// follows it.

#include "game/core/SaveLoad/UniqueObjectData.h"
#include "game/economy/IdleIncome/Contracts/IGlobalGameProgression.h"
#include "game/level/Progression/Contracts/LevelProgression.h"
#include "game/level/Progression/Contracts/ObjectProgressionData.h"
#include "game/level/Progression/Contracts/ObjectWithVisualProgressionData.h"
#include "game/level/Progression/Contracts/ProgressTarget.h"
#include "game/level/Progression/Contracts/ProgressionAction.h"
#include "game/level/Progression/Contracts/ProgressionGroup.h"
#include "tests/game/economy/support/EconomyWorld.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace QuorvaneTests
{

using Quorvane::Core::SaveLoad::ISaveLoadSystem;
using Quorvane::Core::SaveLoad::UniqueObjectData;
using Quorvane::Level::Progression::ProgressTarget;
using Quorvane::Progression::CompleteGroupType;
using Quorvane::Progression::LevelProgression;
using Quorvane::Progression::ObjectProgressionData;
using Quorvane::Progression::ObjectWithVisualProgressionData;
using Quorvane::Progression::ProgressionGroup;
using Quorvane::Progression::SavingType;

// A step that completes when the test says and writes its calls to a journal ("A.Active", "A.Open").
class TestStep final : public ProgressTarget
{
public:
    bool IsOpened() const override { return data.IsOpened(); }
    engine::Vector3 LookShowPosition() const override { return GetTransform().Position(); }
    bool CanSafelySkip() const override { return true; }
    Quorvane::Progression::MissionData* Mission() const override { return mission; }
    std::string EventContext() const override { return data.EventContext(); }
    Quorvane::Core::SaveLoad::UniqueObjectData* UniqueObjectData() const override { return data.UniqueObjectData(); }
    void LoadSavedData(ISaveLoadSystem& saveLoadSystem) override { data.LoadAllData(saveLoadSystem); }
    void SaveAllData(ISaveLoadSystem& saveLoadSystem) override
    {
        Write("Save");
        data.SaveAllData(saveLoadSystem);
    }
    // Reopening goes through CompleteTarget, so a step opened from a save raises its completion as
    // a played one does: with completions journaled, "A.Open" is followed by "Done:A".
    void OpenFromLoadedData() override
    {
        Write("Open");
        CompleteTarget();
    }
    void CompleteTarget() override
    {
        // The flag is set before the event because the group may save the step while the event is
        // being raised; in the other order the record would still say unopened. Nothing stops a
        // second call, which raises the event again.
        data.SetIsOpened(true);
        InvokeCompleted();
    }

    void Reflect(engine::FieldVisitor& visitor) override
    {
        ProgressTarget::Reflect(visitor);
        visitor("data", data);
    }

    ObjectProgressionData data;
    Quorvane::Progression::MissionData* mission = nullptr;
    std::vector<std::string>* journal = nullptr;

protected:
    void OnConstructed(engine::Ref<Quorvane::WorldResources::IWorldResourceCreator>, LevelProgression&,
                       engine::Ref<ISaveLoadSystem>) override
    {
        Write("Construct");
    }
    void OnInitialized() override { Write("Init"); }
    void OnBecameActiveTarget() override { Write("Active"); }
    void OnShowedImmediate() override { Write("ShowImmediate"); }
    void OnShowed() override { Write("Show"); }

private:
    void Write(const std::string& entry)
    {
        // The journal is borrowed and may be null, in which case the call leaves no entry.
        if (journal)
            journal->push_back(GetGameObject().Name() + "." + entry);
    }
};

// An action writes to its journal without a null check, so the pointer has to be set before
// MakeProgression, which already constructs and initializes the actions of its steps.
class TestAction final : public Quorvane::Progression::ProgressionAction
{
public:
    void Construct() override { journal->push_back(GetGameObject().Name() + ".Construct"); }
    void Initialize() override { journal->push_back(GetGameObject().Name() + ".Initialize"); }
    void InvokeAction() override { journal->push_back(GetGameObject().Name() + ".Invoke"); }
    std::vector<std::string>* journal = nullptr;
};

// Notes in the journal when the scene is marked finished.
class FinishedScene final : public engine::Object, public Quorvane::Core::GameProgression::IGlobalGameProgression
{
public:
    SceneFinishedEvent& SceneFinished() override { return finished; }
    void MarkCurrentSceneProgressAsFinished() override { journal->push_back("Finished"); }
    void MarkSceneProgressAsFinished(Quorvane::Core::SceneData&) override {}
    bool IsSceneProgressionCompleted(const Quorvane::Core::SceneData&) const override { return false; }
    SceneFinishedEvent finished;
    // Filled in by MakeProgression, so a test only has to create the object and pass it.
    std::vector<std::string>* journal = nullptr;
};

class ProgressionTest : public EconomyWorldTest
{
protected:
    // The one name serves both the game object and the save record: "A" gives journal entries such
    // as "A.Open" and the saved key "A_opened". Two steps of the same name therefore share their
    // record.
    TestStep& MakeStep(const std::string& name)
    {
        // Each record is allocated on its own because the step refers to it by address, and a
        // growing vector of plain objects would move them.
        auto& unique = *_names.emplace_back(std::make_unique<UniqueObjectData>());
        SetField(unique, "_uniqueName", name);
        auto& step = Scene().CreateGameObject(name).AddComponent<TestStep>();
        SetField(step.data, "_uniqueObjectData", engine::Ref<UniqueObjectData>(unique));
        step.journal = &journal;
        return step;
    }

    // Filled by position in braces, so the order of the fields matters: {{&a, &b}} leaves both
    // rules at their defaults, {{&a, &b}, SavingType::Completed} changes the saving rule alone.
    struct GroupSpec
    {
        std::vector<TestStep*> steps;
        SavingType saving = SavingType::EachTarget;
        CompleteGroupType completedWhen = CompleteGroupType::LastTargetCompleted;
    };

    // A final step passed without a finished scene takes the shorter Construct and ends in
    // std::logic_error. The pointers in the specs must not be null.
    LevelProgression& MakeProgression(const std::vector<GroupSpec>& specs, TestStep* finalStep = nullptr,
                                      FinishedScene* finishedScene = nullptr)
    {
        auto& progression = Scene().CreateGameObject("Progression").AddComponent<LevelProgression>();
        std::vector<ProgressionGroup> groups;
        for (const GroupSpec& spec : specs)
        {
            ProgressionGroup group;
            std::vector<engine::Ref<ProgressTarget>> refs;
            for (TestStep* step : spec.steps)
                refs.emplace_back(*step);
            SetField(group, "_progressionTargetsGroup", refs);
            SetField(group, "_saveAfter", spec.saving);
            SetField(group, "_compltedWhen", spec.completedWhen);
            groups.push_back(group);
        }
        // The groups are stored before Construct, since the steps get their own Construct and Init
        // calls through them.
        SetField(progression, "_fullProgression", groups);
        if (finalStep)
            SetField(progression, "_optionalFinalTarget", engine::Ref<ProgressTarget>(*finalStep));
        if (finishedScene)
        {
            finishedScene->journal = &journal;
            progression.Construct(engine::Ref<Quorvane::WorldResources::IWorldResourceCreator>(*creator),
                                  engine::Ref<ISaveLoadSystem>(*saveLoad),
                                  engine::Ref<Quorvane::Core::GameProgression::IGlobalGameProgression>(*finishedScene));
        }
        else
            progression.Construct(engine::Ref<Quorvane::WorldResources::IWorldResourceCreator>(*creator),
                                  engine::Ref<ISaveLoadSystem>(*saveLoad));
        progression.Initialize();
        // Subscribed only after Initialize, so the journal of a resumed progression can hold
        // "C.Active" from Initialize with no "Shown:C" beside it.
        progression.ShowedNewTarget().Subscribe([this](ProgressTarget& step)
                                                { journal.push_back("Shown:" + step.GetGameObject().Name()); });
        return progression;
    }

    // Kept apart from MakeProgression because the extra Done entries would break the exact
    // journals of tests that do not ask for them. Completions raised before this call leave no
    // entry.
    void JournalCompletions(LevelProgression& progression)
    {
        progression.CompletedTarget().Subscribe([this](ProgressTarget& step)
                                                { journal.push_back("Done:" + step.GetGameObject().Name()); });
    }

    std::vector<std::string> journal;

private:
    std::vector<std::unique_ptr<UniqueObjectData>> _names;
};

} // namespace QuorvaneTests
