/*
 * Plays, saves and resumes whole progressions and checks both the state they report and the exact
 * order of the calls they make. Saved flags are written into the scene scope before the
 * progression is built, because Initialize already reacts to them. The journal is then cleared at
 * chosen points so that each comparison covers one phase: set-up, loading or a single completion.
 * The saving rule decides when the opened flags reach the scope, which in turn decides where the
 * next load resumes.
 */
#include "tests/game/level/Progression/ProgressionFixture.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace QuorvaneTests
{
namespace
{

// The unique name is the prefix of both keys: "mill" gives "mill_opened" and "mill_variant". The
// event context of the visual record adds the index, from "mill_0" to "mill_3", while the plain
// record gives the bare name.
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
    // The fallback of -1 differs from the expected 3 and from the starting index 0, so a missing
    // record cannot pass for a stored one.
    EXPECT_EQ(SceneScope().GetInt("mill_variant", -1), 3);
    EXPECT_EQ(data.EventContext(), "mill_3");

    // A second object under the same name starts with nothing set, so what it reports after
    // loading can only come from the saved values.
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
    // Both lists are filled before MakeProgression, which constructs and initializes the listed
    // actions right after the step itself.
    SetField(step, "_actionsOnBecameActive",
             std::vector<engine::Ref<Quorvane::Progression::ProgressionAction>>{engine::Ref<TestAction>(onActive)});
    SetField(step, "_actionsOnFirstCompleted",
             std::vector<engine::Ref<Quorvane::Progression::ProgressionAction>>{engine::Ref<TestAction>(onDone)});
    step.BecameActiveTarget.Subscribe([this](ProgressTarget&) { journal.push_back("BecameActive"); });
    // The handler reads the active flag during the event, which shows that the flag is cleared
    // before listeners run.
    step.Completed.Subscribe(
        [this](ProgressTarget& s)
        { journal.push_back(std::string("Completed, active ") + (s.IsActiveTarget() ? "1" : "0")); });

    LevelProgression& progression = MakeProgression({{{&step}}});
    progression.LoadAndActivateProgression();
    step.CompleteTarget();

    // At activation the step's own hook comes first, then the action, then the event. At
    // completion the action again precedes the event, and the save comes after the test's listener
    // has run.
    EXPECT_EQ(journal, (std::vector<std::string>{"A.Construct", "OnActive.Construct", "OnDone.Construct", "A.Init",
                                                 "OnActive.Initialize", "OnDone.Initialize", "A.Show", "Shown:A",
                                                 "A.Active", "OnActive.Invoke", "BecameActive", "OnDone.Invoke",
                                                 "Completed, active 0", "A.Save"}));
}

// The two lists are handled independently, with no check for an action they share: one set-up per
// list makes 2 Construct and 2 Initialize calls. One activation and two completions make 1 + 2 = 3
// invocations.
TEST_F(ProgressionTest, AnActionInBothListsIsSetUpTwiceAndRunsAtActivationAndAtCompletion)
{
    Start();
    TestStep& step = MakeStep("A");
    auto& both = Scene().CreateGameObject("Both").AddComponent<TestAction>();
    both.journal = &journal;
    const std::vector<engine::Ref<Quorvane::Progression::ProgressionAction>> listed{engine::Ref<TestAction>(both)};
    SetField(step, "_actionsOnBecameActive", listed);
    SetField(step, "_actionsOnFirstCompleted", listed);
    LevelProgression& progression = MakeProgression({{{&step}}});
    progression.LoadAndActivateProgression();
    step.CompleteTarget();
    step.CompleteTarget();
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Both.Construct"), 2);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Both.Initialize"), 2);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Both.Invoke"), 3) << "once active, once per completion";
}

TEST_F(ProgressionTest, GroupsArePlayedInTurnAndTheCurrentStepIsKnownAfterLoading)
{
    Start();
    TestStep& a = MakeStep("A");
    TestStep& b = MakeStep("B");
    TestStep& c = MakeStep("C");
    LevelProgression& progression = MakeProgression({{{&a, &b}}, {{&c}}});
    int allDone = 0;
    // Counted rather than flagged, so that a second raise would show as 2.
    progression.AllTargetsCompleted().Subscribe([&allDone] { ++allDone; });
    EXPECT_EQ(progression.CurrentTarget(), nullptr) << "no step is current before loading";
    EXPECT_FALSE(c.GetGameObject().ActiveSelf()) << "steps start hidden";

    progression.LoadAndActivateProgression();
    EXPECT_EQ(progression.CurrentTarget(), &a);
    EXPECT_TRUE(progression.IsFirstTarget());
    EXPECT_TRUE(b.GetGameObject().ActiveSelf()) << "the whole group is shown";
    EXPECT_FALSE(c.GetGameObject().ActiveSelf());

    // Drops the entries of set-up and loading, so the next comparison holds the completions of A
    // and B alone.
    journal.clear();
    a.CompleteTarget();
    EXPECT_EQ(progression.CurrentTarget(), &b);
    b.CompleteTarget();
    EXPECT_EQ(progression.CurrentTarget(), &c);
    // B gets no Show entry here because it became visible together with A when their group
    // started. C belongs to the next group, so it is shown now, just before it becomes active.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"Shown:B", "B.Active", "A.Save", "C.Show", "Shown:C", "C.Active", "B.Save"}))
        << "the next step is shown before the completed one is saved";
    // C is the last step of the last group, so no step is left to be current and the end of the
    // progression is announced.
    c.CompleteTarget();
    EXPECT_EQ(progression.CurrentTarget(), nullptr);
    EXPECT_EQ(allDone, 1);
}

// Group 0 is complete with A, group 1 has only B opened, so play resumes in group 1 at C. Opened
// steps are shown at once and reopened, C and D are shown the normal way, and E stays out of the
// journal because its group has not started.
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
    // Leaves out what Initialize did with the saved flags; ResumeTest compares that part.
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
    // B is written again although its flag was saved before the load: a step found opened counts
    // among the completed ones of its group.
    EXPECT_EQ(journal, (std::vector<std::string>{"E.Show", "Shown:E", "E.Active", "B.Save", "C.Save", "D.Save"}))
        << "every completed step of the group, in completion order, once the next group is active";
}

// The steps are completed out of order on purpose: completing B, the last in the list, would end a
// group under the default rule.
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
    // Counting events instead of steps would reach 2 here and end this group of two with A still
    // open.
    b.CompleteTarget();
    EXPECT_EQ(progression.CurrentGroupIndex(), 0) << "a repeated completion counts once";
    a.CompleteTarget();
    EXPECT_EQ(progression.CurrentGroupIndex(), 1);
    EXPECT_EQ(progression.CurrentTarget(), &c);
}

// The journals expected under one saving rule: what is left of set-up once the Construct and Init
// entries are removed, then what completing C adds, and whether C is in the scope right after
// that.
struct ResumeCase
{
    SavingType saving;
    std::vector<std::string> atInitialize;
    std::vector<std::string> afterC;
    bool savedAfterC;
};

class ResumeTest : public ProgressionTest, public ::testing::WithParamInterface<ResumeCase>
{
};

// Steps [A..E] with A and B saved: each opened step found at Initialize moves the pointer on and marks the next
// unopened step active while every step is hidden, so C and D are both armed; the group then resumes at C.
TEST_P(ResumeTest, TwoSavedStepsArmTheNextTwoAndTheGroupResumesAtTheFirstUnopenedOne)
{
    const ResumeCase& param = GetParam();
    Start();
    SceneScope().SaveBool("A_opened", true);
    SceneScope().SaveBool("B_opened", true);
    std::vector<TestStep*> steps;
    for (const char* name : {"A", "B", "C", "D", "E"})
        steps.push_back(&MakeStep(name));
    TestStep& c = *steps[2];
    TestStep& d = *steps[3];
    journal.clear();
    LevelProgression& progression = MakeProgression({{steps, param.saving}});
    std::vector<std::string> atInitialize;
    // MakeProgression has already run Construct and Initialize, so their routine entries are
    // filtered out by substring, leaving the activations and saves.
    for (const std::string& entry : journal)
        if (entry.find(".Init") == std::string::npos && entry.find(".Construct") == std::string::npos)
            atInitialize.push_back(entry);
    EXPECT_EQ(atInitialize, param.atInitialize);
    EXPECT_FALSE(c.GetGameObject().ActiveSelf()) << "armed while hidden";
    // The group's own pointer stands at D until loading sets it back to C, the first unopened
    // step.
    EXPECT_EQ(progression.Groups()[0].CurrentTarget(), &d) << "the last step made current at Initialize";
    // Subscribed after set-up, so the list taken at Initialize holds no Done entries while the
    // later ones do.
    JournalCompletions(progression);

    journal.clear();
    progression.LoadAndActivateProgression();
    // The same list holds for both saving rules: reopening A and B raises their completions but
    // writes no Save entry.
    EXPECT_EQ(journal, (std::vector<std::string>{"A.ShowImmediate", "A.Open", "Done:A", "B.ShowImmediate", "B.Open",
                                                 "Done:B", "C.Show", "D.Show", "E.Show", "Shown:C", "C.Active"}))
        << "C is marked active a second time";
    EXPECT_EQ(progression.CurrentTarget(), &c);
    // The flags are read from the steps themselves, because the progression names a single current
    // step while two are marked active.
    std::vector<bool> active;
    for (TestStep* step : steps)
        active.push_back(step->IsActiveTarget());
    EXPECT_EQ(active, (std::vector<bool>{false, false, true, true, false})) << "D keeps its flag";

    journal.clear();
    c.CompleteTarget();
    // D is marked active again although its flag was already set, so its hook runs a second time.
    EXPECT_EQ(journal, param.afterC);
    EXPECT_EQ(progression.CurrentTarget(), &d);
    EXPECT_EQ(SceneScope().GetBool("C_opened", false), param.savedAfterC);
    EXPECT_FALSE(SceneScope().GetBool("D_opened", false));
}

// Under EachTarget each opened step is saved right after the step it arms, A after C and B after
// D. Under Completed both saves are absent, as the group is not finished. The last argument names
// the cases; anything but EachTarget is called "Completed", so a further case with another rule
// would need a name of its own.
INSTANTIATE_TEST_SUITE_P(
    BothSavingRules, ResumeTest,
    ::testing::Values(ResumeCase{SavingType::EachTarget,
                                 {"C.Active", "A.Save", "D.Active", "B.Save"},
                                 {"Done:C", "Shown:D", "D.Active", "C.Save"},
                                 true},
                      ResumeCase{
                          SavingType::Completed, {"C.Active", "D.Active"}, {"Done:C", "Shown:D", "D.Active"}, false}),
    [](const ::testing::TestParamInfo<ResumeCase>& info)
    { return info.param.saving == SavingType::EachTarget ? std::string("EachTarget") : std::string("Completed"); });

// Saving at the end of the group means that a break after A and B leaves no record of either, so
// the next load starts over at A rather than at C.
TEST_F(ProgressionTest, AGroupSavedOnlyWhenCompletedIsPlayedAgainFromItsStartAfterAnInterruption)
{
    Start();
    TestStep& a = MakeStep("A");
    TestStep& b = MakeStep("B");
    TestStep& c = MakeStep("C");
    LevelProgression& first = MakeProgression({{{&a, &b, &c}, SavingType::Completed}});
    first.LoadAndActivateProgression();
    a.CompleteTarget();
    b.CompleteTarget();
    EXPECT_EQ(first.CurrentTarget(), &c);
    for (const char* key : {"A_opened", "B_opened", "C_opened"})
        EXPECT_FALSE(SceneScope().GetBool(key, false)) << key;

    // The scene is loaded again before C completes.
    TestStep& a2 = MakeStep("A");
    TestStep& b2 = MakeStep("B");
    TestStep& c2 = MakeStep("C");
    // The new steps carry the same unique names as the first ones and so read and write the same
    // keys. A flag left behind by the first run would move the starting point past A.
    LevelProgression& second = MakeProgression({{{&a2, &b2, &c2}, SavingType::Completed}});
    second.LoadAndActivateProgression();
    EXPECT_EQ(second.CurrentTarget(), &a2);
    EXPECT_TRUE(second.IsFirstTarget());
    a2.CompleteTarget();
    b2.CompleteTarget();
    c2.CompleteTarget();
    for (const char* key : {"A_opened", "B_opened", "C_opened"})
        EXPECT_TRUE(SceneScope().GetBool(key, false)) << key;
}

// The final step is the one passed to MakeProgression, not the last in the list: here it is B,
// with C still to be played after it.
TEST_F(ProgressionTest, TheFinalStepFinishesTheSceneBeforeItsGroupRecordsItAndNoOtherStepDoes)
{
    Start();
    TestStep& a = MakeStep("A");
    TestStep& b = MakeStep("B");
    TestStep& c = MakeStep("C");
    FinishedScene finished;
    LevelProgression& progression = MakeProgression({{{&a, &b}}, {{&c}}}, &b, &finished);
    EXPECT_EQ(progression.GlobalGameProgression(), &finished);
    JournalCompletions(progression);
    progression.LoadAndActivateProgression();

    journal.clear();
    a.CompleteTarget();
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Finished"), 0);
    journal.clear();
    b.CompleteTarget();
    // The scene is marked finished before the progression reports B as completed, and both come
    // before the next group is shown and B is saved.
    EXPECT_EQ(journal, (std::vector<std::string>{"Finished", "Done:B", "C.Show", "Shown:C", "C.Active", "B.Save"}));
    journal.clear();
    // Completing B again must not finish the scene a second time, and neither must C, although C
    // ends the whole progression.
    b.CompleteTarget();
    c.CompleteTarget();
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Finished"), 0) << "once, and for the final step only";
}

// The error comes out of MakeProgression itself, before anything is loaded or played. The second
// progression differs only in having no final step and is built without the game progression.
TEST_F(ProgressionTest, AFinalStepWithoutTheGameProgressionStopsTheRun)
{
    Start();
    TestStep& a = MakeStep("A");
    EXPECT_THROW(MakeProgression({{{&a}}}, &a), std::logic_error);
    TestStep& b = MakeStep("B");
    LevelProgression& progression = MakeProgression({{{&b}}});
    EXPECT_EQ(progression.GlobalGameProgression(), nullptr) << "nothing needed without a final step";
}

} // namespace
} // namespace QuorvaneTests
