/*
 * Checks the mission texts first on their own and then through the panel that shows them. A
 * counting mission fills its template when a count arrives and raises MissionMessageUpdated with
 * the result; the panel listens to that event for the current step's mission only. The panel tests
 * build steps, give some of them a mission, load the progression and only then start the panel, so
 * it has to read the state it finds. Completing steps by hand then moves the panel on, and the
 * typed label text and the label object's active flag are what gets compared.
 */
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/level/Missions/CountingMissionData.h"
#include "game/level/Progression/Contracts/SimpleMessageMissionData.h"
#include "game/ui/Missions/Contracts/MissionDisplayUI.h"
#include "tests/game/level/Progression/ProgressionFixture.h"
#include "tests/game/ui/Missions/MissionPanelBuilder.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace QuorvaneTests
{
namespace
{

using Quorvane::Missions::CountingMissionData;
using Quorvane::Progression::MissionData;
using Quorvane::Progression::SimpleMessageMissionData;
using Quorvane::UI::Missions::MissionDisplayUI;

struct TemplateCase
{
    // Becomes the suffix of the generated test's name, so gtest needs it unique within the suite
    // and made of letters, digits or underscores.
    const char* name;
    std::string messageTemplate;
    std::string first;
    std::string second;
    std::string shown;
};

class CountingTemplateTest : public ::testing::TestWithParam<TemplateCase>
{
};

TEST_P(CountingTemplateTest, TheTemplateShowsRawUntilTheFirstCountAndThenFilled)
{
    const TemplateCase& param = GetParam();
    CountingMissionData mission;
    SetField(mission, "_missionMessageTemplate", param.messageTemplate);
    EXPECT_EQ(mission.GetMissionMessage(), param.messageTemplate) << "raw before any count";
    std::vector<std::string> announced;
    // Subscribed before the count, so the one-element list expected below also proves that a
    // single count announces exactly once.
    mission.MissionMessageUpdated.Subscribe([&announced](MissionData&, const std::string& message)
                                            { announced.push_back(message); });
    mission.UpdateMissionCounting(param.first, param.second);
    EXPECT_EQ(mission.GetMissionMessage(), param.shown);
    EXPECT_EQ(announced, (std::vector<std::string>{param.shown}));
}

// Placeholders are matched by index, not by position: with "2" and "5", "Wood left: {1}" gives
// "Wood left: 5". An index without a value stays as written, so "{0}/{1} of {2}" ends as "2/5 of
// {2}".
INSTANTIATE_TEST_SUITE_P(
    Templates, CountingTemplateTest,
    ::testing::Values(TemplateCase{"Default", "Counting Mission ({0}/{1})", "2", "5", "Counting Mission (2/5)"},
                      TemplateCase{"NoPlaceholders", "Collect the wood", "2", "5", "Collect the wood"},
                      TemplateCase{"FewerPlaceholders", "Wood left: {1}", "2", "5", "Wood left: 5"},
                      TemplateCase{"MorePlaceholders", "{0}/{1} of {2}", "2", "5", "2/5 of {2}"},
                      TemplateCase{"Repeated", "{0} ({0}/{1})", "3", "4", "3 (3/4)"}),
    [](const ::testing::TestParamInfo<TemplateCase>& info) { return std::string(info.param.name); });

TEST(CountingMissionTest, StepsSharingOneAssetShareItsText)
{
    CountingMissionData mission;
    SetField(mission, "_missionMessageTemplate", std::string("Collect Wood ({0}/{1})"));
    mission.UpdateMissionCounting(4, 5);
    EXPECT_EQ(mission.GetMissionMessage(), "Collect Wood (4/5)");
    // The text lives in the asset and not in the step, so "(4/5)" from the first step stays
    // readable until this count replaces it.
    mission.UpdateMissionCounting(0, 3);
    EXPECT_EQ(mission.GetMissionMessage(), "Collect Wood (0/3)") << "the second step's first count overwrites it";
    SimpleMessageMissionData empty;
    EXPECT_EQ(empty.GetMissionMessage(), "");
}

class MissionPanelTest : public ProgressionTest
{
protected:
    // Call it after the progression is loaded; it also sets `label`, which LineShown and Typed
    // dereference without a null check.
    MissionDisplayUI& MakePanel(LevelProgression& progression)
    {
        parts = BuildMissionPanel(Scene());
        label = parts.currentLabel;
        parts.panel->Construct(progression);
        parts.panel->Initialize();
        return *parts.panel;
    }
    bool LineShown() const { return label->GetGameObject().ActiveSelf(); }
    // The current line once it has typed its mission in.
    std::string Typed()
    {
        // The cap of 600 frames keeps a line that never finishes typing from hanging the run; the
        // text reached by then is returned and the comparison fails.
        for (int frame = 0; frame < 600 && parts.current->IsTyping(); ++frame)
            engine->Step();
        return label->GetText();
    }

    MissionPanelParts parts;
    engine::Text* label = nullptr;
};

TEST_F(MissionPanelTest, ThePanelFollowsTheStepsTheirCountsAndHidesWithoutMission)
{
    Start();
    SimpleMessageMissionData talk;
    SetField(talk, "_simpleMessage", std::string("Talk to the elder"));
    CountingMissionData wood;
    SetField(wood, "_missionMessageTemplate", std::string("Collect Wood ({0}/{1})"));
    SimpleMessageMissionData quarry;
    SetField(quarry, "_simpleMessage", std::string("Build the quarry"));
    TestStep& a = MakeStep("A");
    TestStep& b = MakeStep("B");
    TestStep& c = MakeStep("C");
    TestStep& d = MakeStep("D");
    a.mission = &talk;
    b.mission = &wood;
    d.mission = &quarry;
    // Two groups of two steps, so going from B to C also crosses a group border. C is the one step
    // left without a mission.
    LevelProgression& progression = MakeProgression({{{&a, &b}}, {{&c, &d}}});
    progression.LoadAndActivateProgression();
    MissionDisplayUI& panel = MakePanel(progression);
    EXPECT_EQ(Typed(), "Talk to the elder") << "the current step read at start";
    EXPECT_TRUE(LineShown());
    EXPECT_EQ(panel.CurrentMissionData(), &talk);

    a.CompleteTarget();
    EXPECT_EQ(Typed(), "Collect Wood ({0}/{1})");
    EXPECT_EQ(panel.CurrentMissionData(), &wood);
    wood.UpdateMissionCounting(2, 5);
    EXPECT_EQ(Typed(), "Collect Wood (2/5)");
    // Raised by hand on the mission of a step already done, to show that the panel let go of it
    // when B became current.
    talk.MissionMessageUpdated.Raise(talk, "stale");
    EXPECT_EQ(Typed(), "Collect Wood (2/5)") << "only the current mission's text is followed";

    b.CompleteTarget();
    EXPECT_FALSE(LineShown()) << "a step without mission hides the panel";
    EXPECT_EQ(panel.CurrentMissionData(), nullptr);
    wood.UpdateMissionCounting(3, 5);
    // The hidden label keeps its last text, so an unchanged "(2/5)" shows that the count of 3
    // never reached it.
    EXPECT_EQ(Typed(), "Collect Wood (2/5)") << "no longer listened to";

    c.CompleteTarget();
    EXPECT_TRUE(LineShown());
    EXPECT_EQ(Typed(), "Build the quarry");
    // Hiding by hand leaves the current mission in place, which is why ShowCurrentMission can
    // bring the line back without a new step.
    panel.HideCurrentMissions();
    EXPECT_FALSE(LineShown());
    panel.ShowCurrentMission();
    EXPECT_TRUE(LineShown());

    d.CompleteTarget();
    EXPECT_TRUE(panel.AllMissionsCompleted());
    EXPECT_FALSE(LineShown());
    EXPECT_EQ(panel.CurrentMissionData(), nullptr);
    panel.ShowCurrentMission();
    EXPECT_FALSE(LineShown()) << "stays hidden once every step is done";
    panel.ShowMission(&talk, true);
    EXPECT_EQ(Typed(), "Talk to the elder") << "a scripted piece may still show its own";
}

TEST_F(MissionPanelTest, APanelStartedAfterEveryStepIsDoneStaysHidden)
{
    Start();
    // Has to be stored before the progression loads: the key is the step's name plus "_opened",
    // and it makes A count as done from the start, so its mission is never shown.
    SceneScope().SaveBool("A_opened", true);
    SimpleMessageMissionData talk;
    SetField(talk, "_simpleMessage", std::string("Talk to the elder"));
    TestStep& a = MakeStep("A");
    a.mission = &talk;
    LevelProgression& progression = MakeProgression({{{&a}}});
    progression.LoadAndActivateProgression();
    MissionDisplayUI& panel = MakePanel(progression);
    EXPECT_TRUE(panel.AllMissionsCompleted());
    EXPECT_FALSE(LineShown());
    panel.ShowCurrentMission();
    EXPECT_FALSE(LineShown());
}

} // namespace
} // namespace QuorvaneTests
