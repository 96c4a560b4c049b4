/*
 * Tests the displayers that move, scale or resize a target between a hidden and a shown value.
 * Most cases put the target in its hidden state, start a show and step to chosen moments to check
 * the value on the way, the time of completion and the exact final value. A parameterised suite
 * runs one scenario over position, size and scale with equal shown and hidden values, where the
 * value itself cannot tell a finished show from a finished hide.
 */
#include "game/core/Displayers/PositionDisplayer.h"
#include "game/core/Displayers/RectTransformSizeDisplayer.h"
#include "game/core/Displayers/ScaleDisplayer.h"
#include "tests/game/core/Displayers/DisplayersFixture.h"

#include <functional>
#include <string>

using namespace Quorvane::Displayer;
using QuorvaneTests::DisplayerEvents;
using QuorvaneTests::DisplayersTest;
using QuorvaneTests::SetField;

namespace
{

TEST_F(DisplayersTest, AScaleDisplayerWithDefaultsGrowsItsTargetFromAHundredthToOneInHalfASecond)
{
    engine::GameObject& target = Create("Button");
    auto& displayer = Create("Displayer").AddComponent<ScaleDisplayer>();
    displayer.SetTarget(&target.GetTransform());
    displayer.Initialize();
    DisplayerEvents events;
    events.Listen(displayer);

    displayer.HideImmediate();
    // The hidden scale is small but not zero; the target is taken out of sight by switching it
    // off.
    EXPECT_EQ(target.GetTransform().LocalScale(), engine::Vector3(0.01f));
    EXPECT_FALSE(target.ActiveSelf());

    displayer.Show();
    EXPECT_TRUE(target.ActiveSelf()) << "a show switches its object on first";
    // Half of the default 0.5 s. A straight line would give 0.01 + 0.99 * 0.5 = 0.505, and the
    // bounds leave room for a curve that bends around it.
    t.StepSeconds(0.25);
    const float middle = target.GetTransform().LocalScale().x;
    EXPECT_GT(middle, 0.3f);
    EXPECT_LT(middle, 0.7f);
    // Brings the total to 28 of the show's 30 frames, just short of the end.
    t.StepSeconds(0.25 - 2.0 / 60.0);
    EXPECT_EQ(events.showCompleted, 0);
    // The two remaining frames and two spare ones for rounding.
    ASSERT_TRUE(StepUntil([&] { return events.showCompleted == 1; }, 4));
    EXPECT_EQ(target.GetTransform().LocalScale(), engine::Vector3(1.0f));
    EXPECT_FALSE(displayer.IsHidden());
}

TEST_F(DisplayersTest, AnOvershootingCurveTakesAPositionDisplayerPastItsShownPosition)
{
    engine::GameObject& bar = Create("Bar");
    auto& displayer = Create("Displayer").AddComponent<PositionDisplayer>();
    SetField(displayer, "_target", engine::Ref<engine::Transform>(bar.GetTransform()));
    // Unlike an alpha, a position is not limited to the range between its two ends, so the peak of
    // the curve has to show in the movement.
    SetField(displayer, "_showCurve", OvershootingCurve());
    displayer.SetShowedPosition({10.0f, 0.0f, 0.0f});
    displayer.Initialize();
    DisplayerEvents events;
    events.Listen(displayer);

    displayer.Show();
    float farthest = 0.0f;
    ASSERT_TRUE(StepUntil(
        [&]
        {
            // Sampled once per frame through the condition, since the overshoot is gone again by
            // the time the show completes.
            farthest = std::max(farthest, bar.GetTransform().LocalPosition().x);
            return events.showCompleted == 1;
        }));
    // Moving from 0 to 10, the peak factor of 1.5 reaches 15. The lower bound allows for frames
    // that do not land exactly on the peak.
    EXPECT_GT(farthest, 13.0f);
    // The curve ends at 1, so the bar settles on the shown position itself.
    EXPECT_FLOAT_EQ(bar.GetTransform().LocalPosition().x, 10.0f);
}

TEST_F(DisplayersTest, APositionDisplayerWaitsItsOwnDelayForEachDirection)
{
    engine::GameObject& bar = Create("Bar");
    auto& displayer = Create("Displayer").AddComponent<PositionDisplayer>();
    SetField(displayer, "_target", engine::Ref<engine::Transform>(bar.GetTransform()));
    displayer.SetShowedPosition({10.0f, 0.0f, 0.0f});
    displayer.SetHiddenPosition({-10.0f, 0.0f, 0.0f});
    // The two delays are set far apart, so using the wrong one for a direction would change when
    // the bar starts to move.
    displayer.SetDelayBeforeShow(0.5f);
    displayer.SetDelayBeforeHide(0.0f);
    displayer.Initialize();
    // Places the bar at -10 at once, which gives the show a known start.
    displayer.HideImmediate();

    displayer.Show();
    // 0.4 s is inside the show's delay of 0.5 s; with the hide's zero delay the bar would have
    // left -10 long ago.
    t.StepSeconds(0.4);
    EXPECT_FLOAT_EQ(bar.GetTransform().LocalPosition().x, -10.0f) << "still in the show's delay";
    // This hide begins and ends at -10, so the bar must stay where it is.
    displayer.Hide();
    t.Step(3);
    EXPECT_FLOAT_EQ(bar.GetTransform().LocalPosition().x, -10.0f) << "already at the hidden position";
}

// The position and size displayers default to equal shown and hidden values: their shows still complete as
// shows, and leave their object on.
struct EqualValuesCase
{
    // Becomes the last part of the test's name, so it has to be unique and made of letters, digits
    // or underscores, as GoogleTest requires.
    std::string name;
    // Adds the displayer to the given object, sets its target and returns it uninitialised. The
    // object owns the component, so the reference is valid as long as the object lives.
    std::function<BaseDisplayer&(DisplayersTest&, engine::GameObject&)> make;
};

// WithParamInterface adds GetParam to the ordinary fixture, so every case gets a fresh engine and
// scene.
class ShownEqualsHiddenTest : public DisplayersTest, public ::testing::WithParamInterface<EqualValuesCase>
{
public:
    // Create is protected in the fixture; this makes it reachable from outside the class.
    engine::GameObject& CreateObject(const std::string& name) { return Create(name); }
};

TEST_P(ShownEqualsHiddenTest, ShowsCompleteAsShowsAndHidesAsHides)
{
    engine::GameObject& target = CreateObject("Target");
    BaseDisplayer& displayer = GetParam().make(*this, target);
    displayer.Initialize();
    DisplayerEvents events;
    events.Listen(displayer);

    displayer.Show();
    // Waits for either completion. A show that ended as a hide would stop the wait too and then
    // fail on the counts below, instead of running through all 600 frames.
    ASSERT_TRUE(StepUntil([&] { return events.showCompleted + events.hideCompleted > 0; }));
    EXPECT_EQ(events.showCompleted, 1);
    EXPECT_EQ(events.hideCompleted, 0);
    EXPECT_TRUE(target.ActiveSelf());
    // The direction has to come from the call that was made: comparing the current value with the
    // hidden one would report hidden here.
    EXPECT_FALSE(displayer.IsHidden());

    displayer.Hide();
    ASSERT_TRUE(StepUntil([&] { return events.hideCompleted > 0; }));
    // Still the one from the show, so the hide did not complete as a second show.
    EXPECT_EQ(events.showCompleted, 1);
    // In all three cases the displayer sits on the target, so it switches off its own object.
    EXPECT_FALSE(target.ActiveSelf());
    EXPECT_TRUE(displayer.IsHidden());
}

// The prefix and the case name frame the test's name, as in
// Displayers/ShownEqualsHiddenTest.ShowsCompleteAsShowsAndHidesAsHides/Position.
INSTANTIATE_TEST_SUITE_P(
    Displayers, ShownEqualsHiddenTest,
    ::testing::Values(EqualValuesCase{"Position",
                                      [](DisplayersTest&, engine::GameObject& target) -> BaseDisplayer&
                                      {
                                          auto& displayer = target.AddComponent<PositionDisplayer>();
                                          QuorvaneTests::SetField(
                                              displayer, "_target",
                                              engine::Ref<engine::Transform>(target.GetTransform()));
                                          return displayer;
                                      }},
                      EqualValuesCase{"Size",
                                      [](DisplayersTest&, engine::GameObject& target) -> BaseDisplayer&
                                      {
                                          // The size displayer works on a RectTransform, so one is
                                          // added first for _content to refer to.
                                          auto& rect = target.AddComponent<engine::RectTransform>();
                                          auto& displayer = target.AddComponent<RectTransformSizeDisplayer>();
                                          QuorvaneTests::SetField(displayer, "_content",
                                                                  engine::Ref<engine::RectTransform>(rect));
                                          return displayer;
                                      }},
                      EqualValuesCase{"Scale",
                                      [](DisplayersTest&, engine::GameObject& target) -> BaseDisplayer&
                                      {
                                          auto& displayer = target.AddComponent<ScaleDisplayer>();
                                          displayer.SetTarget(&target.GetTransform());
                                          // A scale displayer's defaults differ, 0.01 hidden and 1
                                          // shown, so they have to be made equal by hand.
                                          displayer.SetHiddenScale(displayer.ShowedScale());
                                          return displayer;
                                      }}),
    [](const ::testing::TestParamInfo<EqualValuesCase>& info) { return info.param.name; });

TEST_F(DisplayersTest, ASizeDisplayerWidensItsContentOverItsShowTime)
{
    engine::GameObject& label = Create("Label");
    auto& rect = label.AddComponent<engine::RectTransform>();
    auto& displayer = Create("Displayer").AddComponent<RectTransformSizeDisplayer>();
    SetField(displayer, "_content", engine::Ref<engine::RectTransform>(rect));
    // Both sizes share the height of 40, so just the width changes.
    SetField(displayer, "_showedSize", engine::Vector2(200.0f, 40.0f));
    SetField(displayer, "_hiddenSize", engine::Vector2(0.0f, 40.0f));
    displayer.Initialize();
    displayer.HideImmediate();
    EXPECT_EQ(rect.SizeDelta(), engine::Vector2(0.0f, 40.0f));

    DisplayerEvents events;
    // Subscribed after HideImmediate, so the counters cover the show alone.
    events.Listen(displayer);
    displayer.Show();
    t.StepSeconds(0.15);
    // The width runs from 0 to 200, and a straight line would be at 100 halfway. The bounds accept
    // a quarter to three quarters of the way.
    EXPECT_GT(rect.SizeDelta().x, 50.0f);
    EXPECT_LT(rect.SizeDelta().x, 150.0f);
    // Twelve more frames are 0.2 s, which also puts an upper limit on how long the show may take.
    ASSERT_TRUE(StepUntil([&] { return events.showCompleted == 1; }, 12));
    EXPECT_EQ(rect.SizeDelta(), engine::Vector2(200.0f, 40.0f));
}

} // namespace
