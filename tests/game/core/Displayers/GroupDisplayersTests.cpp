/*
 * Tests displayers that act on several things at once, sprites or child displayers, and the
 * SimpleDisplayer, which switches its content without animating. Both fixtures subscribe their
 * counters in the constructor and leave initialisation to the tests, so a test can count from the
 * first event or let the scene start do the initialising. The sprite cases compare colours before
 * and after fades, and the complex cases count completions to tell those relayed from the main
 * child apart from those the parent raises itself.
 */
#include "engine/render/SpriteRenderer.h"
#include "game/core/Displayers/ComplexDisplayer.h"
#include "game/core/Displayers/ScaleDisplayer.h"
#include "game/core/Displayers/SimpleDisplayer.h"
#include "game/core/Displayers/SpriteDisplayer.h"
#include "tests/game/core/Displayers/DisplayersFixture.h"

#include <algorithm>
#include <vector>

using namespace Quorvane::Displayer;
using engine::Ref;
using QuorvaneTests::DisplayerEvents;
using QuorvaneTests::DisplayersTest;
using QuorvaneTests::SetField;

namespace
{

class SpriteDisplayerTest : public DisplayersTest
{
protected:
    SpriteDisplayerTest()
    {
        engine::GameObject& group = Create("Sprites");
        // Two different starting alphas tell a displayer that scales each sprite's own alpha from
        // one that writes the same value to both.
        for (float alpha : {0.5f, 1.0f})
        {
            auto& sprite = Create("Sprite", &group.GetTransform()).AddComponent<engine::SpriteRenderer>();
            sprite.SetColor({1.0f, 0.2f, 0.2f, alpha});
            // The scene owns the sprites; these pointers only serve the checks.
            sprites.push_back(&sprite);
        }
        displayer = &group.AddComponent<SpriteDisplayer>();
        SetField(*displayer, "_allSprites",
                 std::vector<Ref<engine::SpriteRenderer>>{Ref<engine::SpriteRenderer>(*sprites[0]),
                                                          Ref<engine::SpriteRenderer>(*sprites[1])});
        events.Listen(*displayer);
    }

    std::vector<engine::SpriteRenderer*> sprites;
    SpriteDisplayer* displayer = nullptr;
    DisplayerEvents events;
};

TEST_F(SpriteDisplayerTest, SpritesShowUpToTheAlphaTheyStartedWith)
{
    displayer->Initialize();
    displayer->Hide();
    ASSERT_TRUE(StepUntil([&] { return events.hideCompleted == 1; }));
    // Hiding loses the sprites' visible alpha, so the values expected after the show must have
    // been remembered by the displayer.
    EXPECT_FLOAT_EQ(sprites[0]->GetColor().a, 0.0f);
    EXPECT_FLOAT_EQ(sprites[1]->GetColor().a, 0.0f);
    EXPECT_FALSE(displayer->GetGameObject().ActiveSelf()) << "a sprite displayer always switches itself off";

    // At this curve's peak of 1.5 an unlimited factor would give the first sprite an alpha of 0.5
    // * 1.5 = 0.75.
    SetField(*displayer, "_showCurve", OvershootingCurve());
    displayer->Show();
    EXPECT_TRUE(displayer->GetGameObject().ActiveSelf());
    float highest = 0.0f;
    ASSERT_TRUE(StepUntil(
        [&]
        {
            // Runs before every step and after the last one, so a peak in the middle of the show
            // is not missed.
            highest = std::max(highest, sprites[0]->GetColor().a);
            return events.showCompleted == 1;
        }));
    EXPECT_FLOAT_EQ(highest, 0.5f) << "the factor stays within 0..1 even on an overshooting curve";
    EXPECT_FLOAT_EQ(sprites[0]->GetColor().a, 0.5f);
    EXPECT_FLOAT_EQ(sprites[1]->GetColor().a, 1.0f);
    EXPECT_FLOAT_EQ(sprites[0]->GetColor().r, 1.0f) << "only the alpha changes";
}

TEST_F(SpriteDisplayerTest, HideImmediateFadesEverySpriteOutAndSwitchesOff)
{
    displayer->Initialize();
    displayer->HideImmediate();
    EXPECT_FLOAT_EQ(sprites[0]->GetColor().a, 0.0f);
    EXPECT_FLOAT_EQ(sprites[1]->GetColor().a, 0.0f);
    EXPECT_FALSE(displayer->GetGameObject().ActiveSelf());
    EXPECT_TRUE(displayer->IsHidden());
    displayer->ShowImmediate();
    // Back to its starting 0.5 and not to 1, although the alpha was 0 just before.
    EXPECT_FLOAT_EQ(sprites[0]->GetColor().a, 0.5f);
    EXPECT_TRUE(displayer->GetGameObject().ActiveSelf());
}

class ComplexDisplayerTest : public DisplayersTest
{
protected:
    ComplexDisplayerTest()
    {
        for (int i = 0; i < 2; ++i)
        {
            engine::GameObject& part = Create("Part");
            // The child displayer sits on an object of its own, apart from the part it scales, so
            // switching the part off leaves the displayer's object on.
            auto& child = Create("PartDisplayer").AddComponent<ScaleDisplayer>();
            child.SetTarget(&part.GetTransform());
            // The main child finishes at 0.2 s and the other at 0.4 s, which leaves a span where
            // one is done and the other is not.
            child.SetShowTime(i == 0 ? 0.2f : 0.4f);
            parts.push_back(&part);
            children.push_back(&child);
        }
        complex = &Create("Window").AddComponent<ComplexDisplayer>();
        SetField(*complex, "_mainDisplayer", Ref<BaseDisplayer>(*children[0]));
        // The main displayer is listed here as well: _mainDisplayer decides whose completion
        // counts, while this list holds the displayers to run.
        SetField(*complex, "_displayers",
                 std::vector<Ref<BaseDisplayer>>{Ref<BaseDisplayer>(*children[0]), Ref<BaseDisplayer>(*children[1])});
        events.Listen(*complex);
    }

    std::vector<engine::GameObject*> parts;
    std::vector<ScaleDisplayer*> children;
    ComplexDisplayer* complex = nullptr;
    DisplayerEvents events;
};

TEST_F(ComplexDisplayerTest, ShowImmediateCompletesTwiceThroughItsMainChildAndItself)
{
    t.Step(); // initialises itself when the scene starts
    complex->ShowImmediate();
    EXPECT_EQ(events.showStarted, 1);
    // One completion is relayed from the main child, whose immediate show ends within the call,
    // and one is raised by the complex displayer itself. Listeners must cope with hearing it
    // twice.
    EXPECT_EQ(events.showCompleted, 2);
    EXPECT_FALSE(complex->IsHidden());
    EXPECT_TRUE(parts[0]->ActiveSelf());
    EXPECT_TRUE(parts[1]->ActiveSelf());
}

TEST_F(ComplexDisplayerTest, AnAnimatedHideAndShowCompleteWhenTheMainChildDoes)
{
    complex->Initialize();
    complex->Initialize(); // once only: a second call subscribes nothing twice
    complex->HideImmediate();
    EXPECT_TRUE(complex->IsHidden());
    // Again one relayed and one of its own. Had the second Initialize subscribed to the main child
    // again, this would be 3.
    EXPECT_EQ(events.hideCompleted, 2);

    complex->Show();
    EXPECT_EQ(events.showStarted, 1);
    // The animated path completes once, through the main child alone.
    ASSERT_TRUE(StepUntil([&] { return events.showCompleted == 1; }));
    EXPECT_FALSE(complex->IsHidden());
    EXPECT_EQ(parts[0]->GetTransform().LocalScale(), engine::Vector3(1.0f));
    // About 0.2 s have passed, half of this child's 0.4 s.
    EXPECT_LT(parts[1]->GetTransform().LocalScale().x, 1.0f) << "the slower child is still growing";
    // Long enough for the slower child to finish too; its completion must not be passed on as
    // another one.
    t.StepSeconds(0.5);
    EXPECT_EQ(events.showCompleted, 1);

    complex->Hide();
    // Two completions came from HideImmediate, so the animated hide adds the third.
    ASSERT_TRUE(StepUntil([&] { return events.hideCompleted == 3; }));
    EXPECT_TRUE(complex->IsHidden());
    EXPECT_FALSE(parts[0]->ActiveSelf());
}

TEST_F(DisplayersTest, AComplexDisplayerWithoutAMainDisplayerNeverCompletesAnAnimatedShow)
{
    engine::GameObject& part = Create("Part");
    auto& child = Create("PartDisplayer").AddComponent<ScaleDisplayer>();
    child.SetTarget(&part.GetTransform());
    auto& complex = Create("Window").AddComponent<ComplexDisplayer>();
    // _mainDisplayer stays unset, so there is no child whose completion could be relayed.
    SetField(complex, "_displayers", std::vector<Ref<BaseDisplayer>>{Ref<BaseDisplayer>(child)});
    complex.Initialize();
    DisplayerEvents events;
    events.Listen(complex);
    complex.Show();
    // Twice the half second a ScaleDisplayer takes by default, so the child has surely finished.
    t.StepSeconds(1.0);
    EXPECT_EQ(events.showCompleted, 0);
    // The child did its work; it is just the completion of the parent that stays out.
    EXPECT_EQ(part.GetTransform().LocalScale(), engine::Vector3(1.0f));
}

TEST_F(DisplayersTest, ASimpleDisplayerSwitchesItsContentAndCompletesAtOnce)
{
    engine::GameObject& content = Create("Content");
    auto& rect = content.AddComponent<engine::RectTransform>();
    auto& displayer = Create("Displayer").AddComponent<SimpleDisplayer>();
    SetField(displayer, "_content", Ref<engine::RectTransform>(rect));
    SetField(displayer, "_hideOnInitialize", true);
    DisplayerEvents events;
    // Subscribed before Initialize so that the hide done on initialisation is counted.
    events.Listen(displayer);
    displayer.Initialize();
    EXPECT_FALSE(content.ActiveSelf());
    EXPECT_EQ(events.hideCompleted, 1);

    displayer.Show();
    EXPECT_TRUE(content.ActiveSelf());
    EXPECT_EQ(events.showStarted, 1);
    EXPECT_EQ(events.showCompleted, 1);
    EXPECT_FALSE(displayer.IsHidden());
    displayer.Hide();
    EXPECT_FALSE(content.ActiveSelf());
    // One from initialisation and one from this Hide, each raised within its call and without a
    // frame being stepped.
    EXPECT_EQ(events.hideCompleted, 2);
    EXPECT_TRUE(displayer.IsHidden());
}

} // namespace
