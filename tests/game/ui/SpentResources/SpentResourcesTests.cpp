// The flying resource icons: which moves between the world and the inventory start one, how a flight moves and
// lands, how flights toward the world follow their targets until they land or their target goes, and that
// steady frames of flying icons allocate nothing.

#include "engine/core/ConfigurationError.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/testing/AllocationCounter.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/characters/Characters/LevelCharacters.h"
#include "game/economy/MetaStorages/Contracts/MetaResourcesSpendPoint.h"
#include "game/economy/WorldResources/Contracts/WorldResource.h"
#include "game/ui/Canvases/Contracts/SpentResourcesCanvas.h"
#include "game/ui/SpentResources/SpentResourceDisplay.h"
#include "tests/game/core/support/EngineCameraProvider.h"
#include "tests/game/ui/StoredResources/CountersFixture.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <vector>

namespace QuorvaneTests
{

using Quorvane::Characters::Character;
using Quorvane::Characters::LevelCharacters;
using Quorvane::MetaStorages::MetaResourcesSpendPoint;
using Quorvane::UI::SpentResources::SpentResourceDisplay;
using Quorvane::UI::SpentResources::SpentResourcesCanvas;
using Quorvane::WorldResources::WorldResource;

// The column with Wood shown, a camera at the origin looking along +z, one character with a spend point and the
// spent-resources layer over the whole canvas, constructed and initialised.
class SpentResourcesTest : public CountersFixture
{
protected:
    // Distance ahead of the camera at which AtViewport places its points. It has to stay above 0,
    // since a point at or behind the camera has no usable place on screen.
    static constexpr float DEPTH = 10.0f;

    // The order matters. The column is given a Wood count and initialised before the layer is
    // constructed over it, and the character already holds its spend point and is in the list when
    // the layer initialises, so events raised on the point reach the layer in the tests.
    SpentResourcesTest()
    {
        engine::GameObject& cameraObject = Scene().CreateGameObject("MainCamera");
        cameraProvider = &cameraObject.AddComponent<EngineCameraProvider>();
        cameraProvider->camera.Reset(&cameraObject.AddComponent<engine::Camera>());

        engine::GameObject& hero = Scene().CreateGameObject("Hero");
        character = &hero.AddComponent<Character>();
        point = &Scene().CreateGameObject("SpendPoint", &hero.GetTransform()).AddComponent<MetaResourcesSpendPoint>();
        // SetField fills fields that a scene file would otherwise supply, so the fixture needs no
        // authored scene. A renamed field has to be renamed in these strings too.
        SetField(*character, "_metaResourcesSpendPoint", engine::Ref<MetaResourcesSpendPoint>(*point));
        characters = &Scene().CreateGameObject("Characters").AddComponent<LevelCharacters>();
        SetField(*characters, "_allCharacters",
                 std::vector<engine::Ref<Character>>{engine::Ref<Character>(*character)});

        engine::GameObject& layer = UiObject("SpentResources", *canvasObject);
        auto& layerRect = *layer.GetComponent<engine::RectTransform>();
        // Anchors from 0 to 1 with a size delta of 0 stretch the layer to exactly its parent's
        // rectangle. That lets the tests compare icon positions with fractions of the canvas size.
        layerRect.SetAnchorMin(engine::Vector2{0.0f});
        layerRect.SetAnchorMax(engine::Vector2{1.0f});
        layerRect.SetSizeDelta(engine::Vector2{0.0f});
        spent = &layer.AddComponent<SpentResourcesCanvas>();
        // The template hangs under the canvas and not under the layer, so Flying, which walks the
        // layer's children, does not meet it.
        engine::GameObject& iconTemplate = UiObject("IconTemplate", *canvasObject);
        iconTemplate.GetComponent<engine::RectTransform>()->SetSizeDelta(engine::Vector2{48.0f});
        displayTemplate = &iconTemplate.AddComponent<SpentResourceDisplay>();
        SetField(*displayTemplate, "_rectTransform",
                 engine::Ref<engine::RectTransform>(*iconTemplate.GetComponent<engine::RectTransform>()));
        iconTemplate.SetActive(false);
        SetField(*spent, "_displayTemplate", engine::Ref<SpentResourceDisplay>(*displayTemplate));

        // The count is written without raising the change event, because the column is not
        // initialised yet and reads it in Initialize. Stone, Bread and Gold get no count, and the
        // test of a kind without a shown counter relies on that.
        storage->counts[&wood] = 3;
        column->Initialize();
        t.Step(1);
        spent->Construct(*characters, *cameraProvider, *canvas, *column);
        spent->Initialize();
    }
    // The time scale is set through a static call and so is not tied to this fixture. Restoring it
    // here keeps a test that ends early with time stopped from freezing the tests that run after
    // it.
    ~SpentResourcesTest() override { engine::Time::SetTimeScale(1.0f); }

    // Viewport coordinates run from 0 to 1 across the screen, with 0.5 in the middle. Values
    // outside that range give points beyond the edge, which the margin cases use. The result
    // depends on where the camera points at the time of the call, so a test that turns the camera
    // takes its points first.
    engine::Vector3 AtViewport(float x, float y) const
    {
        return cameraProvider->camera->ViewportToWorldPoint(engine::Vector3{x, y, DEPTH});
    }

    // Collects the layer's direct children that carry a display and are switched on themselves. An
    // icon that has landed stays in the layer switched off, ready for reuse, so counting children
    // alone would give too many. The returned vector allocates, which matters to the allocation
    // test.
    std::vector<SpentResourceDisplay*> Flying() const
    {
        std::vector<SpentResourceDisplay*> flying;
        const engine::Transform& layer = spent->GetTransform();
        for (int i = 0; i < layer.ChildCount(); ++i)
            if (auto* icon = layer.GetChild(i)->GetGameObject().GetComponent<SpentResourceDisplay>();
                icon && icon->GetGameObject().ActiveSelf())
                flying.push_back(icon);
        return flying;
    }

    // Throws instead of using a fatal assertion, because those can be used only in functions that
    // return void. The exception fails the test before a missing icon could be dereferenced.
    SpentResourceDisplay& OnlyFlying() const
    {
        const std::vector<SpentResourceDisplay*> flying = Flying();
        if (flying.size() != 1)
            throw std::logic_error("expected one flying icon, there are " + std::to_string(flying.size()));
        return *flying.front();
    }

    // The scene owns the item, and the reference is good for as long as the scene keeps the
    // object. The position is set before the component is added.
    WorldResource& MakeItem(const engine::Vector3& position)
    {
        engine::GameObject& object = Scene().CreateGameObject("Item");
        object.GetTransform().SetPosition(position);
        return object.AddComponent<WorldResource>();
    }

    EngineCameraProvider* cameraProvider = nullptr;
    Character* character = nullptr;
    MetaResourcesSpendPoint* point = nullptr;
    LevelCharacters* characters = nullptr;
    SpentResourcesCanvas* spent = nullptr;
    SpentResourceDisplay* displayTemplate = nullptr;
};

struct MarginCase
{
    // Used as the x of the spend point, as the y of the fixed target and as both coordinates of
    // the item, so one number tries the margin horizontally, vertically and at a corner.
    float viewportX;
    bool flies;
};

class SpentResourcesMarginTest : public SpentResourcesTest, public ::testing::WithParamInterface<MarginCase>
{
};

// Raises the three events that can start an icon, with the world end of each flight at the tested
// place. Within the margin this gives three icons but just two tracked targets: one fixed point
// from RequestedIconMove and one item from RemovedResource. The pick-up heads for a counter on the
// canvas, so it has nothing in the world to follow.
TEST_P(SpentResourcesMarginTest, OnlyPositionsWithinTheMarginAroundTheScreenStartAnIcon)
{
    const MarginCase& c = GetParam();
    point->GetTransform().SetPosition(AtViewport(c.viewportX, 0.5f));
    point->ResourceStartedPickingUp.Raise(*point, wood);
    point->RequestedIconMove.Raise(*point, wood, AtViewport(0.5f, c.viewportX));
    WorldResource& item = MakeItem(AtViewport(c.viewportX, c.viewportX));
    point->RemovedResource.Raise(*point, wood, item);

    EXPECT_EQ(Flying().size(), c.flies ? 3u : 0u);
    EXPECT_EQ(spent->TrackedPointResourcesCount(), c.flies ? 1 : 0);
    EXPECT_EQ(spent->TrackedWorldResourcesCount(), c.flies ? 1 : 0);
}

// The values close in on the margin from both sides: 0.04 beyond either edge still flies, while
// 0.06 beyond the lower edge does not. On the upper side the nearest refused value is 1.2, so the
// limit there is held less tightly.
INSTANTIATE_TEST_SUITE_P(Cases, SpentResourcesMarginTest,
                         ::testing::Values(MarginCase{1.2f, false}, MarginCase{1.04f, true}, MarginCase{0.5f, true},
                                           MarginCase{-0.04f, true}, MarginCase{-0.06f, false}));

TEST_F(SpentResourcesTest, APickUpFliesFromTheWorldToItsCounterAndLandsThereInItsTime)
{
    point->GetTransform().SetPosition(AtViewport(0.25f, 0.75f));
    point->ResourceStartedPickingUp.Raise(*point, wood);
    SpentResourceDisplay& icon = OnlyFlying();
    const engine::Rect rect = canvasRect->GetRect();
    // Canvas positions are measured from the centre, so viewport 0.25 becomes (0.25 - 0.5) x width
    // = -0.25 x width, and 0.75 becomes +0.25 x height.
    EXPECT_NEAR(icon.StartPosition().x, -0.25f * rect.width, 0.5f);
    EXPECT_NEAR(icon.StartPosition().y, 0.25f * rect.height, 0.5f);
    EXPECT_EQ(icon.TargetPosition(), spent->CounterPositionOnCanvas(wood));
    EXPECT_EQ(spent->TrackedWorldResourcesCount() + spent->TrackedPointResourcesCount(), 0) << "not followed";
    EXPECT_FLOAT_EQ(icon.AnimationTime(), SpentResourceDisplay::DEFAULT_ANIMATION_TIME);

    // The two steps bracket the flight time: after 0.55 s the icon is still up, and after 0.55 +
    // 0.1 = 0.65 s it has gone.
    t.StepSeconds(0.55f);
    EXPECT_EQ(Flying().size(), 1u);
    t.StepSeconds(0.1f);
    EXPECT_TRUE(Flying().empty()) << "back in the pool after 0.6 s";

    point->ResourceStartedPickingUp.Raise(*point, wood);
    // Comparing addresses shows that the second flight reuses the same object and that no second
    // icon was made.
    EXPECT_EQ(&OnlyFlying(), &icon) << "the pool hands the free icon out again";
}

// The height of the arc comes from the start and the first target: (200 - 0) / 2 = 100. Moving the
// target to 600 would give 300 if it were worked out again, so an unchanged 100 shows that
// following a target does not make the arc jump in mid-flight.
TEST_F(SpentResourcesTest, TheArcIsFixedAtTheStartWhileTheTargetMoves)
{
    SpentResourceDisplay* icon =
        spent->PlaySpentAnimation(engine::Vector2{0.0f, 0.0f}, engine::Vector2{100.0f, 200.0f}, wood);
    ASSERT_NE(icon, nullptr);
    EXPECT_FLOAT_EQ(icon->MaxAddToY(), 100.0f) << "half the vertical distance";
    EXPECT_EQ(icon->AnchoredPosition(), engine::Vector2(0.0f, 0.0f));
    icon->SetTargetPosition(engine::Vector2{100.0f, 600.0f});
    // Half of the 0.6 s flight, so the icon is well on its way and has not yet gone back to the
    // pool.
    t.StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(icon->MaxAddToY(), 100.0f);
    EXPECT_GT(icon->AnchoredPosition().y, 0.0f);
}

// Stone has no count in this fixture and so no counter. The column then answers with its own
// position, from which the expected value takes x and y and drops z, and the icon's target is that
// place on the canvas.
TEST_F(SpentResourcesTest, AFlightToAKindWithoutAShownCounterEndsAtTheColumn)
{
    const engine::Vector3 columnPosition = layout->GetTransform().Position();
    point->GetTransform().SetPosition(AtViewport(0.5f, 0.5f));
    point->ResourceStartedPickingUp.Raise(*point, stone);
    EXPECT_EQ(OnlyFlying().TargetPosition(), spent->CounterPositionOnCanvas(stone));
    EXPECT_EQ(column->GetResourceIconPositionInPixelSpace(stone), engine::Vector2(columnPosition.x, columnPosition.y));
}

TEST_F(SpentResourcesTest, AFlightToAnItemFollowsItUntilItIsReleasedThenLandsWhereItWas)
{
    WorldResource& item = MakeItem(AtViewport(0.5f, 0.5f));
    point->RemovedResource.Raise(*point, wood, item);
    SpentResourceDisplay& icon = OnlyFlying();
    EXPECT_EQ(spent->TrackedWorldResourcesCount(), 1);

    item.GetTransform().SetPosition(AtViewport(0.75f, 0.5f));
    // The target is brought up to date during a frame and not when the item moves, so a step is
    // needed before comparing.
    t.Step(1);
    const engine::Vector2 followed = spent->WorldToCanvas(AtViewport(0.75f, 0.5f));
    EXPECT_NEAR(icon.TargetPosition().x, followed.x, 0.01f);

    // Release ends the tracking at once, with no frame in between. The item is then moved far away
    // to show that its later positions no longer reach the icon.
    item.Release();
    EXPECT_EQ(spent->TrackedWorldResourcesCount(), 0);
    item.GetTransform().SetPosition(AtViewport(0.1f, 0.1f));
    t.Step(1);
    EXPECT_NEAR(icon.TargetPosition().x, followed.x, 0.01f) << "it keeps the target it last had";
    // Together with the frames before it this is longer than the 0.6 s flight, so the icon must
    // have landed although its target was lost.
    t.StepSeconds(0.7f);
    EXPECT_TRUE(Flying().empty());
}

// Here the target is a bare transform with no release event, so the layer has to notice by itself
// that it has gone. The icon belongs to the layer and outlives the target, which is why it can
// still be read after the destruction.
TEST_F(SpentResourcesTest, AFlightToATransformDestroyedMidFlightLandsAtItsLastTarget)
{
    engine::GameObject& mouth = Scene().CreateGameObject("Mouth");
    mouth.GetTransform().SetPosition(AtViewport(0.5f, 0.8f));
    spent->PlaySpentAnimationFromCanvasToWorld(wood, mouth.GetTransform());
    SpentResourceDisplay& icon = OnlyFlying();
    EXPECT_EQ(spent->TrackedWorldResourcesCount(), 1);
    EXPECT_EQ(spent->IconsFlownToWorldCount(), 1);
    // One frame runs first so that the saved target is the one the layer itself last worked out.
    t.Step(1);
    const engine::Vector2 last = icon.TargetPosition();

    engine::Object::Destroy(mouth);
    t.Step(2);

    EXPECT_EQ(spent->TrackedWorldResourcesCount(), 0);
    EXPECT_EQ(icon.TargetPosition(), last);
    t.StepSeconds(0.7f);
    EXPECT_TRUE(Flying().empty()) << "the icon still lands and goes back to its pool";
}

TEST_F(SpentResourcesTest, AFlightToAFixedPointFollowsItsProjectionAsTheCameraTurns)
{
    // Taken before the camera turns. The world point stays put and its place on screen changes, so
    // a target fixed in canvas space would fail here.
    const engine::Vector3 target = AtViewport(0.5f, 0.5f);
    point->RequestedIconMove.Raise(*point, wood, target);
    SpentResourceDisplay& icon = OnlyFlying();
    // The provider sits on the camera's own object, so turning its transform turns the camera. A
    // turn of 10 degrees to the right moves a point from the middle of the screen, canvas x = 0,
    // to the left, hence a negative x.
    cameraProvider->GetTransform().SetRotation(engine::Quat::Euler(engine::Vector3{0.0f, 10.0f, 0.0f}));
    t.Step(1);
    EXPECT_NEAR(icon.TargetPosition().x, spent->WorldToCanvas(target).x, 0.01f);
    EXPECT_LT(icon.TargetPosition().x, -1.0f) << "the point moved left on screen";
    t.StepSeconds(0.7f);
    // Landing has to drop the entry as well, or the list of followed points would grow with every
    // such flight.
    EXPECT_EQ(spent->TrackedPointResourcesCount(), 0);
}

TEST_F(SpentResourcesTest, WithTimeStoppedIconsStayAndResumeWithTime)
{
    SpentResourceDisplay* icon =
        spent->PlaySpentAnimation(engine::Vector2{-200.0f, 0.0f}, engine::Vector2{200.0f, 0.0f}, wood);
    t.StepSeconds(0.2f);
    const engine::Vector2 frozen = icon->AnchoredPosition();
    engine::Time::SetTimeScale(0.0f);
    // A full second is longer than the whole flight, so an icon driven by unscaled time would have
    // landed by now.
    t.StepSeconds(1.0f);
    EXPECT_EQ(icon->AnchoredPosition(), frozen);
    EXPECT_EQ(Flying().size(), 1u);
    engine::Time::SetTimeScale(1.0f);
    t.StepSeconds(0.1f);
    EXPECT_GT(icon->AnchoredPosition().x, frozen.x);
    // Scaled time adds up to 0.2 + 0.1 + 0.4 = 0.7 s, past the 0.6 s flight. The stopped second
    // does not count.
    t.StepSeconds(0.4f);
    EXPECT_TRUE(Flying().empty());
}

// Even numbers fly to items and odd ones to fixed points, ten of each, so both ways of following
// are exercised. The x values run from 0 to 0.95, which keeps every target on screen and therefore
// starting an icon.
TEST_F(SpentResourcesTest, SteadyFramesWithTwentyIconsFlyingAllocateNothing)
{
    std::vector<WorldResource*> items;
    for (int i = 0; i < 20; ++i)
    {
        const float x = 0.05f * static_cast<float>(i);
        if (i % 2 == 0)
        {
            items.push_back(&MakeItem(AtViewport(x, 0.5f)));
            point->RemovedResource.Raise(*point, wood, *items.back());
        }
        else
            point->RequestedIconMove.Raise(*point, wood, AtViewport(x, 0.3f));
    }
    ASSERT_EQ(Flying().size(), 20u);
    // These frames come before counting begins, so that one-time allocations at the start of the
    // flights are left out. They and the ten measured frames must together stay shorter than a
    // flight, or icons would land during the measurement.
    t.Step(2);
    engine::testing::AllocationCounter counter;
    for (int frame = 0; frame < 10; ++frame)
    {
        // Moving the items each frame makes the layer work out new targets instead of finding them
        // unchanged.
        for (WorldResource* item : items)
            item->GetTransform().SetPosition(item->GetTransform().Position() + engine::Vector3{0.01f, 0.0f, 0.0f});
        t.Step(1);
    }
    // The count is read before Flying is called, because Flying fills a vector and would add
    // allocations of its own.
    EXPECT_EQ(counter.Count(), 0u);
    EXPECT_EQ(Flying().size(), 20u);
}

// Initialize is called on the template directly, so the check is tried without starting a flight.
// The mistake is both logged with the object's name and thrown.
TEST_F(SpentResourcesTest, AnIconWithoutAFlightTimeIsAConfigurationError)
{
    SetField(*displayTemplate, "_animationTime", 0.0f);
    EXPECT_THROW(displayTemplate->Initialize(), std::logic_error);
    EXPECT_TRUE(t.HasLogContaining(engine::LogLevel::Error,
                                   "SpentResourceDisplay 'IconTemplate' has an _animationTime of 0 or less"));
}

TEST_F(SpentResourcesTest, CharactersMadeLaterAreFollowedToo)
{
    engine::GameObject& later = Scene().CreateGameObject("Villager");
    auto& villager = later.AddComponent<Character>();
    auto& villagerPoint =
        Scene().CreateGameObject("Point", &later.GetTransform()).AddComponent<MetaResourcesSpendPoint>();
    // The spend point is set before the event announces the villager, so that it can be reached
    // through the character when listeners run. The layer was initialised before the villager
    // existed and can learn of it just through this event.
    SetField(villager, "_metaResourcesSpendPoint", engine::Ref<MetaResourcesSpendPoint>(villagerPoint));
    characters->CreatedNewCharacter().Raise(villager);
    villagerPoint.GetTransform().SetPosition(AtViewport(0.5f, 0.5f));
    villagerPoint.ResourceStartedPickingUp.Raise(villagerPoint, wood);
    EXPECT_EQ(Flying().size(), 1u);
}

} // namespace QuorvaneTests
