/*
 * Checks when a box-shaped zone counts a world position as inside. Two things decide it: the box,
 * which is measured in the space of the zone's own node, and activation, which waits for a list of
 * progress steps. Each test builds its zones, runs one frame so that they start, and then queries
 * them. A zone that is not yet active answers false even for its own centre.
 */
#include "AIFixture.h"
#include "game/characters/AI/ZoneBounds.h"

#include <glm/gtc/quaternion.hpp>
#include <vector>

namespace Quorvane::Characters::Tests
{

class ZoneBoundsTest : public AIFixture
{
protected:
    AI::ZoneBounds& MakeZone(const engine::Vector3& position, const engine::Vector3& size)
    {
        AI::ZoneBounds& zone = Object("Zone", position).AddComponent<AI::ZoneBounds>();
        // The size is the full extent, centred on the node: a width of 4 reaches 2 to either side.
        zone.SetWorkBoundsSize(size);
        return zone;
    }
};

TEST_F(ZoneBoundsTest, TheBoxIsMeasuredInTheNodesSpaceWithItsFacesInside)
{
    AI::ZoneBounds& turned = MakeZone({10.0f, 0.0f, 0.0f}, {4.0f, 2.0f, 6.0f});
    // A quarter turn about the vertical axis swaps width and depth in world space. The turned box
    // spans x from 7 to 13 and z from -2 to 2, while the straight one spans x from -12 to -8 and z
    // from -3 to 3.
    turned.GetTransform().SetLocalRotation(glm::angleAxis(glm::radians(90.0f), engine::Vector3{0.0f, 1.0f, 0.0f}));
    AI::ZoneBounds& straight = MakeZone({-10.0f, 0.0f, 0.0f}, {4.0f, 2.0f, 6.0f});
    engine.Step();
    struct Case
    {
        const AI::ZoneBounds* zone;
        engine::Vector3 point;
        bool inside;
        const char* what;
    };
    const std::vector<Case> cases{
        {&turned, {10.0f, 0.0f, 0.0f}, true, "the centre"},
        {&turned, {12.9f, 0.0f, 0.0f}, true, "the turned depth of 6 lies along x"},
        {&turned, {13.1f, 0.0f, 0.0f}, false, "just past that face"},
        {&turned, {10.0f, 0.0f, 2.5f}, false, "the turned width of 4 lies along z"},
        {&straight, {-8.0f, 0.0f, 0.0f}, true, "on the face"},
        {&straight, {-8.0f, 1.0f, 3.0f}, true, "on a corner"},
        {&straight, {-7.99f, 0.0f, 0.0f}, false, "just past the face"},
        {&straight, {-10.0f, 1.5f, 0.0f}, false, "above the box"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.zone->WorldPositionInBounds(c.point), c.inside) << c.what;
}

TEST_F(ZoneBoundsTest, AZoneHoldsNoPointUntilTheLastListedStepIsOpened)
{
    OpenableStep& openedBefore = Object("Opened").AddComponent<OpenableStep>();
    openedBefore.opened = true;
    OpenableStep& first = Object("First").AddComponent<OpenableStep>();
    OpenableStep& second = Object("Second").AddComponent<OpenableStep>();
    AI::ZoneBounds& zone = MakeZone({}, {2.0f, 2.0f, 2.0f});
    // One step is already open before the zone starts and two are still to come, so the count
    // should go from 1 to 3.
    zone.SetActivateAfter({engine::Ref<Level::Progression::ProgressTarget>(openedBefore),
                           engine::Ref<Level::Progression::ProgressTarget>(first),
                           engine::Ref<Level::Progression::ProgressTarget>(second)});
    AI::ZoneBounds& free = MakeZone({}, {2.0f, 2.0f, 2.0f});
    engine.Step();

    EXPECT_TRUE(free.IsActive()) << "an empty list is active at once";
    EXPECT_TRUE(free.WorldPositionInBounds({}));
    EXPECT_EQ(zone.ActivationsCount(), 1) << "the step opened before the start counts";
    EXPECT_FALSE(zone.WorldPositionInBounds({}));
    first.Open();
    // Opening the same step twice must not stand in for the second one, or the zone would become
    // active with a step still closed.
    first.Open();
    EXPECT_EQ(zone.ActivationsCount(), 2) << "a step completing again counts once";
    EXPECT_FALSE(zone.IsActive());
    EXPECT_FALSE(zone.WorldPositionInBounds({}));
    second.Open();
    EXPECT_TRUE(zone.IsActive());
    EXPECT_TRUE(zone.WorldPositionInBounds({}));
}

TEST_F(ZoneBoundsTest, AnyOfAnEmptyListHoldsNothing)
{
    AI::ZoneBounds& near = MakeZone({}, {2.0f, 2.0f, 2.0f});
    AI::ZoneBounds& far = MakeZone({20.0f, 0.0f, 0.0f}, {2.0f, 2.0f, 2.0f});
    engine.Step();
    const std::vector<engine::Ref<AI::ZoneBounds>> both{engine::Ref<AI::ZoneBounds>(near),
                                                        engine::Ref<AI::ZoneBounds>(far)};
    // The queried point is the centre of the near zone, so the answer depends on the list passed
    // in and not on the zones in the scene.
    EXPECT_FALSE(AI::ZoneBounds::PositionInAnyOfBounds({}, {}));
    // Inside the second zone only, which spans x from 19 to 21, so a miss on the first must not
    // end the search.
    EXPECT_TRUE(AI::ZoneBounds::PositionInAnyOfBounds({20.5f, 0.0f, 0.0f}, both));
    EXPECT_FALSE(AI::ZoneBounds::PositionInAnyOfBounds({10.0f, 0.0f, 0.0f}, both));
}

} // namespace Quorvane::Characters::Tests
