/*
 * These tests build analytics triggers and the chains that hold them in a live scene, raise the
 * events the triggers watch, and compare the reports, saved marks and levels that follow. A test
 * starts the game, creates the watched objects and triggers, makes the chain, and then steps one
 * frame, in which the chain starts; events are raised only after that. A trigger's context name is
 * also the key of its saved mark, which is how a report in one run silences the trigger in the
 * next. The misconfigured cases use the same order, but expect that frame to throw.
 */
#include "engine/core/ConfigurationError.h"
#include "game/characters/Player/Contracts/Player.h"
#include "game/combat/Chest/Chest.h"
#include "game/combat/GlobalMap/GlobalMap.h"
#include "game/core/SaveLoad/DefaultSaveLoadSystem.h"
#include "game/core/ServiceLocator/ProjectServices.h"
#include "game/core/Triggers/PlayerTrigger.h"
#include "game/economy/WorldJobs/JobStates/WorldJobState.h"
#include "game/sdk/Analytics/Triggers/AdditionalLevelAnalytic.h"
#include "game/sdk/Analytics/Triggers/AnalyticChestEvent.h"
#include "game/sdk/Analytics/Triggers/AnalyticTriggerEvent.h"
#include "game/sdk/Analytics/Triggers/AnalyticsEventData.h"
#include "game/sdk/Analytics/Triggers/CompleteProgressionTargetAnalyticEvent.h"
#include "game/sdk/Analytics/Triggers/CompleteStateAnalyticEvent.h"
#include "game/sdk/Analytics/Triggers/MapOpenedAnalyticEvent.h"
#include "tests/game/sdk/AnalyticsFixture.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace QuorvaneTests
{
namespace
{

using namespace Quorvane::Core::AnalyticsAndAdvertisement;

// A job state the test completes by raising its event.
class CountedState final : public Quorvane::WorldJobs::JobStates::WorldJobState
{
public:
    // The overrides carry no logic, since no job ever drives this state; the tests raise its
    // Completed event directly.
    bool NeedHumanWorker(Quorvane::Characters::Character&) const override { return true; }

protected:
    void OnInitialized(Quorvane::WorldJobs::WorldJob&) override {}
    void OnStateEntered() override {}
    void OnStateExited() override {}
};

// Three runs over one save: the first reports one trigger, the second the other two, the third
// nothing. Marks carry the state from run to run, as the scene itself is built anew each time.
TEST_F(TriggersTest, AChainOfThreeReportsEachOnceAcrossRunsAndFallsSilentWhenItsFinalReports)
{
    std::vector<TestStep*> steps;
    const auto play = [&]
    {
        StartGame();
        // The pointers of the previous run refer to objects of a closed game, so they are dropped
        // before new steps are made.
        steps.clear();
        std::vector<AdditionalAnalyticEvent*> triggers;
        for (const char* name : {"ftue_test_first", "ftue_test_second", "ftue_test_final"})
        {
            TestStep& step = MakeStep(std::string(name) + "_step");
            // The same name identifies the trigger's object, which FindRoot looks up below, its
            // report and its saved mark.
            auto& trigger = MakeTrigger<CompleteProgressionTargetAnalyticEvent>(name);
            SetField(trigger, "_targetToComplete", engine::Ref<ProgressTarget>(step));
            steps.push_back(&step);
            triggers.push_back(&trigger);
        }
        MakeChain(triggers, triggers.back());
        // The chain starts in this frame, so a step must not be completed before it.
        engine->Step();
    };

    play();
    steps[0]->CompleteTarget();
    // Completing the same step twice must still give one report; the exact comparison below would
    // fail on a second one.
    steps[0]->CompleteTarget();
    EXPECT_EQ(TakeReports(), std::vector<std::string>{"ftue_test_first. Event Type: FirstTutorialUserEvent"});
    EXPECT_TRUE(Global().GetBool("ftue_test_first", false));
    EXPECT_FALSE(Scene().FindRoot("ftue_test_first")->ActiveSelf()) << "a reported trigger is disabled";

    Restart();
    play();
    // The trigger and its step are new objects here, so only the mark saved in the first run can
    // keep this one quiet.
    steps[0]->CompleteTarget();
    EXPECT_TRUE(TakeReports().empty()) << "reported in the earlier run";
    steps[1]->CompleteTarget();
    steps[2]->CompleteTarget();
    EXPECT_EQ(TakeReports(), (std::vector<std::string>{"ftue_test_second. Event Type: FirstTutorialUserEvent",
                                                       "ftue_test_final. Event Type: FirstTutorialUserEvent"}));
    // Once the final trigger has reported, its mark alone stands for the whole chain, and the
    // marks of the other triggers are no longer needed.
    EXPECT_FALSE(Global().GetBool("ftue_test_first", false)) << "the final removes the others' marks";
    EXPECT_FALSE(Global().GetBool("ftue_test_second", false));
    EXPECT_TRUE(Global().GetBool("ftue_test_final", false)) << "the chain's own mark stays";

    Restart();
    play();
    // The first two triggers have no marks of their own any more, so their silence here comes from
    // the final trigger's mark. The checks below also show that completing their steps does not
    // write those marks again.
    for (TestStep* step : steps)
        step->CompleteTarget();
    EXPECT_TRUE(TakeReports().empty()) << "a completed chain never reports again";
    EXPECT_FALSE(Global().GetBool("ftue_test_first", false));
    EXPECT_FALSE(Global().GetBool("ftue_test_second", false));
}

// With the LevelCompleted type a trigger does two things: it raises its custom event and it plays
// a whole level, started and completed at once under the trigger's name. The level number advances
// with each trigger, so the first is level 1 and the second level 2.
TEST_F(TriggersTest, ALevelChainReportsEachTriggerAsALevelOfItsOwn)
{
    StartGame();
    TestStep& first = MakeStep("first_step");
    TestStep& last = MakeStep("last_step");
    auto& one = MakeTrigger<CompleteProgressionTargetAnalyticEvent>("level_test_one");
    auto& two = MakeTrigger<CompleteProgressionTargetAnalyticEvent>("level_test_two");
    SetField(one, "_targetToComplete", engine::Ref<ProgressTarget>(first));
    SetField(two, "_targetToComplete", engine::Ref<ProgressTarget>(last));
    MakeChain({&one, &two}, &two, AnalyticEventType::LevelCompleted);
    engine->Step();
    first.CompleteTarget();
    last.CompleteTarget();
    EXPECT_EQ(TakeReports(), (std::vector<std::string>{"level_test_one. Event Type: LevelCompleted",
                                                       "level_test_two. Event Type: LevelCompleted"}));
    EXPECT_EQ(levels, (std::vector<std::string>{"start 1 level_test_one", "complete 1 level_test_one",
                                                "start 2 level_test_two", "complete 2 level_test_two"}));
}

// The order is shared with the name table in KindName, which is indexed by the numeric value; Step
// is 0 and WorldMap is 4.
enum class Kind
{
    Step,
    Chest,
    PlayerTrigger,
    State,
    WorldMap,
};

// Each kind as a chain of its own, with what raises the event it watches.
class TriggerKindTest : public TriggersTest, public ::testing::WithParamInterface<Kind>
{
protected:
    // Builds the watched object, its trigger and a chain for one kind, and returns a function that
    // raises the watched event. The function refers to components living in the scene, so it may
    // be called only while that scene is loaded.
    std::function<void()> MakeKind(Kind kind)
    {
        switch (kind)
        {
        case Kind::Step:
        {
            TestStep& step = MakeStep("watched_step");
            Watch<CompleteProgressionTargetAnalyticEvent>("_targetToComplete", engine::Ref<ProgressTarget>(step));
            return [&step] { step.CompleteTarget(); };
        }
        case Kind::Chest:
        {
            // Never started: only its event is used.
            auto& chest = Inactive("Chest").AddComponent<Quorvane::Environment::Chests::Chest>();
            Watch<AnalyticChestEvent>("_targetChest", engine::Ref<Quorvane::Environment::Chests::Chest>(chest));
            return [&chest] { chest.Opened.Raise(chest); };
        }
        case Kind::PlayerTrigger:
        {
            // The volume is on an active object, while the hero that is passed as the one entering
            // is inactive and serves only as the event's argument.
            auto& volume = Scene().CreateGameObject("Volume").AddComponent<Quorvane::Triggers::PlayerTrigger>();
            auto& hero = Inactive("Hero").AddComponent<Quorvane::Characters::Player>();
            Watch<AnalyticTriggerEvent>("_trigger", engine::Ref<Quorvane::Triggers::PlayerTrigger>(volume));
            return [&volume, &hero] { volume.FirstItemEntered().Raise(hero); };
        }
        case Kind::State:
        {
            auto& state = Inactive("State").AddComponent<CountedState>();
            Watch<CompleteStateAnalyticEvent>("_stateToComplete",
                                              engine::Ref<Quorvane::WorldJobs::JobStates::WorldJobState>(state));
            return [&state] { state.Completed.Raise(state); };
        }
        case Kind::WorldMap:
        {
            // This trigger has no field naming the map. The map is bound as the project's
            // IGlobalMap instead, and that has to happen before the frame in which the chain
            // starts.
            auto& map = Inactive("WorldMap").AddComponent<Quorvane::Map::GlobalMap>();
            project->BindAs<Quorvane::Map::GlobalMap, Quorvane::Map::IGlobalMap>(map);
            auto& trigger = MakeTrigger<MapOpenedAnalyticEvent>("kind_test");
            MakeChain({&trigger}, &trigger);
            return [&map] { map.Opened().Raise(map); };
        }
        }
        // Reached only for a value outside the enum. The result is then an empty function, and
        // calling it throws std::bad_function_call.
        return nullptr;
    }

    // T is the trigger's type and V the type of the reference stored in its field. The field is
    // found by its name as a string, so renaming it in the trigger must be followed here.
    template <class T, class V> void Watch(const char* field, V watched)
    {
        auto& trigger = MakeTrigger<T>("kind_test");
        SetField(trigger, field, watched);
        MakeChain({&trigger}, &trigger);
    }
    // The object is switched off before the caller adds a component, so that component is never on
    // an active object.
    engine::GameObject& Inactive(const char* name)
    {
        engine::GameObject& object = Scene().CreateGameObject(name);
        object.SetActive(false);
        return object;
    }
};

TEST_P(TriggerKindTest, AKindReportsOnItsEventOnce)
{
    StartGame();
    const std::function<void()> raise = MakeKind(GetParam());
    engine->Step();
    // Starting the chain must not count as the event; without this check a report made too early
    // could pass for the first raise.
    EXPECT_TRUE(TakeReports().empty());
    raise();
    raise();
    EXPECT_EQ(TakeReports(), std::vector<std::string>{"kind_test. Event Type: FirstTutorialUserEvent"});
    EXPECT_TRUE(Global().GetBool("kind_test", false));
}

// Test names may hold only letters, digits and underscores and must be unique within the suite,
// which these are.
std::string KindName(const ::testing::TestParamInfo<Kind>& info)
{
    static const char* names[] = {"Step", "Chest", "PlayerTrigger", "State", "WorldMap"};
    return names[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Triggers, TriggerKindTest,
                         ::testing::Values(Kind::Step, Kind::Chest, Kind::PlayerTrigger, Kind::State, Kind::WorldMap),
                         KindName);

// Two completions in the first run and two in the second give no report, and the third of the
// second run does. Had the count been saved, the first completion after the restart would have
// been the third and would have reported.
TEST_F(TriggersTest, AStateTriggerCountsItsCompletionsInOneSceneVisit)
{
    // Declared outside the lambda because each run replaces the state, and the test has to raise
    // the event of the current one.
    CountedState* state = nullptr;
    const auto play = [&]
    {
        StartGame();
        state = &Scene().CreateGameObject("State").AddComponent<CountedState>();
        state->GetGameObject().SetActive(false);
        auto& trigger = MakeTrigger<CompleteStateAnalyticEvent>("state_test_third");
        SetField(trigger, "_stateToComplete", engine::Ref<Quorvane::WorldJobs::JobStates::WorldJobState>(*state));
        SetField(trigger, "_targetCompleteCounts", 3);
        MakeChain({&trigger}, &trigger);
        engine->Step();
    };
    play();
    state->Completed.Raise(*state);
    state->Completed.Raise(*state);
    EXPECT_TRUE(TakeReports().empty());

    Restart();
    play();
    state->Completed.Raise(*state);
    state->Completed.Raise(*state);
    EXPECT_TRUE(TakeReports().empty()) << "the count starts again with the scene";
    state->Completed.Raise(*state);
    EXPECT_EQ(TakeReports(), std::vector<std::string>{"state_test_third. Event Type: FirstTutorialUserEvent"});
}

// A chain or trigger without what it needs stops the run when the chain starts, naming what is missing.
struct MisconfiguredCase
{
    // Chooses the branch in the test body that builds the faulty setup, and is also the test's
    // name.
    const char* name;
    // A part of the expected error log, matched as a substring; the names in quotes are those of
    // the scene objects.
    const char* problem;
};

class MisconfiguredTriggerTest : public TriggersTest, public ::testing::WithParamInterface<MisconfiguredCase>
{
};

TEST_P(MisconfiguredTriggerTest, TheChainsStartThrowsAfterALog)
{
    const std::string which = GetParam().name;
    StartGame();
    TestStep& step = MakeStep("step");
    // A complete trigger, so the fault each case puts in is the only thing that can stop the
    // chain.
    auto& watching = MakeTrigger<CompleteProgressionTargetAnalyticEvent>("watching");
    SetField(watching, "_targetToComplete", engine::Ref<ProgressTarget>(step));
    // Stays null for the two cases about the final trigger, which do not use it. MakeTrigger
    // supplies the event data, so NoEventData adds its component by hand to go without.
    AdditionalAnalyticEvent* other = nullptr;
    if (which == "NoChest")
        other = &MakeTrigger<AnalyticChestEvent>("broken");
    else if (which == "NoVolume")
        other = &MakeTrigger<AnalyticTriggerEvent>("broken");
    else if (which == "NoStep")
        other = &MakeTrigger<CompleteProgressionTargetAnalyticEvent>("broken");
    else if (which == "NoState")
        other = &MakeTrigger<CompleteStateAnalyticEvent>("broken");
    else if (which == "NoEventData")
        other = &Scene().CreateGameObject("broken").AddComponent<CompleteProgressionTargetAnalyticEvent>();
    // A new case needs a branch of its own above: with an unknown name, a null trigger would be
    // put into the chain here.
    if (which == "NoFinal")
        MakeChain({&watching}, nullptr);
    else if (which == "FinalNotAmongTheTriggers")
    {
        // Given a target like any other, so that its absence from the chain's list is all that is
        // wrong with it.
        auto& outside = MakeTrigger<CompleteProgressionTargetAnalyticEvent>("outside");
        SetField(outside, "_targetToComplete", engine::Ref<ProgressTarget>(step));
        MakeChain({&watching}, &outside);
    }
    else
        MakeChain({&watching, other}, &watching);
    // Nothing is checked while the fields are being set; the error comes out of the frame in which
    // the chain starts.
    EXPECT_THROW(engine->Step(), engine::ConfigurationError);
    EXPECT_TRUE((*engine).HasLogContaining(engine::LogLevel::Error, GetParam().problem)) << (*engine).DumpLogs();
}

// The trigger of NoEventData lacks its target as well, yet the missing event data has to be
// logged, and under the base class's name rather than that of the component.
INSTANTIATE_TEST_SUITE_P(
    Triggers, MisconfiguredTriggerTest,
    ::testing::Values(
        MisconfiguredCase{"NoFinal", "AdditionalLevelAnalytic 'Chain' has no _finalEvent"},
        MisconfiguredCase{
            "FinalNotAmongTheTriggers",
            "AdditionalLevelAnalytic 'Chain' has a _finalEvent that is not among its _additionalAnalytics"},
        MisconfiguredCase{"NoChest", "AnalyticChestEvent 'broken' has no _targetChest"},
        MisconfiguredCase{"NoVolume", "AnalyticTriggerEvent 'broken' has no _trigger"},
        MisconfiguredCase{"NoStep", "CompleteProgressionTargetAnalyticEvent 'broken' has no _targetToComplete"},
        MisconfiguredCase{"NoState", "CompleteStateAnalyticEvent 'broken' has no _stateToComplete"},
        MisconfiguredCase{"NoEventData", "AdditionalAnalyticEvent 'broken' has no _eventData"}),
    [](const ::testing::TestParamInfo<MisconfiguredCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace QuorvaneTests
