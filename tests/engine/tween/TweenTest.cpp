/*
 * Makes tweens through the Tweens calls, steps a test engine by a known time, and compares values
 * and callback counts with figures worked out by hand. A TweenManager runs the tweens and has to
 * be in an engine before one is made there. Callers keep a TweenHandle, which may outlive its
 * tween and then does nothing. The fixture gives each test its own engine and scene, while the
 * easing tests call the equations directly and need neither. Later tests cover destroyed targets,
 * two engines at once, callbacks that change tweens, routines and allocations.
 */
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec.h"
#include "engine/testing/AllocationCounter.h"
#include "engine/testing/TestEngine.h"
#include "engine/tween/ITweenAlphaTarget.h"
#include "engine/tween/ITweenColorTarget.h"
#include "engine/tween/ITweenFillTarget.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace engine::testing
{
namespace
{

// Stands in for a UI image with a canvas group: colour, group alpha and fill amount.
class FakeGraphic final : public Component, public ITweenColorTarget, public ITweenAlphaTarget, public ITweenFillTarget
{
public:
    Color GetTweenColor() const override { return color; }
    void SetTweenColor(const Color& c) override
    {
        color = c;
        ++writes;
    }
    float GetTweenAlpha() const override { return groupAlpha; }
    void SetTweenAlpha(float a) override
    {
        groupAlpha = a;
        ++writes;
    }
    float GetTweenFillAmount() const override { return fill; }
    void SetTweenFillAmount(float f) override
    {
        fill = f;
        ++writes;
    }
    Color color = Color::White();
    // Separate from color.a. A fade through ITweenAlphaTarget moves this value and one through
    // ITweenColorTarget moves color.a, so the tests cast the graphic to say which they mean.
    float groupAlpha = 1.0f;
    float fill = 0.0f;
    int writes = 0;
};

class TweenTest : public ::testing::Test
{
protected:
    TweenTest()
    {
        engine->AddModule<TweenManager>();
        engine->Scenes().RegisterScene("Test", [](engine::Scene&) {});
        engine.LoadScene("Test");
    }
    GameObject& Make(const char* name = "Object") { return engine->Scenes().ActiveScene()->CreateGameObject(name); }
    // A float tween 0 -> 10 over 1 s with linear easing.
    TweenHandle Linear(float& value, float end = 10.0f, float duration = 1.0f)
    {
        // The tween reads and writes the caller's variable through references, so value has to
        // live for as long as the tween is stepped. No start is given: it comes from the getter
        // when the tween begins. With linear easing the value is in proportion to time, so 0.5 s
        // of the default tween gives 5.
        return Tweens::To([&value] { return value; }, [&value](float v) { value = v; }, end, duration)
            .SetEase(Ease::Linear);
    }

    TestEngine engine;
};

TEST_F(TweenTest, RunsForItsDurationAndCompletesOnce)
{
    float value = 0.0f;
    int completed = 0;
    int updates = 0;
    TweenHandle t = Linear(value).OnComplete([&] { ++completed; }).OnUpdate([&] { ++updates; });
    EXPECT_FLOAT_EQ(t.Duration(), 1.0f);
    // Frames are 1/60 s here, so 30 of them are half the duration.
    engine.Step(30);
    EXPECT_NEAR(value, 5.0f, 1e-3f);
    EXPECT_TRUE(t.IsPlaying());
    engine.Step(30);
    EXPECT_FLOAT_EQ(value, 10.0f);
    EXPECT_EQ(completed, 1);
    // One update a frame, the last one included: the frame that completes the tween still calls
    // OnUpdate.
    EXPECT_EQ(updates, 60);
    EXPECT_FALSE(t.IsActive());
    // Frames after the end must not call OnComplete again.
    engine.Step(10);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, StartValueIsTakenWhenTheDelayEnds)
{
    float value = 0.0f;
    TweenHandle t = Linear(value).SetDelay(0.5f);
    // The delay counts towards FullDuration, 0.5 + 1, but not towards Duration.
    EXPECT_FLOAT_EQ(t.FullDuration(), 1.5f);
    engine.StepSeconds(0.25);
    value = 4.0f; // changed during the delay: the tween starts from here
    engine.StepSeconds(0.25);
    engine.StepSeconds(0.5);
    // Half of the way from 4 to 10: 4 + 6 * 0.5 = 7. A start read when the tween was made would
    // give 5.
    EXPECT_NEAR(value, 7.0f, 1e-3f);
    engine.StepSeconds(0.5);
    EXPECT_FLOAT_EQ(value, 10.0f);
}

// With no duration there is no fraction of it to compute, yet one frame has to bring both the end
// value and OnComplete.
TEST_F(TweenTest, ZeroDurationEndsAtItsEndValueAtOnce)
{
    float value = 0.0f;
    bool done = false;
    Linear(value, 3.0f, 0.0f).OnComplete([&] { done = true; });
    engine.Step();
    EXPECT_FLOAT_EQ(value, 3.0f);
    EXPECT_TRUE(done);
}

struct EaseCase
{
    Ease ease;
    float t;
    float expected;
};

class EaseTest : public ::testing::TestWithParam<EaseCase>
{
};

TEST_P(EaseTest, MatchesTheEquation)
{
    const EaseCase& c = GetParam();
    EXPECT_NEAR(EvaluateEase(c.ease, c.t), c.expected, 1e-4f);
}

// The points can be checked by hand: InExpo at 0.5 is 2 to the power -5, or 0.03125, and OutSine
// at a third is the sine of 30 degrees. An Out form mirrors its In form, so OutQuad at 0.5 is 1 -
// 0.25, and OutBack overshoots by as much as InBack undershoots.
INSTANTIATE_TEST_SUITE_P(
    Values, EaseTest,
    ::testing::Values(EaseCase{Ease::Linear, 0.3f, 0.3f}, EaseCase{Ease::InQuad, 0.5f, 0.25f},
                      EaseCase{Ease::OutQuad, 0.5f, 0.75f}, EaseCase{Ease::InOutQuad, 0.25f, 0.125f},
                      EaseCase{Ease::InCubic, 0.5f, 0.125f}, EaseCase{Ease::OutCubic, 0.5f, 0.875f},
                      EaseCase{Ease::InOutSine, 0.5f, 0.5f}, EaseCase{Ease::OutSine, 1.0f / 3.0f, 0.5f},
                      EaseCase{Ease::InExpo, 0.5f, 0.03125f}, EaseCase{Ease::OutBounce, 0.5f, 0.765625f},
                      EaseCase{Ease::InBack, 0.5f, -0.0876975f}, EaseCase{Ease::OutBack, 0.5f, 1.0876975f},
                      EaseCase{Ease::InOutCirc, 0.5f, 0.5f}));

TEST(EaseEndsTest, EveryEaseStartsAtZeroAndEndsAtOne)
{
    // Goes through the enum's own table of names, so an ease added to that table is checked here
    // without a new case.
    for (const EnumValue& e : EnumNames<Ease>::values)
    {
        const auto ease = static_cast<Ease>(e.value);
        EXPECT_FLOAT_EQ(EvaluateEase(ease, 0.0f), 0.0f) << e.name;
        EXPECT_FLOAT_EQ(EvaluateEase(ease, 1.0f), 1.0f) << e.name;
        // A point just before the end catches an equation that jumps there, which the exact checks
        // at 0 and 1 would miss if those ends were handled apart.
        EXPECT_NEAR(EvaluateEase(ease, 0.999f), 1.0f, 0.05f) << e.name;
    }
}

TEST_F(TweenTest, CurveEasingUsesTheCurveOverItsKeys)
{
    float value = 0.0f;
    // The progress is spread over the curve's key range, 0 to 2. Halfway reads the curve at 1 and
    // gives 1 * 10; the end reads it at 2 and gives 2 * 10. Values above 1 are not clamped.
    Linear(value).SetEase(AnimationCurve::Linear(0.0f, 0.0f, 2.0f, 2.0f)); // overshoots to twice the change
    engine.Step(30);
    EXPECT_NEAR(value, 10.0f, 1e-3f);
    engine.Step(30);
    EXPECT_NEAR(value, 20.0f, 1e-3f);
}

// What a looping tween should show halfway through its second pass and on the end of it.
struct LoopCase
{
    const char* name;
    // The total number of passes, the first included; a negative number never ends.
    int loops;
    LoopType type;
    float atHalf; // after 1.5 s of a 1 s tween 0 -> 10
    float atEnd;  // after 2 s
    int steps;
};

// Adds the loop cases to the engine and helpers of TweenTest.
class TweenLoopTest : public TweenTest, public ::testing::WithParamInterface<LoopCase>
{
};

// Restart begins again at 0, Yoyo runs back from 10, and Incremental carries on from 10 to 20, so
// 1.5 s gives 5, 5 and 15. At 2 s a counted Restart rests on its end value 10, while an endless
// one is already at the start of its third pass and shows 0.
TEST_P(TweenLoopTest, LoopsRestartYoyoOrGoOn)
{
    const LoopCase& c = GetParam();
    float value = 0.0f;
    int steps = 0;
    TweenHandle t = Linear(value).SetLoops(c.loops, c.type).OnStepComplete([&] { ++steps; });
    engine.StepSeconds(1.5);
    EXPECT_NEAR(value, c.atHalf, 1e-3f) << c.name;
    engine.StepSeconds(0.5);
    EXPECT_NEAR(value, c.atEnd, 1e-3f) << c.name;
    EXPECT_EQ(steps, c.steps) << c.name;
    // Two passes are over at 2 s, so only the endless case still has a live tween.
    EXPECT_EQ(t.IsActive(), c.loops < 0) << c.name;
}

// The names become part of the test names, so each must be unique and made of characters that
// gtest accepts there.
INSTANTIATE_TEST_SUITE_P(Types, TweenLoopTest,
                         ::testing::Values(LoopCase{"restart", 2, LoopType::Restart, 5.0f, 10.0f, 2},
                                           LoopCase{"yoyo", 2, LoopType::Yoyo, 5.0f, 0.0f, 2},
                                           LoopCase{"incremental", 2, LoopType::Incremental, 15.0f, 20.0f, 2},
                                           LoopCase{"endless", -1, LoopType::Restart, 5.0f, 0.0f, 2}),
                         [](const ::testing::TestParamInfo<LoopCase>& info) { return std::string(info.param.name); });

TEST_F(TweenTest, CompleteOnAnEndlessTweenFinishesThePassUnderWay)
{
    float value = 0.0f;
    int completed = 0;
    TweenHandle t = Linear(value).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { ++completed; });
    engine.StepSeconds(1.25); // second pass, running back
    // There is no last pass to jump to, so the one under way is finished. At 1.25 s the value is
    // on its way from 10 back to 0, which makes 0 the end, and OnComplete is still called.
    t.Complete();
    EXPECT_FLOAT_EQ(value, 0.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, SequenceAppendJoinInsertIntervalAndCallbacks)
{
    Transform& t = Make().GetTransform();
    std::vector<std::string> calls;
    // Append adds at the end, Join starts along with the part appended before it, and Insert takes
    // a time of its own. That puts x and the scale at 0 to 1 s, the interval up to 1.5, its
    // callback at 1.5, y at 1.5 to 2.5, and z at 0.25 to 0.75 without moving the end.
    Sequence s = Tweens::Sequence();
    s.Append(Tweens::MoveX(t, 1.0f, 1.0f).SetEase(Ease::Linear));
    s.Join(Tweens::ScaleY(t, 3.0f, 1.0f).SetEase(Ease::Linear));
    s.AppendInterval(0.5f);
    s.AppendCallback([&] { calls.push_back("after interval"); });
    s.Append(Tweens::MoveY(t, 2.0f, 1.0f).SetEase(Ease::Linear));
    s.Insert(0.25f, Tweens::MoveZ(t, 1.0f, 0.5f).SetEase(Ease::Linear));
    s.InsertCallback(0.0f, [&] { calls.push_back("start"); });
    s.OnComplete([&] { calls.push_back("complete"); });
    EXPECT_FLOAT_EQ(s.Duration(), 2.5f);
    EXPECT_EQ(engine->Module<TweenManager>().ActiveCount(), 1); // the children play inside it

    engine.StepSeconds(0.5);
    // At 0.5 s x is half done, the scale is halfway from 1 to 3, and z has had 0.25 of its 0.5 s.
    // y has not begun.
    EXPECT_NEAR(t.Position().x, 0.5f, 1e-3f);
    EXPECT_NEAR(t.LocalScale().y, 2.0f, 1e-3f);
    EXPECT_NEAR(t.Position().z, 0.5f, 1e-3f);
    EXPECT_FLOAT_EQ(t.Position().y, 0.0f);
    // Lands on 1.5 s exactly, where the callback after the interval is due and must already be
    // called.
    engine.StepSeconds(1.0);
    EXPECT_FLOAT_EQ(t.Position().x, 1.0f);
    EXPECT_FLOAT_EQ(t.Position().z, 1.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "after interval"}));
    engine.StepSeconds(0.5);
    EXPECT_NEAR(t.Position().y, 1.0f, 1e-3f); // started from where it stood when reached
    engine.StepSeconds(0.5);
    EXPECT_FLOAT_EQ(t.Position().y, 2.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "after interval", "complete"}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenTest, SequenceRestartLoopReplaysFromTheStartAndYoyoRunsBack)
{
    Transform& t = Make().GetTransform();
    int callbacks = 0;
    Sequence s = Tweens::Sequence();
    s.Append(Tweens::MoveX(t, 1.0f, 0.5f).SetEase(Ease::Linear));
    s.Append(Tweens::MoveX(t, 3.0f, 0.5f).SetEase(Ease::Linear));
    s.InsertCallback(0.25f, [&] { ++callbacks; });
    // One pass takes 1 s, from 0 to 1 and on to 3. At 1.25 s the second pass is 0.25 s old and x
    // is 0.5: the replay starts from the first start value, not from the 3 that the last pass
    // ended on. The callback at 0.25 is called once a pass, so twice by then and three times in
    // all.
    s.SetLoops(3, LoopType::Restart);
    engine.StepSeconds(1.25);
    EXPECT_NEAR(t.Position().x, 0.5f, 1e-3f);
    EXPECT_EQ(callbacks, 2);
    engine.StepSeconds(1.75);
    EXPECT_FLOAT_EQ(t.Position().x, 3.0f);
    EXPECT_EQ(callbacks, 3);

    Transform& u = Make("Yoyo").GetTransform();
    Sequence y = Tweens::Sequence();
    y.Append(Tweens::MoveX(u, 2.0f, 1.0f).SetEase(Ease::Linear));
    // The way back takes the parts from their end: at 1.5 s x is halfway from 2 to 0.
    y.SetLoops(2, LoopType::Yoyo);
    engine.StepSeconds(1.5);
    EXPECT_NEAR(u.Position().x, 1.0f, 1e-3f);
    engine.StepSeconds(0.5);
    EXPECT_NEAR(u.Position().x, 0.0f, 1e-3f);
}

TEST_F(TweenTest, PunchSequenceOfTwoScalesEndsAtTheRememberedScale)
{
    // As the pop-in of window items: up to 1.1 of the scale, then back, each with back-out.
    Transform& item = Make().GetTransform();
    item.SetLocalScale(Vector3{0.0f});
    Sequence s = Tweens::Sequence();
    s.Append(Tweens::Scale(item, 1.1f, 0.2f).SetEase(Ease::OutBack));
    s.Append(Tweens::Scale(item, 1.0f, 0.1f).SetEase(Ease::OutBack));
    // Called last, yet it moves the parts already added later by 0.1 s: the growth now runs from
    // 0.1 to 0.3 and the return from 0.3 to 0.4.
    s.PrependInterval(0.1f);
    engine.StepSeconds(0.05);
    EXPECT_FLOAT_EQ(item.LocalScale().x, 0.0f);
    engine.StepSeconds(0.25);
    // The time is now 0.3, where the two scales meet. The wide tolerance leaves room for a frame
    // to fall on either side of the peak.
    EXPECT_NEAR(item.LocalScale().x, 1.1f, 0.1f);
    engine.StepSeconds(0.15);
    EXPECT_FLOAT_EQ(item.LocalScale().x, 1.0f);
}

TEST_F(TweenTest, TweensOfDestroyedTargetsEndWithoutTouchingThem)
{
    GameObject& go = Make();
    FakeGraphic& graphic = go.AddComponent<FakeGraphic>();
    // Must stay 0: a tween whose target goes away ends without completing.
    int completed = 0;
    TweenHandle move = Tweens::Move(go.GetTransform(), Vector3{5, 0, 0}, 1.0f).OnComplete([&] { ++completed; });
    TweenHandle fade = Tweens::Fade(static_cast<ITweenAlphaTarget&>(graphic), 0.0f, 1.0f);
    Sequence s = Tweens::Sequence();
    float other = 0.0f;
    s.Append(Tweens::Scale(go.GetTransform(), 2.0f, 0.5f));
    // This part writes a local float and has no object to lose, so it has to run even though the
    // part before it loses its target.
    s.Append(Linear(other, 1.0f, 0.5f));
    engine.StepSeconds(0.25);
    Object::Destroy(go);
    engine.Step();           // destroyed at the end of this frame
    engine.StepSeconds(1.0); // ASan reports any touch of the freed objects
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(fade.IsActive());
    EXPECT_EQ(completed, 0);
    // The sequence goes on with the parts whose targets live.
    EXPECT_FLOAT_EQ(other, 1.0f);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenTest, KillByTweenOrByTarget)
{
    Transform& a = Make("A").GetTransform();
    Transform& b = Make("B").GetTransform();
    TweenHandle ax = Tweens::MoveX(a, 10.0f, 1.0f);
    // No handle is kept. The tween runs all the same and can still be found by its target.
    Tweens::Scale(a, 2.0f, 1.0f);
    TweenHandle bx = Tweens::MoveX(b, 10.0f, 1.0f).SetEase(Ease::Linear);
    int completed = 0;
    bx.OnComplete([&] { ++completed; });
    engine.StepSeconds(0.5);
    EXPECT_TRUE(Tweens::IsTweening(a));
    // Returns the number of tweens ended, here the move and the scale of a; the tween of b goes
    // on.
    EXPECT_EQ(Tweens::Kill(a), 2);
    EXPECT_FALSE(ax.IsActive());
    EXPECT_FALSE(Tweens::IsTweening(a));
    // Kill leaves the value where it stands, neither at the start nor at the end.
    const float frozen = a.Position().x;
    engine.StepSeconds(0.5);
    EXPECT_FLOAT_EQ(a.Position().x, frozen);
    bx.Kill(true); // completes first
    EXPECT_FLOAT_EQ(b.Position().x, 10.0f);
    EXPECT_EQ(completed, 1);
    // Nothing is left to count, because Kill(true) completed the tween of b and ended it.
    EXPECT_EQ(Tweens::KillAll(), 0);
}

TEST_F(TweenTest, UnscaledTweensRunUnderTimeScaleZero)
{
    float scaled = 0.0f;
    float unscaled = 0.0f;
    Linear(scaled);
    // SetUpdate(true) puts the tween on unscaled time, as a menu needs while the game is paused.
    Linear(unscaled).SetUpdate(true);
    Time::SetTimeScale(0.0f);
    engine.StepSeconds(1.0);
    EXPECT_FLOAT_EQ(scaled, 0.0f);
    EXPECT_FLOAT_EQ(unscaled, 10.0f);
    Time::SetTimeScale(1.0f);
    // The scaled tween lost nothing while time stood still: it still needs its whole second and
    // then arrives at 10.
    engine.StepSeconds(1.0);
    EXPECT_FLOAT_EQ(scaled, 10.0f);
}

TEST_F(TweenTest, DelayedCallOnUnscaledTime)
{
    int calls = 0;
    Tweens::DelayedCall(0.5f, [&] { ++calls; }).SetUpdate(true);
    Time::SetTimeScale(0.0f);
    // Two steps on either side of the 0.5 s, at 0.4 and 0.6, keep the check clear of rounding on
    // the exact frame.
    engine.StepSeconds(0.4);
    EXPECT_EQ(calls, 0);
    engine.StepSeconds(0.2);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, FromTweenSetsTheStartAtOnceEvenBeforeItsDelay)
{
    FakeGraphic& g = Make().AddComponent<FakeGraphic>();
    g.groupAlpha = 0.8f;
    // From turns the tween round: the value passed, 0, becomes the start, and the present 0.8 the
    // end. It is written at once, or the graphic would show 0.8 through the delay and then jump to
    // 0.
    Tweens::Fade(static_cast<ITweenAlphaTarget&>(g), 0.0f, 0.5f).SetDelay(0.5f).SetEase(Ease::Linear).From();
    EXPECT_FLOAT_EQ(g.groupAlpha, 0.0f);
    engine.StepSeconds(0.5);
    EXPECT_FLOAT_EQ(g.groupAlpha, 0.0f);
    engine.StepSeconds(0.25);
    // Half of the 0.5 s has run after the delay, giving half of 0.8.
    EXPECT_NEAR(g.groupAlpha, 0.4f, 1e-3f);
    engine.StepSeconds(0.25);
    EXPECT_FLOAT_EQ(g.groupAlpha, 0.8f);
}

TEST_F(TweenTest, AdapterShortcutsColourAlphaAndFill)
{
    FakeGraphic& g = Make().AddComponent<FakeGraphic>();
    Tweens::Color(g, Color{0, 0, 0, 1}, 1.0f).SetEase(Ease::Linear);
    Tweens::FillAmount(g, 1.0f, 1.0f).SetEase(Ease::Linear);
    engine.StepSeconds(0.5);
    EXPECT_NEAR(g.color.r, 0.5f, 1e-3f);
    EXPECT_NEAR(g.fill, 0.5f, 1e-3f);
    engine.StepSeconds(0.5);
    EXPECT_EQ(g.color, (Color{0, 0, 0, 1}));

    // A fade of a graphic changes only the alpha, leaving the colour to others.
    g.color = Color{1, 0, 0, 1};
    Tweens::Fade(static_cast<ITweenColorTarget&>(g), 0.0f, 1.0f).SetEase(Ease::Linear);
    engine.StepSeconds(0.5);
    // Another writer changes green while the fade runs. The fade has to read the colour anew for
    // each write and replace only its alpha; writing back a colour remembered from the start would
    // lose this.
    g.color.g = 1.0f;
    engine.StepSeconds(0.5);
    EXPECT_EQ(g.color, (Color{1, 1, 0, 0}));
}

TEST_F(TweenTest, RotationModes)
{
    Transform& spin = Make("Spin").GetTransform();
    // Two full turns end where they began, so the shortest way would not move at all.
    // FastBeyond360 takes the angle as given: a quarter of 720 is 180.
    Tweens::RotateLocal(spin, Vector3{0, 0, 720}, 1.0f, RotateMode::FastBeyond360).SetEase(Ease::Linear);
    engine.StepSeconds(0.25);
    // Rotations are compared by the angle between them, since different quaternions or Euler
    // angles can stand for the same rotation.
    EXPECT_NEAR(Quat::Angle(spin.LocalRotation(), Quat::Euler(0, 0, 180)), 0.0f, 0.1f);
    engine.StepSeconds(0.75);
    EXPECT_NEAR(Quat::Angle(spin.LocalRotation(), Quat::Identity), 0.0f, 0.1f);

    Transform& add = Make("Add").GetTransform();
    add.SetLocalRotation(Quat::Euler(0, 90, 0));
    // The vector is added to the present rotation and is not the target: 90 + 90 gives 180.
    Tweens::RotateLocal(add, Vector3{0, 90, 0}, 1.0f, RotateMode::LocalAxisAdd);
    engine.StepSeconds(1.0);
    EXPECT_NEAR(Quat::Angle(add.LocalRotation(), Quat::Euler(0, 180, 0)), 0.0f, 0.1f);

    Transform& fast = Make("Fast").GetTransform();
    Tweens::Rotate(fast, Vector3{0, 270, 0}, 1.0f).SetEase(Ease::Linear); // the short way: -90
    engine.StepSeconds(0.5);
    EXPECT_NEAR(Quat::Angle(fast.Rotation(), Quat::Euler(0, -45, 0)), 0.0f, 0.1f);
}

// The next tween may take the slot that the finished one left, while the old handle is still
// about. Had the old handle reached the new tween, Kill would end it, or a delay of 5 s would keep
// b from arriving within the second stepped below.
TEST_F(TweenTest, StaleHandlesDoNothingAfterTheirSlotIsReused)
{
    float a = 0.0f;
    float b = 0.0f;
    TweenHandle first = Linear(a, 1.0f, 0.1f);
    engine.StepSeconds(0.2);
    EXPECT_FALSE(first.IsActive());
    TweenHandle second = Linear(b, 1.0f, 1.0f);
    first.Kill();
    first.SetDelay(5.0f);
    EXPECT_TRUE(second.IsActive());
    engine.StepSeconds(1.0);
    EXPECT_FLOAT_EQ(b, 1.0f);
}

// A handle names a tween of the manager that made it: once that engine is gone it names nothing, though the
// next engine's first tween takes the same slot.
TEST(TweenEngines, AHandleOfAnEngineThatIsGoneNamesNoTweenOfTheNext)
{
    // Declared outside the block so that it outlives the first engine. A handle made this way
    // names no tween until it is assigned.
    TweenHandle old;
    {
        TestEngine first;
        first->AddModule<TweenManager>();
        old = Tweens::DelayedCall(1.0f, [] {});
        ASSERT_TRUE(old.IsActive());
    }
    EXPECT_FALSE(old.IsActive());
    TestEngine second;
    second->AddModule<TweenManager>();
    int called = 0;
    const TweenHandle fresh = Tweens::DelayedCall(0.5f, [&called] { ++called; });
    EXPECT_FALSE(old.IsActive());
    // Reading through a handle that names nothing gives 0.
    EXPECT_EQ(old.Duration(), 0.0f);
    // Either call would show if it reached the new tween: the delay would put its call off beyond
    // the 0.6 s stepped below, and Kill would drop it.
    old.SetDelay(5.0f);
    old.Kill();
    EXPECT_TRUE(fresh.IsActive());
    second.StepSeconds(0.6);
    EXPECT_EQ(called, 1);
}

// With two engines alive, a tween of an object runs in the object's engine, on that engine's frames; its
// handle reaches it whichever engine is current.
TEST_F(TweenTest, TweensOfAnObjectRunInItsOwnEngine)
{
    Transform& mover = Make("Mover").GetTransform();
    FakeGraphic& image = Make("Image").AddComponent<FakeGraphic>();
    // Built after the fixture's engine and therefore the current one, so the tweens below prove
    // that the object's engine is chosen over the current one.
    TestEngine inner; // current while it lives
    TweenManager& innerTweens = inner->AddModule<TweenManager>();
    TweenManager& ownTweens = engine->Module<TweenManager>();

    TweenHandle move = Tweens::Move(mover, Vector3{10, 0, 0}, 1.0f).SetEase(Ease::Linear);
    Tweens::Fade(static_cast<ITweenAlphaTarget&>(image), 0.0f, 1.0f).SetEase(Ease::Linear);
    EXPECT_EQ(ownTweens.ActiveCount(), 2);
    EXPECT_EQ(innerTweens.ActiveCount(), 0);
    EXPECT_TRUE(Tweens::IsTweening(mover));
    EXPECT_TRUE(move.IsPlaying());
    EXPECT_EQ(move.Duration(), 1.0f);

    engine.StepSeconds(0.5);
    inner.StepSeconds(1.0); // the other engine's frames leave them alone
    EXPECT_NEAR(mover.Position().x, 5.0f, 1e-3f);
    EXPECT_NEAR(image.groupAlpha, 0.5f, 1e-3f);

    // The handle leads to the outer engine's manager although the inner engine is current, so the
    // quarter second stepped next does not move the object.
    move.Pause();
    engine.StepSeconds(0.25);
    EXPECT_NEAR(mover.Position().x, 5.0f, 1e-3f);
    move.Play();

    // A sequence holds tweens of its own manager only.
    Sequence other = Tweens::Sequence();
    other.Append(move);
    EXPECT_TRUE(inner.HasLog(LogLevel::Warning, "A tween of another engine can't join this sequence"))
        << inner.DumpLogs();
    // The refused tween is neither ended nor taken over; it goes on by itself in its own engine.
    EXPECT_TRUE(move.IsPlaying());

    EXPECT_EQ(Tweens::Kill(mover), 1);
    EXPECT_FALSE(move.IsActive());
    // What is left is the fade, which has run 0.75 of its 1 s.
    EXPECT_EQ(ownTweens.ActiveCount(), 1);
    EXPECT_EQ(innerTweens.ActiveCount(), 1); // the sequence
}

TEST_F(TweenTest, CallbacksMayStartAndKillTweens)
{
    float value = 0.0f;
    float chained = 0.0f;
    TweenHandle next;
    // Starts a tween while the manager is in the middle of updating another, so the manager's
    // storage may change under the loop. The new one begins at 0.5 s and takes 0.5 s more, so it
    // is done by 1.1.
    Linear(value, 1.0f, 0.5f).OnComplete([&] { next = Linear(chained, 2.0f, 0.5f); });
    TweenHandle self;
    // Ends the very tween whose callback is running. The handle is declared first so that the
    // lambda can refer to it, and it is assigned before a frame calls the lambda.
    self = Linear(value, 5.0f, 10.0f).OnUpdate([&] { self.Kill(); });
    engine.StepSeconds(1.1);
    EXPECT_FLOAT_EQ(chained, 2.0f);
    EXPECT_FALSE(self.IsActive());
}

// Gives the routine a component to run on. tween has to be set before the routine starts, because
// Wait reads it on its first run.
class Waiter final : public Component
{
public:
    TweenHandle tween;
    bool done = false;
    Routine Wait()
    {
        // The routine is suspended here, and done stays false until the tween has completed.
        co_await tween.WaitForCompletion();
        done = true;
    }
};

TEST_F(TweenTest, RoutinesWaitForATweenToComplete)
{
    float value = 0.0f;
    Waiter& w = Make().AddComponent<Waiter>();
    w.tween = Linear(value, 1.0f, 0.5f);
    w.StartRoutine(w.Wait());
    // Stops short of the tween's 0.5 s; the next step passes it.
    engine.StepSeconds(0.4);
    EXPECT_FALSE(w.done);
    engine.StepSeconds(0.2);
    EXPECT_TRUE(w.done);
}

TEST_F(TweenTest, SteadyStateTweeningAllocatesNothing)
{
    {
        AllocationScope sanity;
        auto probe = std::make_unique<int>(1);
        EXPECT_GE(sanity.Count(), 1u); // the counter sees allocations
    }
    std::vector<Transform*> items;
    for (int i = 0; i < 16; ++i)
        items.push_back(&Make().GetTransform());
    int done = 0;
    float value = 0.0f;
    AnimationCurve curve = AnimationCurve::EaseInOut(0, 0, 1, 1);
    // Starts, for every item, a sequence of two tweens and a callback, a delayed call and a float
    // tween. The longest of these lasts 0.1 s, about six frames, so calling it each frame keeps
    // several bursts alive at once and has old tweens end as new ones begin.
    auto burst = [&](int frame)
    {
        for (std::size_t i = 0; i < items.size(); ++i)
        {
            Transform* t = items[i];
            Sequence s = Tweens::Sequence();
            s.Append(Tweens::Scale(*t, 1.1f, 0.05f).SetEase(Ease::OutBack));
            s.Append(Tweens::Move(*t, Vector3{static_cast<float>(frame), 0, 0}, 0.05f).SetEase(curve));
            s.AppendCallback([&done, t] { done += t ? 1 : 0; });
            Tweens::DelayedCall(0.02f, [&done] { ++done; }).SetUpdate(true);
            Tweens::To([&value] { return value; }, [&value](float v) { value = v; }, 1.0f, 0.05f);
        }
    };
    // Thirty frames are 0.5 s, well over the 0.1 s a burst lives, so the number of live tweens has
    // reached its peak and the pool its size before counting starts.
    for (int frame = 0; frame < 30; ++frame) // warm the pool up
    {
        burst(frame);
        engine.Step();
    }
    // Counts from here on, over both the making of the tweens and their updates.
    AllocationScope scope;
    for (int frame = 0; frame < 60; ++frame)
    {
        burst(frame);
        engine.Step();
    }
    EXPECT_EQ(scope.Count(), 0u);
    // Shows that callbacks really ran, as a count of 0 would also come from tweens that never
    // play.
    EXPECT_GT(done, 0);
}

} // namespace
} // namespace engine::testing
