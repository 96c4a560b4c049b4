// The mission panel: the first mission shows at once and types in; the next one slides in from a line below over
// two seconds while the old one, green and ticked on the completed line, rises a line above; a count that changes
// is typed again; a step without mission hides both lines; a scripted mission may skip the swap; once every step
// is done the panel stays hidden.

#include "game/level/Missions/CountingMissionData.h"
#include "game/level/Progression/Contracts/SimpleMessageMissionData.h"
#include "tests/game/level/Progression/ProgressionFixture.h"
#include "tests/game/ui/Missions/MissionPanelBuilder.h"

#include <gtest/gtest.h>
#include <string>

namespace QuorvaneTests
{
namespace
{

using Quorvane::Missions::CountingMissionData;
using Quorvane::Progression::SimpleMessageMissionData;

// Runs the panel on a real progression with simulated time, so completing a step and letting
// seconds pass is enough to drive it.
class MissionPanelSlideTest : public ProgressionTest
{
protected:
    // The texts are set before any step uses them. The counting mission gets a template whose
    // placeholders wait for the first count.
    MissionPanelSlideTest()
    {
        SetField(talk, "_simpleMessage", std::string("Talk to the elder"));
        SetField(wood, "_missionMessageTemplate", std::string("Collect Wood ({0}/{1})"));
        SetField(quarry, "_simpleMessage", std::string("Build the quarry"));
    }

    // Steps A (talk), B (wood), C (none), D (quarry) in two groups, the panel started over them.
    void StartPanel()
    {
        Start();
        a = &MakeStep("A");
        b = &MakeStep("B");
        c = &MakeStep("C");
        d = &MakeStep("D");
        a->mission = &talk;
        b->mission = &wood;
        d->mission = &quarry;
        // B and C lie in different groups, so the tests also cross from one group to the next. C
        // is given no mission.
        LevelProgression& progression = MakeProgression({{{a, b}}, {{c, d}}});
        // The progression is loaded before the panel is initialized, so step A is already active
        // and its mission can show at once.
        progression.LoadAndActivateProgression();
        parts = BuildMissionPanel(Scene());
        parts.panel->Construct(progression);
        parts.panel->Initialize();
    }
    // Advances the engine's clock by whole simulated steps and not by real waiting.
    void Seconds(double seconds) { engine->StepSeconds(seconds); }
    float CurrentY() const { return parts.current->Rect()->AnchoredPosition().y; }
    float CompletedY() const { return parts.completed->Rect()->AnchoredPosition().y; }
    std::string Current() const { return parts.currentLabel->GetText(); }
    std::string Completed() const { return parts.completedLabel->GetText(); }

    SimpleMessageMissionData talk;
    CountingMissionData wood;
    SimpleMessageMissionData quarry;
    TestStep* a = nullptr;
    TestStep* b = nullptr;
    TestStep* c = nullptr;
    TestStep* d = nullptr;
    MissionPanelParts parts;
};

TEST_F(MissionPanelSlideTest, TheFirstMissionShowsAtOnceWithoutASlideAndTypesIn)
{
    StartPanel();
    EXPECT_TRUE(parts.CurrentShown());
    EXPECT_FALSE(parts.CompletedShown());
    EXPECT_FALSE(parts.panel->IsAnimating());
    EXPECT_EQ(Current(), "T") << "its first letter at once";
    EXPECT_EQ(CurrentY(), -60.0f);
    EXPECT_EQ(parts.currentLabel->GetColor(), engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
    Seconds(0.5);
    // After half a second the text must be a true beginning of the message: longer than the first
    // letter, but not complete.
    const std::string part = Current();
    EXPECT_GT(part.size(), 1u);
    EXPECT_LT(part.size(), talk.GetMissionMessage().size());
    EXPECT_EQ(part, talk.GetMissionMessage().substr(0, part.size()));
    Seconds(1.5);
    EXPECT_EQ(Current(), "Talk to the elder");
}

TEST_F(MissionPanelSlideTest, TheNextMissionSlidesInFromALineBelowWhileTheCompletedOneRisesALineAbove)
{
    StartPanel();
    // Lets the first message finish typing, so the completed line is compared with a settled text.
    Seconds(2.0);
    a->CompleteTarget();
    EXPECT_TRUE(parts.panel->IsAnimating());
    EXPECT_TRUE(parts.CurrentShown());
    EXPECT_EQ(Completed(), "Talk to the elder");
    EXPECT_EQ(parts.completedLabel->GetColor(), engine::Color(0.0f, 1.0f, 0.0f, 1.0f)) << "green";
    EXPECT_TRUE(parts.completedTick->ActiveSelf()) << "ticked";
    // A line is 64 px high, so the new mission starts at -124 and has to climb back to -60.
    EXPECT_EQ(CurrentY(), -60.0f - 64.0f) << "from one line below";
    EXPECT_EQ(CompletedY(), -60.0f);
    EXPECT_EQ(Current(), "C");

    // Halfway through the slide both lines are between their ends, and the gap must still be one
    // full line.
    Seconds(1.0);
    EXPECT_GT(CurrentY(), -124.0f);
    EXPECT_LT(CurrentY(), -60.0f);
    EXPECT_NEAR(CompletedY() - CurrentY(), 64.0f, 0.01f) << "the two rise together";
    EXPECT_TRUE(parts.panel->IsAnimating());

    // Brings the total to 2.1 seconds, just past the two-second slide, so the end positions can be
    // compared exactly.
    Seconds(1.1);
    EXPECT_FALSE(parts.panel->IsAnimating());
    EXPECT_EQ(CurrentY(), -60.0f);
    EXPECT_EQ(CompletedY(), -60.0f + 64.0f);
    Seconds(3.0);
    // No count has been reported yet, so the placeholders stand in the text as written.
    EXPECT_EQ(Current(), "Collect Wood ({0}/{1})");
    EXPECT_EQ(Completed(), "Talk to the elder");
}

TEST_F(MissionPanelSlideTest, ACountThatChangesIsTypedAgainAndTheCompletedLineIsLeftAlone)
{
    StartPanel();
    a->CompleteTarget();
    Seconds(3.0);
    // The typing starts over from the first letter, though just the numbers differ from the text
    // already shown.
    wood.UpdateMissionCounting(2, 5);
    EXPECT_EQ(Current(), "C") << "from an empty line";
    Seconds(4.0);
    EXPECT_EQ(Current(), "Collect Wood (2/5)");
    wood.UpdateMissionCounting(3, 5);
    Seconds(4.0);
    EXPECT_EQ(Current(), "Collect Wood (3/5)");
    EXPECT_EQ(Completed(), "Talk to the elder");
    EXPECT_EQ(CurrentY(), -60.0f) << "no slide for a count";
}

TEST_F(MissionPanelSlideTest, AStepWithoutMissionHidesBothAndTheNextMissionShowsAtOnce)
{
    StartPanel();
    a->CompleteTarget();
    // B is completed with no time passing, so the swap started by A is still running. Reaching the
    // step without a mission must end it and hide both lines.
    b->CompleteTarget();
    EXPECT_FALSE(parts.CurrentShown());
    EXPECT_FALSE(parts.CompletedShown());
    EXPECT_EQ(parts.panel->CurrentMissionData(), nullptr);
    Seconds(3.0);

    c->CompleteTarget();
    EXPECT_TRUE(parts.CurrentShown());
    EXPECT_FALSE(parts.CompletedShown());
    EXPECT_FALSE(parts.panel->IsAnimating()) << "nothing was shown before it";
    // Quarry belongs to D, which follows C. With no line visible before it there is nothing to
    // slide out.
    EXPECT_EQ(parts.panel->CurrentMissionData(), &quarry);
    EXPECT_EQ(CurrentY(), -60.0f);
}

TEST_F(MissionPanelSlideTest, ASkippedSwapShowsTheNewMissionAtOnceAndNotTheOldOneAsCompleted)
{
    StartPanel();
    Seconds(2.0);
    SimpleMessageMissionData scripted;
    SetField(scripted, "_simpleMessage", std::string("Follow the cart"));
    // The true asks for the swap to be skipped, so the elder's message is not moved to the
    // completed line.
    parts.panel->ShowMission(&scripted, true);
    EXPECT_FALSE(parts.panel->IsAnimating());
    EXPECT_TRUE(parts.CurrentShown());
    EXPECT_FALSE(parts.CompletedShown());
    EXPECT_EQ(CurrentY(), -60.0f);
    EXPECT_EQ(parts.panel->CurrentMissionData(), &scripted);
    Seconds(2.0);
    EXPECT_EQ(Current(), "Follow the cart");

    // A step's mission after the scripted one replaces it the ordinary way.
    a->CompleteTarget();
    // The scripted mission now counts as the one shown before, so it and not A's own text goes to
    // the completed line.
    EXPECT_TRUE(parts.panel->IsAnimating());
    EXPECT_EQ(Completed(), "Follow the cart");
}

TEST_F(MissionPanelSlideTest, OnceEveryStepIsDoneThePanelStaysHidden)
{
    StartPanel();
    a->CompleteTarget();
    b->CompleteTarget();
    c->CompleteTarget();
    d->CompleteTarget();
    EXPECT_TRUE(parts.panel->AllMissionsCompleted());
    EXPECT_FALSE(parts.CurrentShown());
    EXPECT_FALSE(parts.CompletedShown());
    // Showing is tried twice, first directly and then after a hide, since neither may bring the
    // last mission back.
    parts.panel->ShowCurrentMission();
    EXPECT_FALSE(parts.CurrentShown());
    parts.panel->HideCurrentMissions();
    parts.panel->ShowCurrentMission();
    EXPECT_FALSE(parts.CurrentShown());
}

TEST_F(MissionPanelSlideTest, ScriptedSequencesHideAndShowTheCurrentLineAtOnce)
{
    StartPanel();
    // Hiding does not forget the mission: the line returns with the same data and no step has to
    // change.
    parts.panel->HideCurrentMissions();
    EXPECT_FALSE(parts.CurrentShown());
    parts.panel->ShowCurrentMission();
    EXPECT_TRUE(parts.CurrentShown());
    EXPECT_EQ(parts.panel->CurrentMissionData(), &talk);
}

} // namespace
} // namespace QuorvaneTests
