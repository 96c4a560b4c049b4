// The tutorial canvas from its prefab: hands from its pool placed at a screen position or over a world point,
// moved in place when handed back, reused after a release, with an idle that loops while the hand is out.

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/serialize/AssetDatabase.h"
#include "engine/serialize/Instantiate.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Animations/GenericAnimation.h"
#include "game/core/Displayers/BaseDisplayer.h"
#include "game/ui/Tutorial/Contracts/TutorialCanvas.h"
#include "game/ui/Tutorial/Contracts/TutorialHandUI.h"
#include "tests/content/ContentFixture.h"
#include "tests/game/core/support/EngineCameraProvider.h"
#include "tests/game/core/support/Fields.h"

#include <gtest/gtest.h>
#include <string_view>

namespace QuorvaneTests
{

using Quorvane::UI::Tutorial::TutorialCanvas;
using Quorvane::UI::Tutorial::TutorialHandUI;

// Reads one designer field by its name.
template <class TValue, class TObject> TValue GetField(TObject& object, std::string_view name)
{
    // Reflect offers every designer field in turn, and the visitor copies out the one whose name
    // matches. The copy goes through an untyped pointer, so TValue has to be exactly the field's
    // declared type. When no name matches, the value-initialised TValue comes back, for example a
    // null reference.
    struct Getter final : engine::FieldVisitor
    {
        std::string_view name;
        TValue value{};
        void Visit(std::string_view fieldName, const engine::FieldType& type, void* field) override
        {
            if (fieldName == name)
                type.copy(&value, field);
        }
    } getter;
    getter.name = name;
    object.Reflect(getter);
    return getter.value;
}

// Puts a tutorial canvas, instantiated from its prefab under a plain UI canvas, into an otherwise
// empty scene, beside an orthographic camera that turns world points into screen points. The tests
// then only ask for hands and step the engine.
class TutorialCanvasTest : public ContentFixture
{
protected:
    TutorialCanvasTest()
    {
        t->Scenes().RegisterScene("Test", [](engine::Scene&) {});
        t.LoadScene("Test");
        engine::Scene& scene = *t->Scenes().ActiveScene();
        engine::GameObject& rigObject = scene.CreateGameObject("Rig");
        rig = &rigObject.AddComponent<EngineCameraProvider>();
        auto& camera = rigObject.AddComponent<engine::Camera>();
        camera.SetOrthographic(true);
        camera.SetOrthographicSize(5.0f);
        // Ten units back along z, so a point at z = 0 lies at depth 10; the world-space test
        // relies on that number.
        rigObject.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
        rig->camera = engine::Ref<engine::Camera>(camera);

        engine::GameObject& root = scene.CreateGameObject("MainCanvas");
        root.AddComponent<engine::RectTransform>();
        root.AddComponent<engine::Canvas>();
        engine::GameObject& copy = engine::Instantiate(engine::AssetDatabase::Current().LoadPrefab("UI/TutorialCanvas"),
                                                       &root.GetTransform(), false);
        canvas = copy.GetComponent<TutorialCanvas>();
        // The camera provider is handed over before Initialize, and the rig already has its camera
        // by then.
        canvas->Construct(*rig);
        canvas->Initialize();
        // Laid out once, as every canvas is long before a tutorial asks for a hand.
        t.Step();
    }

    // Counts a hand as shown only if its object is active through all its parents and its
    // displayer is not hidden. Both matter: a released hand is inactive as well as hidden, while a
    // hand that is merely hidden stays among the active ones.
    static bool Shown(TutorialHandUI& hand)
    {
        auto* displayer = GetField<engine::Ref<Quorvane::Displayer::BaseDisplayer>>(hand, "_displayer").Get();
        return hand.GetGameObject().ActiveInHierarchy() && !displayer->IsHidden();
    }

    // Both pointers refer to components on scene objects; the fixture does not own them.
    EngineCameraProvider* rig = nullptr;
    TutorialCanvas* canvas = nullptr;
};

TEST_F(TutorialCanvasTest, AHandFromThePoolIsPlacedScaledAndShown)
{
    // A null last argument asks for a hand from the pool; passing a hand moves that one instead.
    TutorialHandUI& hand = canvas->ShowHandInPixelSpace({300.0f, 200.0f, 0.0f}, {2.0f, 2.0f, 2.0f}, nullptr);
    // Position and scale are read after half a second of frames, so they must hold while the
    // hand's own animations run.
    t.StepSeconds(0.5);
    EXPECT_EQ(hand.GetTransform().Position(), (engine::Vector3{300.0f, 200.0f, 0.0f}));
    EXPECT_EQ(hand.GetTransform().LocalScale(), (engine::Vector3{2.0f, 2.0f, 2.0f}));
    EXPECT_TRUE(Shown(hand));
    ASSERT_EQ(canvas->ActiveHands().size(), 1u);
    EXPECT_EQ(canvas->ActiveHands()[0].Get(), &hand);
    // The template is only the model for the pool's hands and must not be handed out itself.
    EXPECT_NE(&hand, GetField<engine::Ref<TutorialHandUI>>(*canvas, "_pointingHandTemplate").Get());
}

TEST_F(TutorialCanvasTest, FollowingAWorldPointEveryFrameMovesTheSameHandWithoutShowingItAgain)
{
    TutorialHandUI& hand = canvas->ShowHandInWorldSpace({0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f}, nullptr);
    t.StepSeconds(0.5);
    // Subscribed only after the first showing, so the count covers nothing but the frames that
    // follow.
    int showsStarted = 0;
    auto* displayer = GetField<engine::Ref<Quorvane::Displayer::BaseDisplayer>>(hand, "_displayer").Get();
    displayer->ShowStarted.Subscribe([&] { ++showsStarted; });
    for (int frame = 1; frame <= 5; ++frame)
    {
        // The point moves one unit along x each frame, so a hand left at its previous place would
        // fail the comparison.
        const engine::Vector3 world{static_cast<float>(frame), 1.0f, 0.0f};
        TutorialHandUI& again = canvas->ShowHandInWorldSpace(world, {1.0f, 1.0f, 1.0f}, &hand);
        EXPECT_EQ(&again, &hand);
        t.Step();
        // The expected place comes straight from the camera, after the step, and is compared with
        // a small tolerance because both sides are float results.
        const engine::Vector3 expected = rig->camera->WorldToScreenPoint(world);
        EXPECT_NEAR(hand.GetTransform().Position().x, expected.x, 1e-3f);
        EXPECT_NEAR(hand.GetTransform().Position().y, expected.y, 1e-3f);
        EXPECT_NEAR(hand.GetTransform().Position().z, 10.0f, 1e-3f) << "the depth in front of the camera";
    }
    EXPECT_EQ(showsStarted, 0);
    EXPECT_EQ(canvas->ActiveHands().size(), 1u);
}

TEST_F(TutorialCanvasTest, AReleasedHandIsHiddenAtOnceAndReusedByTheNextRequest)
{
    TutorialHandUI& first = canvas->ShowHandInPixelSpace({100.0f, 100.0f, 0.0f}, {1.0f, 1.0f, 1.0f}, nullptr);
    // The first hand is still out, so a second request with null has to bring a different one.
    TutorialHandUI& second = canvas->ShowHandInPixelSpace({200.0f, 100.0f, 0.0f}, {1.0f, 1.0f, 1.0f}, nullptr);
    EXPECT_NE(&first, &second);
    t.StepSeconds(0.5);
    first.Release();
    // No step comes between the release and these checks: the object is off, the displayer hidden
    // and the list shortened by the time Release returns.
    EXPECT_FALSE(first.GetGameObject().ActiveSelf());
    EXPECT_TRUE(GetField<engine::Ref<Quorvane::Displayer::BaseDisplayer>>(first, "_displayer")->IsHidden());
    ASSERT_EQ(canvas->ActiveHands().size(), 1u);
    EXPECT_EQ(canvas->ActiveHands()[0].Get(), &second);

    TutorialHandUI& third = canvas->ShowHandInPixelSpace({50.0f, 60.0f, 0.0f}, {1.0f, 1.0f, 1.0f}, nullptr);
    t.StepSeconds(0.5);
    // The same object returns from the pool, and it must be visible again although its release had
    // hidden it.
    EXPECT_EQ(&third, &first);
    EXPECT_TRUE(Shown(third));
    EXPECT_EQ(canvas->ActiveHands().size(), 2u);
}

TEST_F(TutorialCanvasTest, AHiddenHandStaysOutUntilReleasedAndShowsAgain)
{
    TutorialHandUI& hand = canvas->ShowHandInPixelSpace({100.0f, 100.0f, 0.0f}, {1.0f, 1.0f, 1.0f}, nullptr);
    t.StepSeconds(0.5);
    hand.Hide();
    t.StepSeconds(1.0);
    EXPECT_FALSE(Shown(hand));
    // Hiding does not give the hand back to the pool; it still counts as active and can be shown
    // again directly, without the canvas.
    EXPECT_EQ(canvas->ActiveHands().size(), 1u);
    hand.Show({120.0f, 90.0f, 0.0f}, {1.0f, 1.0f, 1.0f});
    t.StepSeconds(0.5);
    EXPECT_TRUE(Shown(hand));
}

TEST_F(TutorialCanvasTest, TheIdleLoopsForAsLongAsTheHandIsOut)
{
    TutorialHandUI& hand = canvas->ShowHandInPixelSpace({100.0f, 100.0f, 0.0f}, {1.0f, 1.0f, 1.0f}, nullptr);
    auto* idle = GetField<engine::Ref<Quorvane::GenericAnimations::GenericAnimation>>(hand, "_idleAnimation").Get();
    ASSERT_NE(idle, nullptr);
    int ends = 0;
    idle->AnimationEnded.Subscribe([&](Quorvane::GenericAnimations::GenericAnimation&) { ++ends; });
    // 4.1 s holds five whole runs of 0.8 s (4.0 s). Asking for four leaves room for frames lost
    // between one end and the next start, while an idle that played once would stop at one.
    t.StepSeconds(4.1);
    EXPECT_GE(ends, 4) << "an 0.8 s idle replayed after each end";
}

} // namespace QuorvaneTests
