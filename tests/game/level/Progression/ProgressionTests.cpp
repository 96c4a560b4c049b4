#include "game/core/SaveLoad/UniqueObjectData.h"
#include "game/level/Progression/Contracts/LevelProgression.h"
#include "game/level/Progression/Contracts/ObjectProgressionData.h"
#include "game/level/Progression/Contracts/ObjectWithVisualProgressionData.h"
#include "game/level/Progression/Contracts/ProgressTarget.h"
#include "game/level/Progression/Contracts/ProgressionAction.h"
#include "game/level/Progression/Contracts/ProgressionGroup.h"
#include "tests/game/economy/support/EconomyWorld.h"

#include <memory>
#include <string>
#include <vector>

namespace QuorvaneTests
{
namespace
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
    Quorvane::Progression::MissionData* Mission() const override { return nullptr; }
    std::string EventContext() const override { return data.EventContext(); }
    Quorvane::Core::SaveLoad::UniqueObjectData* UniqueObjectData() const override { return data.UniqueObjectData(); }
    void LoadSavedData(ISaveLoadSystem& saveLoadSystem) override { data.LoadAllData(saveLoadSystem); }
    void SaveAllData(ISaveLoadSystem& saveLoadSystem) override
    {
        Write("Save");
        data.SaveAllData(saveLoadSystem);
    }
    void OpenFromLoadedData() override
    {
        Write("Open");
        CompleteTarget();
    }
    void CompleteTarget() override
    {
        data.SetIsOpened(true);
        InvokeCompleted();
    }

    void Reflect(engine::FieldVisitor& visitor) override
    {
        ProgressTarget::Reflect(visitor);
        visitor("data", data);
    }

    ObjectProgressionData data;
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
        if (journal)
            journal->push_back(GetGameObject().Name() + "." + entry);
    }
};

class TestAction final : public Quorvane::Progression::ProgressionAction
{
public:
    void Construct() override { journal->push_back(GetGameObject().Name() + ".Construct"); }
    void Initialize() override { journal->push_back(GetGameObject().Name() + ".Initialize"); }
    void InvokeAction() override { journal->push_back(GetGameObject().Name() + ".Invoke"); }
    std::vector<std::string>* journal = nullptr;
};

class ProgressionTest : public EconomyWorldTest
{
protected:
    TestStep& MakeStep(const std::string& name)
    {
        auto& unique = *_names.emplace_back(std::make_unique<UniqueObjectData>());
        SetField(unique, "_uniqueName", name);
        auto& step = Scene().CreateGameObject(name).AddComponent<TestStep>();
        SetField(step.data, "_uniqueObjectData", engine::Ref<UniqueObjectData>(unique));
        step.journal = &journal;
        return step;
    }

    struct GroupSpec
    {
        std::vector<TestStep*> steps;
        SavingType saving = SavingType::EachTarget;
        CompleteGroupType completedWhen = CompleteGroupType::LastTargetCompleted;
    };

    LevelProgression& MakeProgression(const std::vector<GroupSpec>& specs)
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
        SetField(progression, "_fullProgression", groups);
        progression.Construct(engine::Ref<Quorvane::WorldResources::IWorldResourceCreator>(*creator),
                              engine::Ref<ISaveLoadSystem>(*saveLoad));
        progression.Initialize();
        progression.ShowedNewTarget().Subscribe([this](ProgressTarget& step)
                                                { journal.push_back("Shown:" + step.GetGameObject().Name()); });
        return progression;
    }

    std::vector<std::string> journal;

private:
    std::vector<std::unique_ptr<UniqueObjectData>> _names;
};

TEST_F(ProgressionTest, TheRecordsKeepTheOpenedFlagAndTheVariantUnderTheUniqueName)
{
    Start();
    UniqueObjectData unique;
    SetField(unique, "_uniqueName", std::string("mill"));
    ObjectWithVisualProgressionData data;
    SetField(data, "_uniqueObjectData", engine::Ref<UniqueObjectData>(unique));
    EXPECT_EQ(data.EventContext(), "mill_0");
    data.SetIsOpened(true);
    data.SetVisualIndex(3);
    data.SaveAllData(*saveLoad);
    EXPECT_TRUE(SceneScope().GetBool("mill_opened", false));
    EXPECT_EQ(SceneScope().GetInt("mill_variant", -1), 3);
    EXPECT_EQ(data.EventContext(), "mill_3");

    ObjectWithVisualProgressionData loaded;
    SetField(loaded, "_uniqueObjectData", engine::Ref<UniqueObjectData>(unique));
    loaded.LoadAllData(*saveLoad);
    EXPECT_TRUE(loaded.IsOpened());
    EXPECT_EQ(loaded.VisualIndex(), 3);

    ObjectProgressionData plain;
    SetField(plain, "_uniqueObjectData", engine::Ref<UniqueObjectData>(unique));
    EXPECT_EQ(plain.EventContext(), "mill");
}

TEST_F(ProgressionTest, AStepRunsItsActionsAfterItsOwnWorkAndRaisesItsEventsLast)
{
    Start();
    TestStep& step = MakeStep("A");
    auto& onActive = Scene().CreateGameObject("OnActive").AddComponent<TestAction>();
    auto& onDone = Scene().CreateGameObject("OnDone").AddComponent<TestAction>();
    onActive.journal = onDone.journal = &journal;
    SetField(step, "_actionsOnBecameActive",
             std::vector<engine::Ref<Quorvane::Progression::ProgressionAction>>{engine::Ref<TestAction>(onActive)});
    SetField(step, "_actionsOnFirstCompleted",
             std::vector<engine::Ref<Quorvane::Progression::ProgressionAction>>{engine::Ref<TestAction>(onDone)});
    step.BecameActiveTarget.Subscribe([this](ProgressTarget&) { journal.push_back("BecameActive"); });
    step.Completed.Subscribe(
        [this](ProgressTarget& s)
        { journal.push_back(std::string("Completed, active ") + (s.IsActiveTarget() ? "1" : "0")); });

    LevelProgression& progression = MakeProgression({{{&step}}});
    progression.LoadAndActivateProgression();
    step.CompleteTarget();

    EXPECT_EQ(journal, (std::vector<std::string>{"A.Construct", "OnActive.Construct", "OnDone.Construct", "A.Init",
                                                 "OnActive.Initialize", "OnDone.Initialize", "A.Show", "Shown:A",
                                                 "A.Active", "OnActive.Invoke", "BecameActive", "OnDone.Invoke",
                                                 "Completed, active 0", "A.Save"}));
}

TEST_F(ProgressionTest, GroupsArePlayedInTurnAndTheCurrentStepIsKnownAfterLoading)
{
    Start();
    TestStep& a = MakeStep("A");
    TestStep& b = MakeStep("B");
    TestStep& c = MakeStep("C");
    LevelProgression& progression = MakeProgression({{{&a, &b}}, {{&c}}});
    int allDone = 0;
    progression.AllTargetsCompleted().Subscribe([&allDone] { ++allDone; });
    EXPECT_EQ(progression.CurrentTarget(), nullptr) << "no step is current before loading";
    EXPECT_FALSE(c.GetGameObject().ActiveSelf()) << "steps start hidden";

    progression.LoadAndActivateProgression();
    EXPECT_EQ(progression.CurrentTarget(), &a);
    EXPECT_TRUE(progression.IsFirstTarget());
    EXPECT_TRUE(b.GetGameObject().ActiveSelf()) << "the whole group is shown";
    EXPECT_FALSE(c.GetGameObject().ActiveSelf());

    journal.clear();
    a.CompleteTarget();
    EXPECT_EQ(progression.CurrentTarget(), &b);
    b.CompleteTarget();
    EXPECT_EQ(progression.CurrentTarget(), &c);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"Shown:B", "B.Active", "A.Save", "C.Show", "Shown:C", "C.Active", "B.Save"}))
        << "the next step is shown before the completed one is saved";
    c.CompleteTarget();
    EXPECT_EQ(progression.CurrentTarget(), nullptr);
    EXPECT_EQ(allDone, 1);
}

TEST_F(ProgressionTest, AtLoadTheCompleteGroupsReopenAndTheNextGroupResumesAtItsFirstUnopenedStep)
{
    Start();
    SceneScope().SaveBool("A_opened", true);
    SceneScope().SaveBool("B_opened", true);
    TestStep& a = MakeStep("A");
    TestStep& b = MakeStep("B");
    TestStep& c = MakeStep("C");
    TestStep& d = MakeStep("D");
    TestStep& e = MakeStep("E");
    LevelProgression& progression = MakeProgression({{{&a}}, {{&b, &c, &d}, SavingType::Completed}, {{&e}}});
    journal.clear();
    progression.LoadAndActivateProgression();

    EXPECT_EQ(progression.CurrentGroupIndex(), 1);
    EXPECT_EQ(progression.CurrentTarget(), &c);
    EXPECT_EQ(journal, (std::vector<std::string>{"A.ShowImmediate", "A.Open", "B.ShowImmediate", "B.Open", "C.Show",
                                                 "D.Show", "Shown:C", "C.Active"}));
    c.CompleteTarget();
    EXPECT_EQ(progression.CurrentTarget(), &d);
    EXPECT_FALSE(SceneScope().GetBool("C_opened", false)) << "nothing is saved before the group completes";
    journal.clear();
    d.CompleteTarget();
    EXPECT_TRUE(SceneScope().GetBool("C_opened", false));
    EXPECT_TRUE(SceneScope().GetBool("D_opened", false));
    EXPECT_EQ(progression.CurrentTarget(), &e);
    EXPECT_EQ(journal, (std::vector<std::string>{"E.Show", "Shown:E", "E.Active", "B.Save", "C.Save", "D.Save"}))
        << "every completed step of the group, in completion order, once the next group is active";
}

TEST_F(ProgressionTest, AGroupOfAllTargetsCompletesOnlyOnceEveryStepHasCompleted)
{
    Start();
    TestStep& a = MakeStep("A");
    TestStep& b = MakeStep("B");
    TestStep& c = MakeStep("C");
    LevelProgression& progression =
        MakeProgression({{{&a, &b}, SavingType::EachTarget, CompleteGroupType::AllTargetsCompleted}, {{&c}}});
    progression.LoadAndActivateProgression();
    b.CompleteTarget();
    EXPECT_EQ(progression.CurrentGroupIndex(), 0);
    b.CompleteTarget();
    EXPECT_EQ(progression.CurrentGroupIndex(), 0) << "a repeated completion counts once";
    a.CompleteTarget();
    EXPECT_EQ(progression.CurrentGroupIndex(), 1);
    EXPECT_EQ(progression.CurrentTarget(), &c);
}

} // namespace
} // namespace QuorvaneTests
