/*
 * Runs a scene fader through its fades, callbacks and loading bar, alone and then under the
 * overlay that owns it. The fixture builds the fader in the persistent scene, and Start brings it
 * to its hidden first state. Show and Hide pass through a canvas-group displayer whose completion
 * runs the callback given, while a load handed to the fader switches on per-frame work that fills
 * the bar. The tests step frames until a condition holds, so they do not depend on exact fade
 * lengths. Most of them need Start before the first fade.
 */
#include "engine/core/AsyncOperation.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderRegistration.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRegistration.h"
#include "game/core/CoreRegistration.h"
#include "game/core/Displayers/CanvasGroupDisplayer.h"
#include "game/core/SceneChanger/TransitionUI.h"
#include "game/ui/Transitions/MedievalTransitionAnimation.h"
#include "game/ui/UiRegistration.h"
#include "tests/game/core/support/Fields.h"

#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using engine::LogLevel;
using engine::Ref;
using Quorvane::Displayer::CanvasGroupDisplayer;
using Quorvane::UI::Transitions::BaseSceneFaderAnimation;
using Quorvane::UI::Transitions::MedievalTransitionAnimation;
using QuorvaneTests::SetField;

namespace
{

// The fader of the scene-change overlay, in the persistent scene: a canvas-group fade over its content and a
// progress bar in it.
class MedievalTransitionAnimationTest : public ::testing::Test
{
protected:
    // Components are registered before any object is made. "Boot" is loaded so that there is an
    // active scene to leave, and "Next" is the one the loading tests go to.
    MedievalTransitionAnimationTest()
    {
        Quorvane::Core::CoreRegistration::RegisterComponents(t->Components());
        Quorvane::UI::UiRegistration::RegisterComponents(t->Components());
        engine::RegisterUiComponents(t->Components());
        engine::RegisterRenderComponents(t->Components());
        t->Scenes().RegisterScene("Boot", [](engine::Scene&) {});
        t->Scenes().RegisterScene("Next", [](engine::Scene&) {});
        t.LoadScene("Boot");
        fader = &CreateFader("Fader");
    }

    // Builds a fader in the persistent scene, so that it outlives a scene change. The displayer
    // and the fader sit on the root and the faded content on a child, so hiding the content does
    // not switch off the components that have to show it again.
    MedievalTransitionAnimation& CreateFader(const std::string& name)
    {
        engine::Scene& persistent = t->Scenes().PersistentScene();
        engine::GameObject& root = persistent.CreateGameObject(name);
        root.AddComponent<engine::RectTransform>();
        engine::GameObject& contentObject = persistent.CreateGameObject("Content", &root.GetTransform());
        auto& contentRect = contentObject.AddComponent<engine::RectTransform>();
        auto& canvasGroup = contentObject.AddComponent<engine::CanvasGroup>();
        engine::GameObject& bar = persistent.CreateGameObject("Progress", &contentObject.GetTransform());
        bar.AddComponent<engine::RectTransform>();
        auto& image = bar.AddComponent<engine::Image>();
        // The fill amount has a visible effect just on a filled image, and it is what the bar uses
        // to show progress.
        image.SetType(engine::ImageType::Filled);

        auto& displayer = root.AddComponent<CanvasGroupDisplayer>();
        SetField(displayer, "_canvasGroup", Ref<engine::CanvasGroup>(canvasGroup));
        SetField(displayer, "_content", Ref<engine::RectTransform>(contentRect));
        auto& created = root.AddComponent<MedievalTransitionAnimation>();
        SetField(created, "_displayer", Ref<CanvasGroupDisplayer>(displayer));
        SetField(created, "_progress", Ref<engine::Image>(image));
        // The fixture's pointers move to the fader made last. A test that makes a second one has
        // to save those of the first beforehand, as the overlay test does.
        content = &contentObject;
        group = &canvasGroup;
        progress = &image;
        // The local reference hides the member of the same name, hence the explicit this.
        this->displayer = &displayer;
        return created;
    }

    // As the overlay starts it.
    void Start()
    {
        fader->Initialize();
        fader->HideImmediately();
    }

    // Tests the condition before each frame and once more after the last, so a condition that
    // already holds costs no frame, and one met in the final frame still counts. The limit turns a
    // fade that never ends into a failed test instead of a hang.
    template <class F> bool StepUntil(F condition, int maxFrames = 600)
    {
        for (int i = 0; i < maxFrames; ++i)
        {
            if (condition())
                return true;
            t.Step();
        }
        return condition();
    }

    engine::testing::TestEngine t;
    MedievalTransitionAnimation* fader = nullptr;
    CanvasGroupDisplayer* displayer = nullptr;
    engine::GameObject* content = nullptr;
    engine::CanvasGroup* group = nullptr;
    engine::Image* progress = nullptr;
};

// The content must be switched off as well as transparent, and the fader itself disabled, so that
// a hidden overlay costs nothing per frame.
TEST_F(MedievalTransitionAnimationTest, StartsHiddenWithNoPerFrameWork)
{
    Start();
    EXPECT_FALSE(content->ActiveSelf());
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
    EXPECT_FALSE(fader->Enabled());
}

TEST_F(MedievalTransitionAnimationTest, EachCallbackRunsExactlyOnceWhenItsFadeCompletes)
{
    Start();
    int showed = 0;
    int hidden = 0;
    fader->Show([&] { ++showed; });
    // Checked straight after Show, with no frame run, because a caller that starts changing the
    // scene too early would do it in plain view.
    EXPECT_EQ(showed, 0) << "not before the screen is covered";
    ASSERT_TRUE(StepUntil([&] { return showed == 1; }));
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);

    // The displayer completing again, through another owner, does not run a callback that has already run.
    displayer->ShowImmediate();
    t.Step(20);
    EXPECT_EQ(showed, 1);

    fader->Hide([&] { ++hidden; });
    ASSERT_TRUE(StepUntil([&] { return hidden == 1; }));
    EXPECT_FALSE(content->ActiveSelf());
    // The same check for hiding: a second completion must find no callback left over from the
    // first.
    displayer->HideImmediate();
    t.Step(20);
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(showed, 1);
}

// A pending callback is dropped, not run early, when the fade is cut short. Callers that need to
// be told have to let the fade finish.
TEST_F(MedievalTransitionAnimationTest, ShowImmediatelyCancelsThePendingShowCallback)
{
    Start();
    int showed = 0;
    fader->Show([&] { ++showed; });
    // Two frames put the fade under way, so that there is something to cancel.
    t.Step(2);
    fader->ShowImmediately();
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
    t.Step(30);
    EXPECT_EQ(showed, 0);
}

// No frame passes between Hide and HideImmediately, so this covers a cancel before the fade has
// moved at all. ShowImmediately comes first to give the fade something to hide.
TEST_F(MedievalTransitionAnimationTest, HideImmediatelyCancelsThePendingHideCallback)
{
    Start();
    fader->ShowImmediately();
    int hidden = 0;
    fader->Hide([&] { ++hidden; });
    fader->HideImmediately();
    t.Step(30);
    EXPECT_EQ(hidden, 0);
    EXPECT_FALSE(content->ActiveSelf());
}

// A failing listener is reported and the overlay goes on with its fades.
TEST_F(MedievalTransitionAnimationTest, AThrowingCallbackIsLoggedAsAnErrorAndTheFadeGoesOn)
{
    Start();
    fader->Show([] { throw std::runtime_error("boom"); });
    ASSERT_TRUE(StepUntil([&] { return t.CountLogs(LogLevel::Error) > 0; }));
    EXPECT_TRUE(t.HasLog(LogLevel::Error, "Fade callback failed: boom")) << t.DumpLogs();
    // The fade has reached its end state in spite of the exception, and the Hide below still
    // completes and calls back, so the failure left nothing stuck.
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
    EXPECT_FALSE(displayer->IsHidden());

    int hidden = 0;
    fader->Hide([&] { ++hidden; });
    ASSERT_TRUE(StepUntil([&] { return hidden == 1; }));
}

// With no fade time and no delay, the callback runs before Show or Hide returns, and no frame is
// stepped here. Code that passes a callback must therefore have everything the callback uses ready
// before the call.
TEST_F(MedievalTransitionAnimationTest, AFadeOfNoLengthCallsBackFromInsideShowAndHide)
{
    displayer->SetShowTime(0.0f);
    displayer->SetHideTime(0.0f);
    // The delay has to be 0 as well as the hide time, or Hide would still wait for later frames.
    displayer->SetDelayBeforeHide(0.0f);
    Start();
    int showed = 0;
    int hidden = 0;
    fader->Show([&] { ++showed; });
    EXPECT_EQ(showed, 1);
    fader->Hide([&] { ++hidden; });
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(content->ActiveSelf());
}

TEST_F(MedievalTransitionAnimationTest, WithoutALoadTheBarStaysEmptyAndNothingRunsPerFrame)
{
    Start();
    // A leftover fill is planted so that the reset to 0 can be seen. A bar that was empty from the
    // start would prove nothing.
    progress->SetFillAmount(0.7f);
    fader->Show([] {});
    fader->ResetLoadingData();
    EXPECT_FLOAT_EQ(progress->FillAmount(), 0.0f);
    t.Step(20);
    EXPECT_FLOAT_EQ(progress->FillAmount(), 0.0f);
    EXPECT_FALSE(fader->Enabled());
}

TEST_F(MedievalTransitionAnimationTest, TheBarFollowsTheLoadAndClearLoadingDataFreezesIt)
{
    Start();
    bool showed = false;
    fader->Show([&] { showed = true; });
    fader->ResetLoadingData();
    ASSERT_TRUE(StepUntil([&] { return showed; }));

    // Spreading the load over ten frames leaves time to watch the bar part-way. A load that ended
    // in one frame would skip the loop below.
    t->Scenes().SetLoadFrames(10);
    std::shared_ptr<engine::AsyncOperation> load = t->Scenes().LoadSceneAsync("Next");
    ASSERT_NE(load, nullptr);
    // The load is shared, so the test can go on asking it for progress after the fader has let go
    // of it.
    fader->SetLoadingData(load);
    EXPECT_TRUE(fader->Enabled());

    float last = 0.0f;
    // Stops below the halfway mark so that the load is still running when the bar is frozen
    // further down. On the way the fill may lag behind the load but must neither shrink nor run
    // ahead of it.
    while (load->Progress() < 0.45f)
    {
        t.Step();
        const float fill = progress->FillAmount();
        EXPECT_GE(fill, last) << "the bar never goes back";
        EXPECT_LE(fill, load->Progress());
        last = fill;
    }
    t.Step();
    EXPECT_GT(progress->FillAmount(), 0.0f);
    // With ten load frames, one frame is worth about 1 / 10 = 0.1 of progress, which is where the
    // tolerance comes from.
    EXPECT_NEAR(progress->FillAmount(), load->Progress(), 0.1f) << "a frame behind at most";

    fader->ClearLoadingData();
    const float frozen = progress->FillAmount();
    EXPECT_FALSE(fader->Enabled());
    // The load is carried to its end so that a fader still listening would fill the bar. The
    // unchanged fill shows that the link was really cut.
    ASSERT_TRUE(StepUntil([&] { return load->IsDone(); }));
    t.Step(3);
    EXPECT_FLOAT_EQ(progress->FillAmount(), frozen);
    EXPECT_EQ(t->Scenes().ActiveSceneName(), "Next");
    EXPECT_TRUE(content->ActiveSelf()) << "the overlay survives the scene change";
}

// The component is added with no fields set, and Initialize must both log the object's name and
// throw, so the mistake shows up at the start and not at the first fade.
TEST_F(MedievalTransitionAnimationTest, AFaderWithoutItsDisplayerIsAConfigurationError)
{
    auto& broken = t->Scenes().PersistentScene().CreateGameObject("Broken").AddComponent<MedievalTransitionAnimation>();
    EXPECT_THROW(broken.Initialize(), std::logic_error);
    EXPECT_TRUE(t.HasLog(LogLevel::Error, "MedievalTransitionAnimation 'Broken' has no _displayer"));
}

// The overlay drives two medieval faders: it shows one, hands it the load and switches off once it has faded out.
TEST_F(MedievalTransitionAnimationTest, TheOverlayFadesInAndOutThroughIt)
{
    MedievalTransitionAnimation& mainFader = *fader;
    // Saved before the second fader is made, because CreateFader points content at the new one.
    engine::GameObject* mainContent = content;
    MedievalTransitionAnimation& blackFader = CreateFader("BlackFader");
    engine::GameObject& overlayObject = t->Scenes().PersistentScene().CreateGameObject("Overlay");
    // Both faders become children of the overlay, so switching the overlay off takes them with it.
    mainFader.GetTransform().SetParent(&overlayObject.GetTransform());
    blackFader.GetTransform().SetParent(&overlayObject.GetTransform());
    auto& overlay = overlayObject.AddComponent<Quorvane::Core::TransitionUI>();
    SetField(overlay, "_mainFadeAnimation", Ref<BaseSceneFaderAnimation>(mainFader));
    SetField(overlay, "_simpleBlackFadeAnimation", Ref<BaseSceneFaderAnimation>(blackFader));
    overlay.Initialize();
    EXPECT_FALSE(mainContent->ActiveSelf());

    int showed = 0;
    overlay.Show(Quorvane::Core::FadeAnimationType::Main, [&] { ++showed; });
    ASSERT_TRUE(StepUntil([&] { return showed == 1; }));
    EXPECT_TRUE(mainContent->ActiveSelf());
    overlay.SetLoadingData(t->Scenes().LoadSceneAsync("Next"));
    ASSERT_TRUE(StepUntil([&] { return t->Scenes().ActiveSceneName() == "Next"; }));
    overlay.Hide();
    // The current animation becomes null once the fade out has ended, so this waits for the
    // overlay to finish and not merely for Hide to be called.
    ASSERT_TRUE(StepUntil([&] { return !overlay.CurrentFadeAnimation(); }));
    EXPECT_FALSE(mainContent->ActiveSelf());
    EXPECT_FALSE(overlayObject.ActiveSelf());
    EXPECT_EQ(showed, 1);
    // Errors thrown by callbacks are logged and not passed on, so an empty error log is needed to
    // know that the whole run went well.
    EXPECT_EQ(t.CountLogs(LogLevel::Error), 0) << t.DumpLogs();
}

} // namespace
