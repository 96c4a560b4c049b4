// The shared widgets: progress text and drawings, the tiered resource icon, the looping transform animation and the
// time-left bar's visible step.

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/math/AnimationCurve.h"
#include "engine/render/Sprite.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRegistration.h"
#include "game/core/Animations/Contracts/UberTransformLocalAnimation.h"
#include "game/core/CoreRegistration.h"
#include "game/core/Displayers/SimpleDisplayer.h"
#include "game/economy/WorldResources/AllGameWorldResources.h"
#include "game/economy/WorldResources/WorldResourceType.h"
#include "game/ui/UiRegistration.h"
#include "game/ui/Widgets/Contracts/TimeLeftProgressBar.h"
#include "game/ui/Widgets/Contracts/TimeLeftTimerText.h"
#include "game/ui/Widgets/ProgressDisplayFill.h"
#include "game/ui/Widgets/ProgressDisplayRect.h"
#include "game/ui/Widgets/ResourceIconImageTier.h"
#include "game/ui/Widgets/ResourceIconTextTier.h"
#include "game/ui/WorldWidgets/Contracts/LoopedTransformAnimation.h"
#include "tests/game/core/support/Fields.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace QuorvaneTests
{

using Quorvane::UI::Details::LoopedTransformAnimation;
using Quorvane::UI::Details::ProgressDisplayFill;
using Quorvane::UI::Details::ProgressDisplayRect;
using Quorvane::UI::Details::ResourceIconImageTier;
using Quorvane::UI::Details::ResourceIconTextTier;
using Quorvane::UI::Details::TimeLeftProgressBar;
using Quorvane::UI::Details::TimeLeftTimerText;
using Quorvane::WorldResources::AllGameWorldResources;
using Quorvane::WorldResources::ResourceTier;
using Quorvane::WorldResources::TierData;
using Quorvane::WorldResources::WorldResourceType;

// Common ground for the widget tests: an engine with the UI, core and game UI components
// registered and an empty scene. Each test builds its widget from plain objects and fills the
// designer fields by name, without any prefab.
class WidgetsTest : public ::testing::Test
{
protected:
    WidgetsTest()
    {
        engine::RegisterUiComponents(t->Components());
        Quorvane::Core::CoreRegistration::RegisterComponents(t->Components());
        Quorvane::UI::UiRegistration::RegisterComponents(t->Components());
        t->Scenes().RegisterScene("Test", [](engine::Scene&) {});
        t.LoadScene("Test");
    }

    engine::Scene& Scene() { return *t->Scenes().ActiveScene(); }

    // Without a parent the object becomes a root of the scene. The RectTransform goes on first,
    // before the test adds any drawing component.
    engine::GameObject& UiObject(const char* name, engine::GameObject* parent = nullptr)
    {
        engine::GameObject& object = Scene().CreateGameObject(name, parent ? &parent->GetTransform() : nullptr);
        object.AddComponent<engine::RectTransform>();
        return object;
    }

    engine::testing::TestEngine t;
};

// --- progress displays ---

struct ProgressCase
{
    float passed;
    float target;
    // Chooses the form of the text: "30%" when true, "3/10" when false. The fill is the same
    // either way.
    bool percent;
    const char* text;
    float fill;
};

// WidgetsTest already derives from testing::Test, so only the parameter interface is added, which
// supplies GetParam().
class ProgressTextTest : public WidgetsTest, public ::testing::WithParamInterface<ProgressCase>
{
};

TEST_P(ProgressTextTest, WritesTheProgressAndFillsTheClampedRatio)
{
    const ProgressCase& c = GetParam();
    engine::GameObject& root = UiObject("Progress");
    auto& fill = UiObject("Fill", &root).AddComponent<engine::Image>();
    auto& text = UiObject("Text", &root).AddComponent<engine::Text>();
    auto& display = root.AddComponent<ProgressDisplayFill>();
    SetField(display, "_fillImage", engine::Ref<engine::Image>(fill));
    SetField(display, "_progressText", engine::Ref<engine::Text>(text));
    // The three fields are set before Initialize, and the data comes after it.
    SetField(display, "_showNormalizedProgress", c.percent);
    display.Initialize();

    display.SetData(c.passed, c.target);

    EXPECT_EQ(text.GetText(), c.text);
    EXPECT_FLOAT_EQ(fill.FillAmount(), c.fill);
}

// A target of 0 counts as no progress instead of being divided by, though the plain form still
// writes "5/0". The percent text is clamped like the fill: 12 of 10 gives 100% and -2 of 10 gives
// 0%. Halves go to the even number: 1/8 is 12.5% and shows 12%, 7/8 is 87.5% and shows 88%.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProgressTextTest,
    ::testing::Values(ProgressCase{3, 10, false, "3/10", 0.3f}, ProgressCase{2.5f, 10, false, "2.5/10", 0.25f},
                      ProgressCase{5, 0, false, "5/0", 0.0f}, ProgressCase{5, 0, true, "0%", 0.0f},
                      ProgressCase{12, 10, true, "100%", 1.0f}, ProgressCase{-2, 10, true, "0%", 0.0f},
                      ProgressCase{3, 10, true, "30%", 0.3f}, ProgressCase{1, 8, true, "12%", 0.125f},
                      ProgressCase{7, 8, true, "88%", 0.875f}));

TEST_F(WidgetsTest, AHiddenProgressTextKeepsItsTextWhileTheDrawingMoves)
{
    engine::GameObject& root = UiObject("Progress");
    auto& fill = UiObject("Fill", &root).AddComponent<engine::Image>();
    auto& text = UiObject("Text", &root).AddComponent<engine::Text>();
    text.SetText("editor");
    // Switching off the text's object is what makes the display leave the text alone; the
    // reference to it stays set.
    text.GetGameObject().SetActive(false);
    auto& display = root.AddComponent<ProgressDisplayFill>();
    SetField(display, "_fillImage", engine::Ref<engine::Image>(fill));
    SetField(display, "_progressText", engine::Ref<engine::Text>(text));

    // The display is used without Initialize here, and the fill must still reach 1/2.
    display.SetData(1, 2);

    EXPECT_EQ(text.GetText(), "editor");
    EXPECT_FLOAT_EQ(fill.FillAmount(), 0.5f);
}

TEST_F(WidgetsTest, TheRectangleDrawsBeyondItsWidthWhileTheFillClamps)
{
    engine::GameObject& root = UiObject("Progress");
    engine::GameObject& barObject = UiObject("Bar", &root);
    auto& bar = *barObject.GetComponent<engine::RectTransform>();
    bar.SetSizeDelta(engine::Vector2{200.0f, 20.0f});
    auto& rect = root.AddComponent<ProgressDisplayRect>();
    SetField(rect, "_progressBar", engine::Ref<engine::RectTransform>(bar));
    auto& fill = UiObject("Fill", &root).AddComponent<engine::Image>();
    auto& filled = root.AddComponent<ProgressDisplayFill>();
    SetField(filled, "_fillImage", engine::Ref<engine::Image>(fill));
    // The bar has its full width of 200 before the display is initialised.
    rect.Initialize();
    filled.Initialize();

    // Going from 1.5 down shows that each width is a share of the full 200 and not of the width
    // drawn last: 300, then 50, then 0. The height stays at 20 throughout.
    for (const float value : {1.5f, 0.25f, 0.0f})
    {
        rect.SetNormalizedProgress(value);
        filled.SetNormalizedProgress(value);
        EXPECT_FLOAT_EQ(bar.GetRect().width, 200.0f * value) << value;
        EXPECT_FLOAT_EQ(bar.GetRect().height, 20.0f) << value;
        // The same 1.5 fills the image only to 1.
        EXPECT_FLOAT_EQ(fill.FillAmount(), value > 1.0f ? 1.0f : value) << value;
    }
}

// --- resource icons ---

class ResourceIconTest : public WidgetsTest
{
protected:
    // Three tiers in the order of the enum: an empty one first, then "Common" with a badge for
    // ResourceTier::One, then "Rare" without an icon for ResourceTier::Two. So wood has a badge to
    // show and stone has only a name.
    ResourceIconTest()
    {
        TierData none;
        TierData common;
        common.TierName = "Common";
        common.Icon.Reset(&badge);
        TierData rare;
        rare.TierName = "Rare";
        SetField(catalogue, "_tiers", std::vector<TierData>{none, common, rare});
        // Makes the tiers known beyond this object: the widgets are never given the catalogue and
        // still find a resource's tier.
        catalogue.InitializeTiers();
        SetField(wood, "_icon", engine::Ref<engine::Sprite>(woodIcon));
        SetField(wood, "_tier", ResourceTier::One);
        SetField(stone, "_icon", engine::Ref<engine::Sprite>(stoneIcon));
        SetField(stone, "_tier", ResourceTier::Two);
    }
    // The shared tiers would outlive the fixture and keep referring to its badge. Initialising
    // from an empty catalogue replaces them, and the destructor's body runs while the sprites
    // still exist.
    ~ResourceIconTest() override { AllGameWorldResources{}.InitializeTiers(); }

    // The tests compare these sprites by address. They are declared before the catalogue and the
    // resource types that refer to them, and so are destroyed after them.
    engine::Sprite badge, woodIcon, stoneIcon;
    AllGameWorldResources catalogue;
    WorldResourceType wood, stone;
};

TEST_F(ResourceIconTest, TheTierBadgeShowsOnlyForATierWithAnIcon)
{
    engine::GameObject& root = UiObject("Icon");
    auto& icon = UiObject("Image", &root).AddComponent<engine::Image>();
    auto& tier = UiObject("Tier", &root).AddComponent<engine::Image>();
    auto& widget = root.AddComponent<ResourceIconImageTier>();
    SetField(widget, "_icon", engine::Ref<engine::Image>(icon));
    SetField(widget, "_tierIcon", engine::Ref<engine::Image>(tier));

    // Wood is of tier One, so both its own icon and the "Common" badge must appear.
    widget.SetIconData(wood);
    EXPECT_EQ(icon.GetSprite(), &woodIcon);
    EXPECT_EQ(tier.GetSprite(), &badge);
    EXPECT_TRUE(tier.Enabled());

    widget.SetIconData(stone);
    EXPECT_EQ(icon.GetSprite(), &stoneIcon);
    EXPECT_FALSE(tier.Enabled()) << "a tier without an icon leaves its image off";
    // The widget reports the very object it was given and not a copy, so a resource type has to
    // live as long as a widget shows it.
    EXPECT_EQ(widget.ShownResourceType(), &stone);

    // Going back to wood checks that switching the badge off for stone was not final.
    widget.SetIconData(wood);
    EXPECT_TRUE(tier.Enabled()) << "and the next kind with one shows it again";
}

TEST_F(ResourceIconTest, TheTextTierWritesTheTierName)
{
    engine::GameObject& root = UiObject("Icon");
    auto& icon = UiObject("Image", &root).AddComponent<engine::Image>();
    auto& label = UiObject("Tier", &root).AddComponent<engine::Text>();
    auto& widget = root.AddComponent<ResourceIconTextTier>();
    SetField(widget, "_icon", engine::Ref<engine::Image>(icon));
    SetField(widget, "_tierLabel", engine::Ref<engine::Text>(label));

    // Stone's tier has no icon but does have a name, and the name is all this variant needs.
    widget.SetIconData(stone);

    EXPECT_EQ(icon.GetSprite(), &stoneIcon);
    EXPECT_EQ(label.GetText(), "Rare");
}

// --- looped transform animation ---

class LoopedAnimationTest : public WidgetsTest
{
protected:
    // One tween moving x from 0 to 10 in 1 s, linearly.
    LoopedTransformAnimation& Make(bool autoPlay)
    {
        moved = &Scene().CreateGameObject("Moved").GetTransform();
        auto& loop = moved->GetGameObject().AddComponent<LoopedTransformAnimation>();
        Quorvane::Helpers::UberTransformLocalAnimation tween;
        tween.SetTransformTarget(moved);
        // Both ends of the range are 1, so the duration is exactly 1 s and positions can be worked
        // out from the time: 10 units a second.
        tween.SetAnimationTimeRange(engine::Vector2{1.0f, 1.0f});
        tween.SetUpdatePosition(true);
        tween.SetStartLocalPosition(engine::Vector3{0.0f});
        tween.SetTargetLocalPosition(engine::Vector3{10.0f, 0.0f, 0.0f});
        // x follows the curve shared with z; y has a curve of its own.
        tween.SetPositionCurveXZ(engine::AnimationCurve::Linear(0, 0, 1, 1));
        tween.SetPositionCurveY(engine::AnimationCurve::Linear(0, 0, 1, 1));
        // Set before any frame is stepped, so the object's first frame already sees the wanted
        // auto-play.
        SetField(loop, "_autoPlay", autoPlay);
        SetField(loop, "_animations", std::vector<Quorvane::Helpers::UberTransformLocalAnimation>{tween});
        return loop;
    }
    // Needs Make to have run, since that is what sets the pointer.
    float X() const { return moved->LocalPosition().x; }

    engine::Transform* moved = nullptr;
};

TEST_F(LoopedAnimationTest, StopFreezesPlayResumesAndResetRestarts)
{
    LoopedTransformAnimation& loop = Make(false);
    t.StepSeconds(0.5f);
    EXPECT_FALSE(loop.IsPlaying()) << "without auto-play nothing moves until played";
    EXPECT_FLOAT_EQ(X(), 0.0f);

    loop.Play();
    t.StepSeconds(0.4f);
    const float played = X();
    // 0.4 s at 10 units a second is 4. The tolerance of 0.5 stands for 0.05 s, a few frames of
    // rounding in the stepping.
    EXPECT_NEAR(played, 4.0f, 0.5f);

    loop.Stop();
    t.StepSeconds(0.5f);
    // Compared with the position actually reached and not with the ideal 4, so no drift is allowed
    // while stopped.
    EXPECT_FLOAT_EQ(X(), played) << "stopped, it stays where it froze";

    loop.Play();
    t.StepSeconds(0.2f);
    // Resuming adds 0.2 s, about 2 units, and ends near 6. Starting over would end near 2, well
    // outside the tolerance.
    EXPECT_NEAR(X(), played + 2.0f, 0.5f) << "playing again resumes, not restarts";

    loop.ResetAnimation();
    // Read without a step in between: ResetAnimation itself puts the object at its start, and
    // leaves the loop playing.
    EXPECT_FLOAT_EQ(X(), 0.0f) << "reset puts it at its start pose";
    EXPECT_TRUE(loop.IsPlaying());
}

TEST_F(LoopedAnimationTest, AutoPlayLoopsFromTheStartOfTheObject)
{
    LoopedTransformAnimation& loop = Make(true);
    // Nothing here calls Play or Initialize; the object's own start has to do both.
    t.StepSeconds(0.5f);
    EXPECT_TRUE(loop.IsPlaying());
    EXPECT_NEAR(X(), 5.0f, 0.5f);
    t.StepSeconds(0.7f);
    // 0.5 + 0.7 is 1.2 s, which is 0.2 s into the second run, so x is near 2. Without the loop it
    // would rest at 10.
    EXPECT_NEAR(X(), 2.0f, 0.5f) << "it started again when it ended";
    // No frame follows, so a restart caused by this call would show at once as x = 0.
    loop.Initialize();
    EXPECT_NEAR(X(), 2.0f, 0.5f) << "a second initialisation changes nothing";
}

// --- time-left bar ---

TEST_F(WidgetsTest, TheTimeLeftBarMovesItsFillOnlyByVisibleSteps)
{
    engine::GameObject& root = UiObject("Bar");
    auto& fill = UiObject("Fill", &root).AddComponent<engine::Image>();
    engine::GameObject& labelObject = UiObject("Label", &root);
    auto& text = labelObject.AddComponent<engine::Text>();
    // The label has a displayer of its own, apart from the bar's, so each can be shown and hidden
    // separately.
    auto& labelDisplayer = labelObject.AddComponent<Quorvane::Displayer::SimpleDisplayer>();
    auto& label = labelObject.AddComponent<TimeLeftTimerText>();
    SetField(label, "_timerLabel", engine::Ref<engine::Text>(text));
    SetField(label, "_displayer", engine::Ref<Quorvane::Displayer::BaseDisplayer>(labelDisplayer));
    auto& displayer = root.AddComponent<Quorvane::Displayer::SimpleDisplayer>();
    auto& bar = root.AddComponent<TimeLeftProgressBar>();
    SetField(bar, "_timeLeftText", engine::Ref<TimeLeftTimerText>(label));
    SetField(bar, "_progress", engine::Ref<engine::Image>(fill));
    SetField(bar, "_displayer", engine::Ref<Quorvane::Displayer::BaseDisplayer>(displayer));
    // The test initialises only the bar, not the label under it.
    bar.Initialize();

    struct Step
    {
        float passed;
        float fill;
    };
    // Starts the bar at an empty fill, from which the first step is measured.
    bar.SetTime(0.0f, 100.0f);
    // The fill moves once it would differ from the drawn one by 0.005. 0.4 s of 100 is 0.004 and
    // is left out, 0.5 s is drawn. 0.9 s is only 0.004 further and is left out, 1.1 s is 0.006
    // further and is drawn. The distance counts from the last drawn value, not the last one passed
    // in, so slow progress still adds up. 150 s is clamped to a full bar.
    for (const Step& s :
         {Step{0.4f, 0.0f}, Step{0.5f, 0.005f}, Step{0.9f, 0.005f}, Step{1.1f, 0.011f}, Step{150.0f, 1.0f}})
    {
        bar.SetTime(s.passed, 100.0f);
        EXPECT_FLOAT_EQ(fill.FillAmount(), s.fill) << s.passed;
    }
    // 100 - 150 is below zero, and the label holds it at 0.
    EXPECT_EQ(text.GetText(), "0s") << "past the total the label shows no time left";
}

} // namespace QuorvaneTests
