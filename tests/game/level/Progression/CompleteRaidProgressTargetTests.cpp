/*
 * Puts a raid-completing step into a progression built by the test and checks when it finishes,
 * what it saves and which events it raises. Start has to run before Play, because the Started hook
 * fills the pointers that the tests use. Play wraps the chosen steps in one group and activates
 * it; the tests then let frames pass or complete steps by hand. Results are read back from the
 * global save under the raid's key, from the scene scope under the step's name, and from event
 * counters.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "game/combat/GlobalMap/Contracts/IGlobalMap.h"
#include "game/core/SaveLoad/UniqueObjectData.h"
#include "game/level/Progression/Contracts/CompleteRaidProgressTarget.h"
#include "game/level/Progression/Contracts/LevelProgression.h"
#include "game/level/Progression/Contracts/ObjectProgressionData.h"
#include "game/level/Progression/Contracts/ProgressionGroup.h"
#include "tests/game/combat/Raid/RaidsFixture.h"
#include "tests/game/core/support/HandStep.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace QuorvaneTests
{
namespace
{

using Quorvane::CompleteRaidProgressTarget;
using Quorvane::Core::SaveLoad::ISaveLoadSystem;
using Quorvane::Core::SaveLoad::UniqueObjectData;
using Quorvane::Level::Progression::ProgressTarget;
using Quorvane::Progression::LevelProgression;
using Quorvane::Progression::ProgressionGroup;
using Quorvane::Progression::SavingType;

// The game started in the main city, with a step of the raid camp built in its scene and played in a progression
// of the test's own.
class CompleteRaidStepTest : public RaidsFixture
{
protected:
    // The pointers are overwritten at each start of the game, so after Restart `step` and `hand`
    // name the new run's objects; a copy taken before it must not be used.
    void Started() override
    {
        raid = &Raid();
        // StepSaved reads "raid_step_opened", which begins with this name. Change one without the
        // other and StepSaved just returns its default, false.
        SetField(unique, "_uniqueName", std::string("raid_step"));
        step = &Scene().CreateGameObject("RaidStep").AddComponent<CompleteRaidProgressTarget>();
        SetField(*step, "_raidToComplete", engine::Ref<StaticRaidData>(*raid));
        Quorvane::Progression::ObjectProgressionData record;
        SetField(record, "_uniqueObjectData", engine::Ref<UniqueObjectData>(unique));
        // The record reaches `unique` through a Ref, which is why `unique` is a member and not a
        // local of this method.
        SetField(*step, "_progressionData", record);
        hand = &Scene().CreateGameObject("HandStep").AddComponent<HandStep>();
    }

    engine::Scene& Scene() { return *(*t)->Scenes().ActiveScene(); }
    static ISaveLoadSystem& SaveLoad() { return *Quorvane::Core::ProjectServices::GetService<ISaveLoadSystem>(); }
    static Quorvane::Map::IGlobalMap& Map()
    {
        return *Quorvane::Core::ProjectServices::GetService<Quorvane::Map::IGlobalMap>();
    }
    // The default of -1 tells a raid that was never written from one saved with a count of 0.
    int Completions() { return Global().GetInt(raid->UniqueRaidKey() + "_completed", -1); }
    bool StepSaved() { return SaveLoad().SceneScope().GetBool("raid_step_opened", false); }

    // One group of the given steps, loaded and played.
    LevelProgression& Play(std::vector<ProgressTarget*> steps, SavingType saving = SavingType::EachTarget)
    {
        auto& progression = Scene().CreateGameObject("TestProgression").AddComponent<LevelProgression>();
        ProgressionGroup group;
        std::vector<engine::Ref<ProgressTarget>> refs;
        for (ProgressTarget* each : steps)
            refs.emplace_back(*each);
        SetField(group, "_progressionTargetsGroup", refs);
        SetField(group, "_saveAfter", saving);
        SetField(progression, "_fullProgression", std::vector<ProgressionGroup>{group});
        // The creator stays empty, but the save system is the project's own, so what the steps
        // write is what StepSaved reads.
        progression.Construct(engine::Ref<Quorvane::WorldResources::IWorldResourceCreator>(),
                              engine::Ref<ISaveLoadSystem>(SaveLoad()));
        progression.Initialize();
        // Comes last because it needs the group, its saving mode and the save system: it reads
        // back steps saved earlier and activates the current one.
        progression.LoadAndActivateProgression();
        return progression;
    }

    StaticRaidData* raid = nullptr;
    UniqueObjectData unique;
    CompleteRaidProgressTarget* step = nullptr;
    HandStep* hand = nullptr;
};

TEST_F(CompleteRaidStepTest, AnActiveStepMakesItsRaidTheMissionRaidAndLooksOnceWhetherItWasCompleted)
{
    Start();
    std::vector<StaticRaidData*> missions;
    // Subscribed before Play, as the mission raid is set during activation. The later comparison
    // with a single entry also rules out a second raise.
    RaidsService().CurrentMissionRaidChanged().Subscribe([&missions](StaticRaidData* r) { missions.push_back(r); });

    LevelProgression& progression = Play({step});
    EXPECT_EQ(progression.CurrentTarget(), step);
    EXPECT_TRUE(step->IsActiveTarget());
    EXPECT_TRUE(step->GetGameObject().ActiveSelf());
    EXPECT_EQ(RaidsService().CurrentMissionRaid(), raid);
    EXPECT_EQ(missions, std::vector<StaticRaidData*>{raid});
    EXPECT_NE(RaidsText().find("\"_currentMissionRaid\":\"" + raid->UniqueRaidKey() + "\""), std::string::npos)
        << "the mission raid is saved: " << RaidsText();

    // The condition never holds, so the whole second passes and the step's single check has had
    // its frame.
    StepUntil([] { return false; }, 1.0);
    EXPECT_FALSE(step->IsOpened()) << "the raid was never completed";
    EXPECT_FALSE(Map().AvailableForPlayer());

    RaidsService().MarkRaidAsCompleted(*raid);
    StepUntil([] { return false; }, 1.0);
    EXPECT_FALSE(step->IsOpened()) << "the check runs once per activation, not on every completion";
    EXPECT_TRUE(step->IsActiveTarget());
}

TEST_F(CompleteRaidStepTest, ARaidCompletedBeforeCompletesTheStepOneFrameAfterItsActivation)
{
    Start();
    // Has to be in the save before the frame after Play, because the step looks at this count only
    // once.
    Global().SaveInt(raid->UniqueRaidKey() + "_completed", 1);
    int completed = 0;
    step->Completed.Subscribe([&completed](ProgressTarget&) { ++completed; });

    Play({step});
    EXPECT_FALSE(step->IsOpened()) << "not inside its own activation";
    t->Step();
    EXPECT_TRUE(step->IsOpened());
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Completions(), 1) << "a raid already completed is not counted again";
    EXPECT_FALSE(step->GetGameObject().ActiveSelf());
    EXPECT_TRUE(Map().AvailableForPlayer());
    EXPECT_TRUE(Global().GetBool("global_map_available", false));
    EXPECT_TRUE(StepSaved());

    StepUntil([] { return false; }, 1.0);
    EXPECT_EQ(completed, 1);
}

TEST_F(CompleteRaidStepTest, AForcedCompletionCountsTheRaidAndMakesTheMapAvailableOnce)
{
    Start();
    int raidCompleted = 0;
    int available = 0;
    RaidsService().RaidCompleted().Subscribe([&raidCompleted](StaticRaidData&) { ++raidCompleted; });
    Map().BecameAvailableForPlayer().Subscribe([&available](Quorvane::Map::IGlobalMap&) { ++available; });
    ASSERT_FALSE(Global().GetBool("global_map_available", false));

    Play({step});
    // No frame has passed since Play, so the activation's check is still pending when the step is
    // completed by hand. The count goes from absent, read as -1, to 1.
    step->CompleteTarget();
    EXPECT_EQ(Completions(), 1);
    EXPECT_EQ(raidCompleted, 1);
    EXPECT_EQ(available, 1);
    EXPECT_TRUE(Global().GetBool("global_map_available", false));
    EXPECT_FALSE(step->IsActiveTarget());
    EXPECT_FALSE(step->GetGameObject().ActiveSelf()) << "its pending check goes with its object";

    StepUntil([] { return false; }, 1.0);
    EXPECT_EQ(Completions(), 1) << "the pending check did not run";
}

TEST_F(CompleteRaidStepTest, TheStepIsSavedAsItsGroupSays)
{
    struct Case
    {
        SavingType saving;
        bool savedAtOnce;
    };
    // Between the two completions EachTarget has already written the step, while Completed still
    // waits for `hand`.
    for (const Case& c : {Case{SavingType::EachTarget, true}, Case{SavingType::Completed, false}})
    {
        SCOPED_TRACE(static_cast<int>(c.saving));
        Start();
        // Two steps are needed to tell the modes apart: with `step` alone, its completion would
        // also complete the group.
        Play({step, hand}, c.saving);
        step->CompleteTarget();
        EXPECT_EQ(StepSaved(), c.savedAtOnce);
        EXPECT_EQ(Scene().FindRoot("TestProgression")->GetComponent<LevelProgression>()->CurrentTarget(), hand);
        hand->CompleteTarget();
        EXPECT_TRUE(StepSaved()) << "saved once its group completed";

        Restart();
        Play({step, hand}, c.saving);
        EXPECT_TRUE(step->IsOpened()) << "read back at the next load";
        EXPECT_FALSE(step->GetGameObject().ActiveSelf()) << "a finished step's object stays off";
        Stop();
        // Restart keeps the store, which the read-back above relies on. The next case needs an
        // empty one, or its step would load as already opened.
        store = std::make_shared<engine::MemoryPrefsBackend>();
    }
}

TEST_F(CompleteRaidStepTest, AStepWithoutItsRaidIsAConfigurationErrorNamingIt)
{
    Start();
    // Placed between Start, whose hook fills the field, and Play, whose activation needs it.
    SetField(*step, "_raidToComplete", engine::Ref<StaticRaidData>());
    EXPECT_THROW(Play({step}), std::logic_error);
    // The exception type alone does not tell which field was empty, so the log text is checked as
    // well.
    EXPECT_NE(t->DumpLogs().find("has no _raidToComplete"), std::string::npos) << t->DumpLogs();
}

} // namespace
} // namespace QuorvaneTests
