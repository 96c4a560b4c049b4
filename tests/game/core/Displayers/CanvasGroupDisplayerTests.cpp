/*
 * Drives a CanvasGroupDisplayer through hides and shows on a stepped engine clock and checks the
 * group's alpha, the content's active state, IsHidden and the event counts against each other. The
 * fixture initialises its panel before subscribing the counters, so events raised by
 * initialisation are not counted; tests that need those events or another setup build their own
 * displayer. Animated cases start a fade, step frames of 1/60 s and read the state in between,
 * while immediate and zero-length cases assert without stepping. Settings without a setter call
 * here are written by field name through SetField.
 */
#include "engine/core/Log.h"
#include "tests/game/core/Displayers/DisplayersFixture.h"

#include <stdexcept>
#include <vector>

using Quorvane::Displayer::CanvasGroupDisplayer;
using QuorvaneTests::DisplayerEvents;
using QuorvaneTests::DisplayersTest;
using QuorvaneTests::SetField;

namespace
{

class CanvasGroupDisplayerTest : public DisplayersTest
{
protected:
    CanvasGroupDisplayerTest() : displayer(CreatePanel(group, content))
    {
        displayer.Initialize();
        events.Listen(displayer);
    }

    // Members are initialised in declaration order: both pointers become null first, then
    // CreatePanel fills them while displayer is initialised. Declared after displayer, their null
    // initialisers would wipe out what CreatePanel stored.
    engine::CanvasGroup* group = nullptr;
    engine::GameObject* content = nullptr;
    CanvasGroupDisplayer& displayer;
    DisplayerEvents events;
};

TEST_F(CanvasGroupDisplayerTest, HideWaitsItsDelayFadesAndOnlyThenSwitchesOffAndCountsAsHidden)
{
    displayer.Hide();
    EXPECT_EQ(events.hideStarted, 1);

    // 0.05 s of delay, then 0.15 s of fade: frame by frame at 1/60 s.
    std::vector<float> alphas;
    // The cap of 60 frames, one second, turns a hide that never ends into a failed assertion below
    // instead of an endless loop.
    while (events.hideCompleted == 0 && alphas.size() < 60)
    {
        EXPECT_FALSE(displayer.IsHidden()) << "hidden before the hide has ended, frame " << alphas.size();
        EXPECT_TRUE(content->ActiveSelf()) << "switched off before the hide has ended, frame " << alphas.size();
        t.Step();
        // Sampled after the step, so alphas[i] is the alpha at (i + 1) / 60 s.
        alphas.push_back(group->Alpha());
    }
    ASSERT_EQ(events.hideCompleted, 1);
    // The delay holds the alpha for the first two frames (0.033 s), the fade ends 0.2 s after the start.
    EXPECT_FLOAT_EQ(alphas[0], 1.0f);
    EXPECT_FLOAT_EQ(alphas[1], 1.0f);
    // Five frames are 0.083 s, which is 0.033 s into the fade.
    EXPECT_LT(alphas[4], 1.0f);
    // Delay and fade together take 0.2 s, or 12 frames; one frame either way allows for rounding
    // in the summed frame times.
    EXPECT_GE(alphas.size(), 11u);
    EXPECT_LE(alphas.size(), 13u);
    for (std::size_t i = 1; i < alphas.size(); ++i)
        EXPECT_LE(alphas[i], alphas[i - 1]) << "frame " << i;
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
    EXPECT_FALSE(content->ActiveSelf());
    EXPECT_TRUE(displayer.IsHidden());

    // Further frames must not raise the completion a second time.
    t.Step(10);
    EXPECT_EQ(events.hideCompleted, 1);
    EXPECT_FALSE(displayer.Enabled()) << "no per-frame work once idle";
}

TEST_F(CanvasGroupDisplayerTest, ShowDuringAHideStartsFromTheCurrentAlphaAndTheHideNeverCompletes)
{
    displayer.Hide();
    // The 0.05 s delay plus half of the 0.15 s fade. The bounds below are wide because 0.125 s is
    // 7.5 frames and the curve need not be a straight line.
    t.StepSeconds(0.05 + 0.075);
    const float halfway = group->Alpha();
    ASSERT_GT(halfway, 0.2f);
    ASSERT_LT(halfway, 0.8f);

    displayer.Show();
    t.Step();
    // Had the show restarted from zero, the alpha would drop below halfway here; had it jumped to
    // its end, it would already be 1.
    EXPECT_GE(group->Alpha(), halfway);
    EXPECT_LT(group->Alpha(), 1.0f) << "the show starts from where the hide left the alpha";

    // The full show time, 0.15 s: not complete two frames before its end, complete just after.
    t.StepSeconds(0.15 - 3.0 / 60.0);
    // The single step and these 0.1 s make seven of the show's nine frames.
    EXPECT_EQ(events.showCompleted, 0);
    // Two frames remain, and the limit of four leaves two more for rounding.
    ASSERT_TRUE(StepUntil([&] { return events.showCompleted == 1; }, 4));
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
    EXPECT_FALSE(displayer.IsHidden());

    // Half a second is longer than the whole hide, so a hide still running beside the show would
    // have completed by now.
    t.Step(30);
    EXPECT_EQ(events.hideCompleted, 0) << "the interrupted hide never completes";
    EXPECT_EQ(events.showCompleted, 1);
    EXPECT_TRUE(content->ActiveSelf());
}

TEST_F(CanvasGroupDisplayerTest, AnOvershootingCurveNeverTakesTheAlphaAboveOne)
{
    displayer.HideImmediate();
    // This curve peaks at 1.5 halfway through, so an unlimited alpha would pass 1 well before the
    // show ends.
    SetField(displayer, "_showCurve", OvershootingCurve());
    displayer.Show();
    float highest = 0.0f;
    ASSERT_TRUE(StepUntil(
        [&]
        {
            // StepUntil evaluates its condition before each step and once more after the last, so
            // this records the alpha of every frame, the completing one included.
            highest = std::max(highest, group->Alpha());
            return events.showCompleted == 1;
        }));
    EXPECT_LE(highest, 1.0f);
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
}

TEST_F(CanvasGroupDisplayerTest, ImmediateVariantsRaiseBothEventsAndSwitchAtOnce)
{
    // No frame is stepped in this test: both events and the whole change of state have to happen
    // inside the call.
    displayer.HideImmediate();
    EXPECT_EQ(events.hideStarted, 1);
    EXPECT_EQ(events.hideCompleted, 1);
    EXPECT_TRUE(displayer.IsHidden());
    EXPECT_FALSE(content->ActiveSelf());
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);

    displayer.ShowImmediate();
    EXPECT_EQ(events.showStarted, 1);
    EXPECT_EQ(events.showCompleted, 1);
    EXPECT_FALSE(displayer.IsHidden());
    EXPECT_TRUE(content->ActiveSelf());
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
}

// A running show would otherwise bring the alpha back and complete as shown over hidden content; a running hide
// would fade the content out again and switch it off after it was shown.
TEST_F(CanvasGroupDisplayerTest, AnImmediateHideEndsARunningShowAndAnImmediateShowARunningHide)
{
    displayer.HideImmediate();
    displayer.Show();
    // Three frames are 0.05 s of a 0.15 s show, so it is still under way when the immediate hide
    // arrives.
    t.Step(3);
    displayer.HideImmediate();
    t.Step(30);
    // The interrupted show ends without raising its completion.
    EXPECT_EQ(events.showCompleted, 0);
    EXPECT_TRUE(displayer.IsHidden());
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
    EXPECT_FALSE(content->ActiveSelf());

    displayer.ShowImmediate();
    // The two immediate hides above have already raised completions, so the check below compares
    // with this count, not with zero.
    const int hidesCompleted = events.hideCompleted;
    displayer.Hide();
    t.Step(6); // past the delay, into the fade
    ASSERT_LT(group->Alpha(), 1.0f);
    displayer.ShowImmediate();
    t.Step(30);
    EXPECT_EQ(events.hideCompleted, hidesCompleted);
    EXPECT_FALSE(displayer.IsHidden());
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
    EXPECT_TRUE(content->ActiveSelf());
}

TEST_F(CanvasGroupDisplayerTest, DontDisableOnHideKeepsTheContentOn)
{
    SetField(displayer, "_dontDisableOnHide", true);
    displayer.Hide();
    ASSERT_TRUE(StepUntil([&] { return events.hideCompleted == 1; }));
    // Being hidden is independent of the content's active state: here the hide completes and
    // counts although the content stays on.
    EXPECT_TRUE(content->ActiveSelf());
    EXPECT_TRUE(displayer.IsHidden());
}

TEST_F(CanvasGroupDisplayerTest, HideOnInitHidesAtOnceWithItsEvents)
{
    engine::CanvasGroup* otherGroup = nullptr;
    engine::GameObject* otherContent = nullptr;
    // The fixture's own displayer is already initialised, so the flag needs a second panel on
    // which it can be set first.
    CanvasGroupDisplayer& other = CreatePanel(otherGroup, otherContent);
    SetField(other, "_hideOnInit", true);
    DisplayerEvents otherEvents;
    // Listening has to come before Initialize, because the hide and its events happen inside that
    // call.
    otherEvents.Listen(other);
    other.Initialize();
    EXPECT_EQ(otherEvents.hideCompleted, 1);
    EXPECT_TRUE(other.IsHidden());
    EXPECT_FALSE(otherContent->ActiveSelf());
    EXPECT_FALSE(other.Enabled());
}

// A fade of no length ends in the call that starts it, and never divides by its zero duration.
TEST_F(CanvasGroupDisplayerTest, ZeroLengthFadesEndAtOnce)
{
    displayer.SetShowTime(0.0f);
    displayer.SetHideTime(0.0f);
    // The delay has to be zero too, otherwise the hide would still wait for later frames.
    displayer.SetDelayBeforeHide(0.0f);

    displayer.Hide();
    EXPECT_EQ(events.hideCompleted, 1);
    EXPECT_FALSE(content->ActiveSelf());
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);

    displayer.Show();
    EXPECT_EQ(events.showCompleted, 1);
    EXPECT_TRUE(content->ActiveSelf());
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
    EXPECT_FALSE(displayer.Enabled());
}

TEST_F(CanvasGroupDisplayerTest, AZeroLengthFadeAfterADelayEndsInTheFrameTheDelayEnds)
{
    displayer.SetHideTime(0.0f);
    displayer.Hide();
    // Two frames are 0.033 s, still inside the 0.05 s delay, so a zero-length fade must not take
    // effect yet.
    t.Step(2);
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
    // The delay runs out with the third frame; the fourth is room for rounding.
    ASSERT_TRUE(StepUntil([&] { return events.hideCompleted == 1; }, 2));
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
}

TEST_F(DisplayersTest, ADisplayerWithoutItsGroupIsAConfigurationError)
{
    // Built without CreatePanel, which would fill in the group that has to be absent here. The log
    // names the object that carries the component.
    engine::GameObject& panel = Create("Broken");
    auto& displayer = panel.AddComponent<CanvasGroupDisplayer>();
    EXPECT_THROW(displayer.Initialize(), std::logic_error);
    EXPECT_TRUE(t.HasLog(engine::LogLevel::Error, "CanvasGroupDisplayer 'Broken' has no _canvasGroup"));
}

// A panel of a scene file fades out and in again.
TEST_F(DisplayersTest, APanelLoadedFromASceneFadesOutAndIn)
{
    // The references are resolved by id, and _content points at the RectTransform of the panel
    // itself, so the displayer switches its own object off and on.
    engine::Scene& scene = t.LoadSceneFromJson(R"({"objects": [
        {"name": "Canvas", "components": [{"type": "RectTransform"}], "children": [
          {"name": "Panel", "id": "panel", "components": [
            {"type": "RectTransform", "id": "panelRect"},
            {"type": "CanvasGroup", "id": "group"},
            {"type": "CanvasGroupDisplayer", "id": "displayer",
             "fields": {"_canvasGroup": {"ref": "group"}, "_content": {"ref": "panelRect"}, "_hideTime": 0.3}}
          ]}
        ]}
    ]})",
                                               "PanelScene", "PanelScene.json");
    engine::GameObject& panel = scene.FindRoot("Canvas")->GetTransform().GetChild(0)->GetGameObject();
    auto* displayer = panel.GetComponent<CanvasGroupDisplayer>();
    auto* group = panel.GetComponent<engine::CanvasGroup>();
    ASSERT_NE(displayer, nullptr);
    EXPECT_FLOAT_EQ(displayer->HideTime(), 0.3f);
    displayer->Initialize();
    DisplayerEvents events;
    events.Listen(*displayer);

    displayer->Hide();
    // The 0.05 s delay and half of the 0.3 s fade set in the scene. With the 0.15 s fade of the
    // other tests the alpha would already be at zero.
    t.StepSeconds(0.05 + 0.15);
    EXPECT_GT(group->Alpha(), 0.0f);
    EXPECT_LT(group->Alpha(), 1.0f);
    ASSERT_TRUE(StepUntil([&] { return events.hideCompleted == 1; }));
    EXPECT_FALSE(panel.ActiveSelf()) << "the displayer's own object is its content here";

    displayer->Show();
    // Checked before any frame is stepped: Show itself has to switch the object back on.
    EXPECT_TRUE(panel.ActiveSelf());
    ASSERT_TRUE(StepUntil([&] { return events.showCompleted == 1; }));
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
    EXPECT_FALSE(displayer->IsHidden());
}

} // namespace
