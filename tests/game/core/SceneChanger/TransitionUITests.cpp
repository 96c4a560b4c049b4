/*
 * Drives the transition overlay directly, without a scene change, and checks how it chooses a
 * fader, when it turns itself on and off, and how it treats callbacks. Show makes one fader
 * current and calls back when its fade-in ends; Hide starts that fader's fade-out, whose end
 * switches the overlay off and clears the current fader. The tests look at overlaps of these two,
 * at fades of zero length, where everything happens inside the call, and at missing faders and
 * throwing callbacks.
 */
#include "tests/game/core/SceneChanger/SceneChangeFixture.h"

#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Quorvane::Core;
using engine::LogLevel;
using engine::Ref;
using QuorvaneTests::SceneChangeTest;

namespace
{

using TransitionUITest = SceneChangeTest;

// No frame is stepped between the call and the check, so both faders must be hidden by the time
// Initialize returns.
TEST_F(TransitionUITest, InitializeHidesBothFadersAtOnceMainFirst)
{
    Boot();
    journal.clear();
    overlay->Initialize();
    const std::vector<std::string> expected{"MainFader Initialize", "MainFader HideImmediately",
                                            "BlackFader Initialize", "BlackFader HideImmediately"};
    EXPECT_EQ(journal, expected);
}

TEST_F(TransitionUITest, MissingFaderIsAConfigurationError)
{
    t.LoadScene("Boot");
    auto& overlayObject = t->Scenes().PersistentScene().CreateGameObject("Overlay");
    auto& transitionUI = overlayObject.AddComponent<TransitionUI>();
    // Neither fader is set on this overlay, yet the message names the main one, so that field is
    // checked first.
    EXPECT_THROW(transitionUI.Initialize(), std::logic_error);
    EXPECT_TRUE(t.HasLog(LogLevel::Error, "TransitionUI 'Overlay' has no _mainFadeAnimation"));
}

TEST_F(TransitionUITest, ShowPicksTheFaderAndTheOverlayIsOnUntilItsFadeOutEnds)
{
    Boot();
    int showed = 0;
    overlay->Show(FadeAnimationType::SimpleBlack, [&] { ++showed; });
    EXPECT_TRUE(OverlayActive());
    EXPECT_EQ(overlay->CurrentFadeAnimation().Get(), blackFader.Get());
    EXPECT_EQ(blackFader->shownProgress, 0.0f) << "the shown progress starts empty";
    ASSERT_TRUE(StepUntil([&] { return showed == 1; }));
    overlay->Hide();
    // Hide only starts the fade-out; switching off is left to its end.
    EXPECT_TRUE(OverlayActive());
    ASSERT_TRUE(StepUntil([&] { return !OverlayActive(); }));
    EXPECT_FALSE(overlay->CurrentFadeAnimation());
    // Extra frames to show that neither the fade-out nor later frames run the show callback again.
    t.Step(10);
    EXPECT_EQ(showed, 1);
    EXPECT_EQ(mainFader->showsStarted, 0);
}

// A fade-out that ends after another fade began leaves the overlay on and the new fader in place: whether the
// new fade uses the other fader or the same one.
class LateFadeOutTest : public SceneChangeTest, public ::testing::WithParamInterface<FadeAnimationType>
{
};

TEST_P(LateFadeOutTest, LeavesTheNewFadeAlone)
{
    Boot();
    int mainShowed = 0;
    overlay->Show(FadeAnimationType::Main, [&] { ++mainShowed; });
    ASSERT_TRUE(StepUntil([&] { return mainShowed == 1; }));
    // The fade-out gets a single frame before the next Show, so it is still under way when the new
    // fade begins.
    overlay->Hide();
    t.Step();

    int showed = 0;
    overlay->Show(GetParam(), [&] { ++showed; });
    const Ref<QuorvaneTests::FramesFader> expectedFader =
        GetParam() == FadeAnimationType::Main ? mainFader : blackFader;
    ASSERT_TRUE(StepUntil([&] { return mainFader->hidesStarted == 1 && showed == 1; }));
    EXPECT_TRUE(OverlayActive());
    EXPECT_EQ(overlay->CurrentFadeAnimation().Get(), expectedFader.Get());

    // The overlay must still react to the end of its own fade-out; ignoring the late one must not
    // leave it on for good.
    overlay->Hide();
    ASSERT_TRUE(StepUntil([&] { return !OverlayActive(); }));
    EXPECT_FALSE(overlay->CurrentFadeAnimation());
    EXPECT_EQ(showed, 1);
    EXPECT_EQ(mainShowed, 1);
}

INSTANTIATE_TEST_SUITE_P(OtherAndSameFader, LateFadeOutTest,
                         ::testing::Values(FadeAnimationType::SimpleBlack, FadeAnimationType::Main),
                         [](const ::testing::TestParamInfo<FadeAnimationType>& info)
                         { return info.param == FadeAnimationType::Main ? "SameFader" : "OtherFader"; });

TEST_F(TransitionUITest, FaderThatEndsAtOnceKeepsTheLoadItWasHandedInsideShow)
{
    Boot("Boot", 0);
    auto operation = std::make_shared<engine::AsyncOperation>();
    int showed = 0;
    // With zero length the callback runs before Show returns. The load is therefore handed over in
    // the middle of Show, and nothing Show does afterwards may clear it.
    overlay->Show(FadeAnimationType::Main,
                  [&]
                  {
                      ++showed;
                      overlay->SetLoadingData(operation);
                  });
    EXPECT_EQ(showed, 1);
    EXPECT_EQ(mainFader->loadOperation, operation);

    // This fade-out also ends inside the call, so the checks follow without a frame step.
    overlay->Hide();
    EXPECT_FALSE(OverlayActive());
    EXPECT_FALSE(overlay->CurrentFadeAnimation());
    EXPECT_FALSE(mainFader->loadOperation);
}

TEST_F(TransitionUITest, ThrowingCallbackIsLoggedAndTheOverlayGoesOn)
{
    Boot();
    overlay->Show(FadeAnimationType::SimpleBlack, [] { throw std::runtime_error("cut-scene failed"); });
    ASSERT_TRUE(StepUntil([&] { return t.HasLog(LogLevel::Error, "Fade callback failed: cut-scene failed"); }))
        << t.DumpLogs();
    overlay->Hide();
    ASSERT_TRUE(StepUntil([&] { return !OverlayActive(); }));

    // An int carries no message and is not a std::exception, so it takes the other catch path,
    // which logs a fixed text.
    overlay->Show(FadeAnimationType::Main, [] { throw 7; });
    ASSERT_TRUE(StepUntil(
        [&] { return t.HasLog(LogLevel::Error, "Fade callback failed with an exception of an unknown type"); }));
}

// With no current fader, Hide has nothing to fade out and must leave both faders alone.
TEST_F(TransitionUITest, HideWithNothingShownDoesNothing)
{
    Boot();
    overlay->Hide();
    EXPECT_EQ(mainFader->hidesStarted, 0);
    EXPECT_EQ(blackFader->hidesStarted, 0);
    EXPECT_FALSE(overlay->CurrentFadeAnimation());
}

} // namespace
