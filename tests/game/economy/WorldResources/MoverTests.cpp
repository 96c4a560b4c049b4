/*
 * Checks the timing, easing, re-aiming and stopping of flights by two item movers, with no holder
 * or stacker involved. Initialize names the parent, MoveItemTo starts a flight, and the tests then
 * pass elapsed seconds to UpdateItemMove themselves. A curved flight lasts 0.5 s, and a push-pull
 * one lasts two such stretches and reports its arrival after the second. Arrival handlers run
 * inside UpdateItemMove, so some cases change the list of flights while it is being walked.
 */
#include "EconomyFixture.h"
#include "engine/math/Vec.h"
#include "game/economy/WorldResources/Contracts/ItemsMoverPushPull.h"

#include <cmath>

namespace QuorvaneTests
{
namespace
{

using Quorvane::WorldResources::ItemsMoverPushPull;
using Quorvane::WorldResources::VerticalMovementType;

// Movers ticked by hand under a parent node at (0, 0, 0), with a journal of arrivals.
class MoverTest : public EconomyTest
{
protected:
    MoverTest() : parent(ActiveScene().CreateGameObject("Parent").GetTransform()) {}

    // The handler holds this fixture, which outlives the mover since the tests make their movers
    // as local variables.
    template <class TMover> void Watch(TMover& mover)
    {
        mover.ItemMovedToDestination().Subscribe([this](WorldResource& item)
                                                 { arrivals.push_back(item.GetGameObject().Name()); });
    }

    // With the parent at the origin, the world position given here is also the item's local one
    // once a flight puts it under the parent.
    WorldResource& ItemAt(const std::string& name, engine::Vector3 position)
    {
        return MakeItem(name, nullptr, position);
    }

    engine::Transform& parent;
    std::vector<std::string> arrivals;
};

TEST_F(MoverTest, ADefaultFlightTakesHalfASecondAndArrivesOnItsLastFrame)
{
    ItemsMoverCurved<WorldResource> mover;
    mover.Initialize(&parent);
    Watch(mover);
    WorldResource& item = ItemAt("Log", engine::Vector3{0.0f, 0.0f, 0.0f});
    const engine::Quaternion turned = engine::Quat::Euler(0.0f, 90.0f, 0.0f);
    mover.MoveItemTo(item, engine::Vector3{4.0f, 2.0f, 0.0f}, turned);
    EXPECT_EQ(item.GetTransform().Parent(), &parent);

    for (int frame = 1; frame <= 3; ++frame)
    {
        mover.UpdateItemMove(Frame);
        EXPECT_TRUE(arrivals.empty()) << "frame " << frame;
        EXPECT_TRUE(mover.ItemIsMoving(item));
    }
    // Three frames are 0.375 s of 0.5 s, so t = 0.75. The curve 3 t^2 - 2 t^3 gives 1.6875 -
    // 0.84375 = 0.84375, which puts x at 3.375 of 4.
    EXPECT_FLOAT_EQ(Local(item).x, 4.0f * (3.0f * 0.5625f - 2.0f * 0.421875f)); // ease-in-out at 0.75
    mover.UpdateItemMove(Frame);
    EXPECT_EQ(arrivals, (std::vector<std::string>{"Log"}));
    EXPECT_FALSE(mover.ItemIsMoving(item));
    EXPECT_EQ(mover.MovingItemsCount(), 0);
    EXPECT_EQ(Local(item), (engine::Vector3{4.0f, 2.0f, 0.0f}));
    EXPECT_LT(engine::Quat::Angle(item.GetTransform().LocalRotation(), turned), 0.01f);

    mover.UpdateItemMove(Frame);
    EXPECT_EQ(arrivals.size(), 1u) << "once per flight";
}

TEST_F(MoverTest, ReaimingAtThirtyPercentFliesTheRemainingSeventyPercentOfTheTimeFromWhereItIs)
{
    ItemsMoverCurved<WorldResource> mover;
    mover.Initialize(&parent);
    Watch(mover);
    WorldResource& item = ItemAt("Log", engine::Vector3{0.0f, 0.0f, 0.0f});
    mover.MoveItemTo(item, engine::Vector3{10.0f, 0.0f, 0.0f}, engine::Quat::Identity);
    // 0.15 s is 30% of the 0.5 s flight, which leaves 0.35 s for the new target.
    mover.UpdateItemMove(0.15f);
    const engine::Vector3 reaimedFrom = Local(item);
    ASSERT_GT(reaimedFrom.x, 0.0f);

    mover.ChangeMovingItemTargetPosition(item, engine::Vector3{0.0f, 0.0f, 5.0f}, engine::Quat::Identity);
    EXPECT_EQ(mover.MovingItemsCount(), 1) << "the same flight";
    // A tick of no time applies the new course without progress; a jump caused by re-aiming would
    // show here.
    mover.UpdateItemMove(0.0f);
    EXPECT_EQ(Local(item), reaimedFrom) << "starts where it was";
    // 0.34 s is just short of the 0.35 s left, and the next 0.02 s passes it.
    mover.UpdateItemMove(0.34f);
    EXPECT_TRUE(arrivals.empty());
    mover.UpdateItemMove(0.02f);
    EXPECT_EQ(arrivals, (std::vector<std::string>{"Log"}));
    EXPECT_EQ(Local(item), (engine::Vector3{0.0f, 0.0f, 5.0f}));

    // An item at rest starts a whole new flight.
    mover.ChangeMovingItemTargetPosition(item, engine::Vector3{1.0f, 0.0f, 5.0f}, engine::Quat::Identity);
    mover.UpdateItemMove(0.49f);
    EXPECT_EQ(arrivals.size(), 1u);
    mover.UpdateItemMove(0.02f);
    EXPECT_EQ(arrivals.size(), 2u);
}

struct VerticalCase
{
    VerticalMovementType type;
    float startY;
    float targetY;
    // True where the linear curve set by the test should be used, false where the default easing
    // should.
    bool authoredCurve;
};

class VerticalCurveTest : public MoverTest, public ::testing::WithParamInterface<VerticalCase>
{
};

TEST_P(VerticalCurveTest, TheAuthoredVerticalCurveAppliesOnlyInItsDirection)
{
    const VerticalCase& row = GetParam();
    ItemsMoverCurved<WorldResource> mover;
    mover.SetPreferedVerticalMovement(row.type);
    mover.SetPositionCurveY(engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f));
    mover.Initialize(&parent);
    WorldResource& item = ItemAt("Log", engine::Vector3{0.0f, row.startY, 0.0f});
    // Twice, so that a reused flight state picks its curve again.
    for (int flight = 0; flight < 2; ++flight)
    {
        // The first round leaves the item at its target, so the second needs it put back.
        item.GetTransform().SetLocalPosition(engine::Vector3{0.0f, row.startY, 0.0f});
        mover.MoveItemTo(item, engine::Vector3{0.0f, row.targetY, 0.0f}, engine::Quat::Identity);
        mover.UpdateItemMove(Frame); // a quarter of the flight
        // At a quarter of the flight the linear curve gives 0.25 and the default easing 0.1875 -
        // 0.03125 = 0.15625. Going up from 0 to 2, that is y = 0.5 against 0.3125, far enough
        // apart to tell which curve was used.
        const float progress = row.authoredCurve ? 0.25f : 3.0f * 0.0625f - 2.0f * 0.015625f;
        EXPECT_FLOAT_EQ(Local(item).y, row.startY + (row.targetY - row.startY) * progress) << "flight " << flight;
        mover.UpdateItemMove(1.0f);
    }
}

// Both uses the curve either way; the other two fall back to the default easing when the flight
// goes against their direction.
INSTANTIATE_TEST_SUITE_P(Directions, VerticalCurveTest,
                         ::testing::Values(VerticalCase{VerticalMovementType::Both, 0.0f, 2.0f, true},
                                           VerticalCase{VerticalMovementType::Both, 2.0f, 0.0f, true},
                                           VerticalCase{VerticalMovementType::DownToTop, 0.0f, 2.0f, true},
                                           VerticalCase{VerticalMovementType::DownToTop, 2.0f, 0.0f, false},
                                           VerticalCase{VerticalMovementType::TopToDown, 0.0f, 2.0f, false},
                                           VerticalCase{VerticalMovementType::TopToDown, 2.0f, 0.0f, true}),
                         // Named by the row, so that the listing reads as the table does.
                         [](const ::testing::TestParamInfo<VerticalCase>& info)
                         {
                             const char* type = info.param.type == VerticalMovementType::Both        ? "Both"
                                                : info.param.type == VerticalMovementType::DownToTop ? "DownToTop"
                                                                                                     : "TopToDown";
                             // Type and direction together differ in all six rows, which matters
                             // because gtest requires unique test names.
                             return std::string(type) + (info.param.targetY > info.param.startY ? "_Up" : "_Down");
                         });

TEST_F(MoverTest, StoppingAFlightLeavesTheItemWhereItIsAndRaisesNothing)
{
    ItemsMoverCurved<WorldResource> mover;
    mover.Initialize(&parent);
    Watch(mover);
    WorldResource& a = ItemAt("A", engine::Vector3{0.0f});
    WorldResource& b = ItemAt("B", engine::Vector3{0.0f});
    mover.MoveItemTo(a, engine::Vector3{4.0f, 0.0f, 0.0f}, engine::Quat::Identity);
    mover.MoveItemTo(b, engine::Vector3{4.0f, 0.0f, 0.0f}, engine::Quat::Identity);
    mover.UpdateItemMove(Frame);
    const engine::Vector3 at = Local(a);
    int index = -1;
    EXPECT_TRUE(mover.ItemIsMoving(b, index));
    // Flights are indexed in the order they began, so b is at 1 and index 2 is past the end.
    EXPECT_EQ(index, 1);
    EXPECT_EQ(mover.GetItem(0), &a);
    EXPECT_EQ(mover.GetItem(2), nullptr);

    // Stopping a leaves only b, so the message counts 1 flight. Index 5 is refused with an error
    // and b flies on to its arrival.
    mover.StopItemMoving(a);
    mover.StopItemMovingByIndex(5);
    EXPECT_TRUE(engine.HasLog(engine::LogLevel::Error, "Can't stop item flight 5: only 1 items are moving"));
    mover.UpdateItemMove(1.0f);
    EXPECT_EQ(Local(a), at);
    EXPECT_EQ(arrivals, (std::vector<std::string>{"B"}));
}

TEST_F(MoverTest, AnArrivalHandlerThatStopsTheOtherFlightsEndsTheWalkSafely)
{
    ItemsMoverCurved<WorldResource> mover;
    mover.Initialize(&parent);
    WorldResource& a = ItemAt("A", engine::Vector3{0.0f});
    WorldResource& b = ItemAt("B", engine::Vector3{0.0f});
    WorldResource& c = ItemAt("C", engine::Vector3{0.0f});
    for (WorldResource* item : {&a, &b, &c})
        mover.MoveItemTo(*item, engine::Vector3{1.0f, 0.0f, 0.0f}, engine::Quat::Identity);
    // All three land in one frame; the newest lands first and its handler stops the two others.
    mover.ItemMovedToDestination().Subscribe(
        [&](WorldResource& item)
        {
            arrivals.push_back(item.GetGameObject().Name());
            mover.StopItemMoving(a);
            mover.StopItemMoving(b);
        });
    // One second is enough for all three flights. A single arrival and a count of 0 show that the
    // walk copes with the list shrinking under it and does not land a stopped flight.
    mover.UpdateItemMove(1.0f);
    EXPECT_EQ(arrivals, (std::vector<std::string>{"C"}));
    EXPECT_EQ(mover.MovingItemsCount(), 0);
}

TEST_F(MoverTest, AnArrivalHandlerMayStartTheNextFlightOfTheSameItem)
{
    ItemsMoverCurved<WorldResource> mover;
    mover.Initialize(&parent);
    WorldResource& a = ItemAt("A", engine::Vector3{0.0f});
    int landings = 0;
    mover.ItemMovedToDestination().Subscribe(
        [&](WorldResource& item)
        {
            ++landings;
            mover.MoveItemTo(item, engine::Vector3{static_cast<float>(landings + 1), 0.0f, 0.0f},
                             engine::Quat::Identity);
        });
    mover.MoveItemTo(a, engine::Vector3{1.0f, 0.0f, 0.0f}, engine::Quat::Identity);
    // Twelve frames hold three flights of four frames each, and the third landing has already
    // started a fourth, which is the one still moving.
    for (int frame = 0; frame < 12; ++frame)
        mover.UpdateItemMove(Frame);
    EXPECT_EQ(landings, 3);
    EXPECT_EQ(mover.MovingItemsCount(), 1);
}

TEST_F(MoverTest, APushPullItemGoesOutThenInAndArrivesOnlyAfterThePull)
{
    // The push goes to a random point; the fixed seed makes the draw repeatable, and the checks
    // still allow a range for its height.
    engine::Random::InitState(7);
    ItemsMoverPushPull<WorldResource> mover;
    mover.Initialize(&parent);
    Watch(mover);
    WorldResource& coin = ItemAt("Coin", engine::Vector3{0.0f});
    const engine::Vector3 target{0.0f, 1.0f, 0.0f};
    mover.MoveItemTo(coin, target, engine::Quat::Identity);
    for (int frame = 0; frame < 4; ++frame)
        mover.UpdateItemMove(Frame);
    EXPECT_TRUE(arrivals.empty()) << "the push is over, the pull begins";
    // The offset is taken from the target, not from the start: after the push the item is 1 away
    // from the target on the ground plane and between 0 and 1 above it.
    const engine::Vector3 out = Local(coin) - target;
    EXPECT_NEAR(std::sqrt(out.x * out.x + out.z * out.z), 1.0f, 1e-4f);
    EXPECT_GE(out.y, 0.0f);
    EXPECT_LE(out.y, 1.0f);

    // The pull takes four more frames, and only its end raises the arrival.
    for (int frame = 0; frame < 4; ++frame)
        mover.UpdateItemMove(Frame);
    EXPECT_EQ(arrivals, (std::vector<std::string>{"Coin"}));
    EXPECT_EQ(Local(coin), target);
    EXPECT_LT(engine::Quat::Angle(coin.GetTransform().LocalRotation(), engine::Quat::Identity), 0.01f);
}

TEST_F(MoverTest, EachPushPullFlightIsPulledToItsOwnTarget)
{
    ItemsMoverPushPull<WorldResource> mover;
    mover.Initialize(&parent);
    WorldResource& a = ItemAt("A", engine::Vector3{0.0f});
    WorldResource& b = ItemAt("B", engine::Vector3{0.0f});
    // Opposite targets, so a target shared between the two flights would send one item to the
    // wrong side.
    mover.MoveItemTo(a, engine::Vector3{5.0f, 0.0f, 0.0f}, engine::Quat::Identity);
    mover.MoveItemTo(b, engine::Vector3{-5.0f, 0.0f, 0.0f}, engine::Quat::Identity);
    mover.UpdateItemMove(1.0f);
    mover.UpdateItemMove(1.0f);
    EXPECT_EQ(Local(a), (engine::Vector3{5.0f, 0.0f, 0.0f}));
    EXPECT_EQ(Local(b), (engine::Vector3{-5.0f, 0.0f, 0.0f}));
}

TEST_F(MoverTest, ReaimingAFlyingPushPullItemPullsItStraightToTheNewTarget)
{
    ItemsMoverPushPull<WorldResource> mover;
    mover.Initialize(&parent);
    Watch(mover);
    WorldResource& a = ItemAt("A", engine::Vector3{0.0f});
    mover.MoveItemTo(a, engine::Vector3{5.0f, 0.0f, 0.0f}, engine::Quat::Identity);
    mover.UpdateItemMove(Frame);
    mover.ChangeMovingItemTargetPosition(a, engine::Vector3{0.0f, 0.0f, 3.0f}, engine::Quat::Identity);
    // Three frames of push were left. Had they still been flown, the arrival would take seven
    // frames; four are enough because re-aiming drops the push and goes over to the pull.
    for (int frame = 0; frame < 4; ++frame)
        mover.UpdateItemMove(Frame);
    EXPECT_EQ(arrivals, (std::vector<std::string>{"A"}));
    EXPECT_EQ(Local(a), (engine::Vector3{0.0f, 0.0f, 3.0f}));
}

} // namespace
} // namespace QuorvaneTests
