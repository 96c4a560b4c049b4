/*
 * Checks a component that plays several transform tweens together and raises one event when the
 * last of them is done. The fixture builds the object, its three parts and their tweens, and
 * counts the end events. Most tests then initialize, play, step the engine and compare the part
 * scales and that count. The component's enabled flag is watched throughout, as it shows whether
 * per-frame work is going on.
 */
#include "game/core/Animations/GenericTransformAnimation.h"

#include "AnimationsFixture.h"
#include "engine/core/Log.h"
#include "engine/serialize/Instantiate.h"

#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace Quorvane::Core::Animations
{
namespace
{

// An object "Popper" whose animation scales three children up over 0.2, 0.5 and 0.3 seconds.
class GenericTransformAnimationTest : public AnimationsFixture
{
protected:
    // The object is created before the component is added to it, which holds because `_object` is
    // declared before `_animation`.
    GenericTransformAnimationTest()
        : _object(Create("Popper")), _animation(_object.AddComponent<GenericAnimations::GenericTransformAnimation>())
    {
        _animation.AnimationEnded.Subscribe(
            [this](GenericAnimations::GenericAnimation& ended)
            {
                EXPECT_EQ(&ended, &_animation);
                ++_endedCount;
            });
        for (float duration : {0.2f, 0.5f, 0.3f})
        {
            engine::GameObject& part = Create("Part", &_object.GetTransform());
            _parts.push_back(&part.GetTransform());
            Helpers::UberTransformLocalAnimation tween;
            tween.SetTransformTarget(&part.GetTransform());
            // Equal ends of the range pin the duration, so each tween's finishing time is known.
            tween.SetAnimationTimeRange({duration, duration});
            tween.SetUpdateScale(true);
            // The list takes a copy, so later changes and checks have to go through
            // TransformAnimations() and not through this local tween.
            _animation.TransformAnimations().push_back(tween);
        }
    }

    void ExpectPartScales(float scale)
    {
        for (engine::Transform* part : _parts)
            ExpectVectorNear(part->LocalScale(), engine::Vector3{scale});
    }

    engine::GameObject& _object;
    GenericAnimations::GenericTransformAnimation& _animation;
    std::vector<engine::Transform*> _parts;
    int _endedCount = 0;
};

TEST_F(GenericTransformAnimationTest, InitializingOnceSwitchesItsPerFrameWorkOff)
{
    EXPECT_TRUE(_animation.NeedInitialization());
    _animation.Initialize();
    EXPECT_FALSE(_animation.NeedInitialization());
    EXPECT_FALSE(_animation.Enabled());
    // Enabled by hand so that a second Initialize would show itself by switching the component off
    // again.
    _animation.SetEnabled(true);
    _animation.Initialize(); // later calls do nothing
    EXPECT_TRUE(_animation.Enabled());
}

TEST_F(GenericTransformAnimationTest, EndsOnceAfterItsLongestTween)
{
    _animation.Initialize();
    _animation.Play();
    EXPECT_TRUE(_animation.Enabled());
    // Play puts the start pose on the parts at once, before any frame runs: they start at a scale
    // of 0.001, not zero.
    ExpectPartScales(0.001f);

    // At 0.4 seconds the tweens of 0.2 and 0.3 are done and the one of 0.5 is still running, so
    // the end must not have been raised yet.
    _engine.StepSeconds(0.4);
    EXPECT_EQ(_endedCount, 0);
    ExpectVectorNear(_parts[0]->LocalScale(), engine::Vector3{1.0f});
    ExpectVectorNear(_parts[2]->LocalScale(), engine::Vector3{1.0f});
    EXPECT_LT(_parts[1]->LocalScale().x, 1.0f);

    // That makes 0.55 seconds in all, a little past the longest tween rather than exactly on its
    // end.
    _engine.StepSeconds(0.15);
    EXPECT_EQ(_endedCount, 1);
    ExpectPartScales(1.0f);
    EXPECT_FALSE(_animation.Enabled());

    _engine.StepSeconds(0.5);
    EXPECT_EQ(_endedCount, 1);
}

TEST_F(GenericTransformAnimationTest, WithNoTweensAPlayEndsAtOnce)
{
    _animation.TransformAnimations().clear();
    _animation.Initialize();
    // With nothing to wait for, the end is raised inside Play itself, before any frame.
    _animation.Play();
    EXPECT_EQ(_endedCount, 1);
    EXPECT_FALSE(_animation.Enabled());
    EXPECT_EQ(_animation.Animation(), nullptr);
}

TEST_F(GenericTransformAnimationTest, StopRaisesNothingAndAPlayRestartsFromTheStartPoses)
{
    _animation.Initialize();
    _animation.Play();
    _engine.StepSeconds(0.25);
    _animation.Stop();
    EXPECT_FALSE(_animation.Enabled());
    const float stoppedAt = _parts[1]->LocalScale().x;
    _engine.StepSeconds(1.0);
    EXPECT_EQ(_endedCount, 0);
    // Compared exactly: after a stop, a whole second of frames must not touch the part at all.
    EXPECT_EQ(_parts[1]->LocalScale().x, stoppedAt);

    _animation.Play();
    // All three go back to the start, including the 0.2 second tween that had already finished
    // before the stop.
    ExpectPartScales(0.001f);
    _engine.StepSeconds(0.55);
    EXPECT_EQ(_endedCount, 1);
}

TEST_F(GenericTransformAnimationTest, PlayingAgainFromItsEndLoops)
{
    _animation.AnimationEnded.Subscribe(
        [this](GenericAnimations::GenericAnimation&)
        {
            // The fixture's handler subscribed first, so the count already includes the end being
            // reported. The first end gives 1 and plays again; the second gives 2 and lets the
            // animation rest.
            if (_endedCount < 2)
                _animation.Play();
        });
    _animation.Initialize();
    _animation.Play();
    _engine.StepSeconds(0.55);
    EXPECT_EQ(_endedCount, 1);
    // Playing from inside the end event must last: the component may not switch itself off after
    // its handlers return.
    EXPECT_TRUE(_animation.Enabled());
    _engine.StepSeconds(0.55);
    EXPECT_EQ(_endedCount, 2);
    EXPECT_FALSE(_animation.Enabled());
}

TEST_F(GenericTransformAnimationTest, ADelayTakesEffectAtTheNextStart)
{
    _animation.Initialize();
    _animation.SetDelay(1.0f);
    for (const auto& tween : _animation.TransformAnimations())
        EXPECT_EQ(tween.Delay(), 1.0f);
    _animation.Play();
    // Still within the delay of 1.0, so every part must keep its start scale.
    _engine.StepSeconds(0.9);
    ExpectPartScales(0.001f);
    // The total of 1.55 seconds is just past the delay plus the longest tween, 1.0 + 0.5.
    _engine.StepSeconds(0.65);
    EXPECT_EQ(_endedCount, 1);
}

TEST_F(GenericTransformAnimationTest, OnlyItsOwnTweensCountTowardTheEnd)
{
    _animation.Initialize();
    _animation.Play();
    // A copy carries the end callback along; finishing it must not end the play early.
    Helpers::UberTransformLocalAnimation stray = _animation.TransformAnimations()[1].CreateCopy();
    // Finished three times, once for each tween in the list, so an animation that merely counted
    // callbacks would take itself to be done.
    for (int i = 0; i < 3; ++i)
        stray.Finish();
    EXPECT_EQ(_endedCount, 0);
    _engine.StepSeconds(0.55);
    EXPECT_EQ(_endedCount, 1);

    // Nor do its own tweens finished from outside while it does not play.
    _animation.Play();
    _animation.Stop();
    // All its own tweens report an end here, but the play was stopped, so the count stays at 1.
    for (auto& tween : _animation.TransformAnimations())
        tween.Finish();
    EXPECT_EQ(_endedCount, 1);
}

TEST_F(GenericTransformAnimationTest, ProvidesItsFirstTween)
{
    EXPECT_EQ(_animation.Animation(), &_animation.TransformAnimations().front());
    // The same tween must also be reachable by code that knows only the provider interface.
    IUberTransformLocalAnimationProvider& provider = _animation;
    EXPECT_EQ(provider.Animation()->TransformTarget(), _parts[0]);
}

TEST_F(GenericTransformAnimationTest, InstantiatedCopiesAnimateTheirOwnParts)
{
    GenericAnimations::GenericTransformAnimation& copy = engine::Instantiate(_animation);
    ASSERT_EQ(copy.TransformAnimations().size(), 3u);
    engine::Transform* copiedPart = copy.TransformAnimations()[0].TransformTarget();
    ASSERT_NE(copiedPart, nullptr);
    // The tween in the copy must point at the copied child. If it kept the old target, playing the
    // copy would scale the original's part.
    EXPECT_NE(copiedPart, _parts[0]);
    EXPECT_TRUE(copiedPart->IsChildOf(copy.GetTransform()));

    int copyEnded = 0;
    // The copy gets its own counter, so that its end can be told apart from one raised by the
    // original.
    copy.AnimationEnded.Subscribe([&](GenericAnimations::GenericAnimation&) { ++copyEnded; });
    copy.Initialize();
    copy.Play();
    EXPECT_EQ(copiedPart->LocalScale().x, 0.001f);
    EXPECT_EQ(_parts[0]->LocalScale().x, 1.0f);
    _engine.StepSeconds(0.55);
    EXPECT_EQ(copyEnded, 1);
    EXPECT_EQ(_endedCount, 0);
}

// One way of using the animation before Initialize, taken through the base class so that one test
// body serves them all.
struct UninitialisedCase
{
    std::string name;
    std::function<void(GenericAnimations::GenericAnimation&)> use;
};

void PrintTo(const UninitialisedCase& c, std::ostream* os)
{
    *os << c.name;
}

// Adds only the parameter interface, because the fixture already derives from ::testing::Test and
// TestWithParam would bring in a second one.
class GenericTransformAnimationUninitialised : public GenericTransformAnimationTest,
                                               public ::testing::WithParamInterface<UninitialisedCase>
{
};

TEST_P(GenericTransformAnimationUninitialised, IsRefusedWithAnErrorAndChangesNothing)
{
    GetParam().use(_animation);
    EXPECT_TRUE(
        _engine.HasLog(engine::LogLevel::Error, "Before Use Generic Animation 'Popper', You Must Initialize It First!"))
        << _engine.DumpLogs();
    EXPECT_EQ(_engine.Logs().Entries().back().contextName, "Popper");
    // Only Initialize switches the component off, so it is still enabled and gets its frames
    // during the second that follows. Those frames must neither move the parts nor raise an end.
    EXPECT_TRUE(_animation.Enabled());
    // Matters for the SetDelay case: the refused 2.0 must not have reached the tweens.
    EXPECT_EQ(_animation.TransformAnimations()[0].Delay(), 0.0f);
    _engine.StepSeconds(1.0);
    ExpectPartScales(1.0f);
    EXPECT_EQ(_endedCount, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GenericTransformAnimationUninitialised,
    ::testing::Values(UninitialisedCase{"Play", [](GenericAnimations::GenericAnimation& a) { a.Play(); }},
                      UninitialisedCase{"Stop", [](GenericAnimations::GenericAnimation& a) { a.Stop(); }},
                      UninitialisedCase{"SetDelay", [](GenericAnimations::GenericAnimation& a) { a.SetDelay(2.0f); }}),
    [](const auto& info) { return info.param.name; });

} // namespace
} // namespace Quorvane::Core::Animations
