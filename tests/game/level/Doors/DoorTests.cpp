// Doors: leaves animating between their poses, the open and close requests with their sounds, and the lock.

#include "engine/testing/AllocationCounter.h"
#include "tests/game/level/Doors/DoorsFixture.h"

namespace QuorvaneTests
{
namespace
{

constexpr float Near = 0.01f;

// Two leaves share one door, and the request plays a single sound for both of them, at the call
// and not at the end of the swing.
TEST_F(DoorsTest, OpeningAnimatesEveryLeafToItsOpenedPoseInItsTimeWithTheOpenSoundThenTheLeavesRest)
{
    Door& door = MakeDoor(2, true);
    door.Open(Door::OpenDirection::Normal);
    EXPECT_TRUE(door.Opened());
    ASSERT_EQ(sounds->played.size(), 1u);
    EXPECT_EQ(sounds->played[0], customOpen.get());
    // Half of the 0.5 s swing. The wide band of 10 to 80 degrees proves that the leaf is moving
    // without tying the test to a particular easing curve.
    engine.StepSeconds(0.25);
    for (int i = 0; i < 2; ++i)
    {
        EXPECT_GT(Yaw(Leaf(door, i)), 10.0f) << "leaf " << i << " on its way";
        EXPECT_LT(Yaw(Leaf(door, i)), 80.0f) << "leaf " << i << " on its way";
    }
    // Brings the total to 0.55 s, just past the end of the swing, where the leaf must also have
    // stopped animating.
    engine.StepSeconds(0.3);
    for (int i = 0; i < 2; ++i)
    {
        EXPECT_NEAR(Yaw(Leaf(door, i)), 90.0f, Near) << "leaf " << i;
        EXPECT_FALSE(Leaf(door, i).IsAnimating()) << "leaf " << i << " idle at its pose";
    }
}

TEST_F(DoorsTest, TheInverseDirectionTakesTheOtherOpenedPose)
{
    Door& door = MakeDoor();
    door.Open(Door::OpenDirection::Inverse);
    engine.StepSeconds(0.6);
    EXPECT_NEAR(Yaw(Leaf(door)), -90.0f, Near);
}

TEST_F(DoorsTest, ASecondOpenOrASecondCloseChangesNothingAndPlaysNothing)
{
    Door& door = MakeDoor(1, true);
    door.Open(Door::OpenDirection::Normal);
    engine.StepSeconds(0.6);
    // The other direction is asked for on purpose: if the request got through, the leaf would end
    // at -90 instead of 90.
    door.Open(Door::OpenDirection::Inverse);
    engine.StepSeconds(0.6);
    EXPECT_NEAR(Yaw(Leaf(door)), 90.0f, Near) << "an open door keeps its swing";
    EXPECT_EQ(sounds->played.size(), 1u);

    door.Close();
    EXPECT_FALSE(door.Opened());
    ASSERT_EQ(sounds->played.size(), 2u);
    EXPECT_EQ(sounds->played[1], customClose.get());
    engine.StepSeconds(0.6);
    EXPECT_NEAR(Yaw(Leaf(door)), 0.0f, Near) << "closed pose";
    door.Close();
    EXPECT_EQ(sounds->played.size(), 2u) << "closing a closed door is silent";
}

TEST_F(DoorsTest, ADoorAuthoredOpenClosesOnItsFirstRequest)
{
    // The door starts with its opened flag set and its leaf already at 90, so here Open is the
    // request that does nothing and Close is the first to play a sound.
    Door& door = MakeDoor(1, true, true);
    door.Open(Door::OpenDirection::Normal);
    EXPECT_TRUE(sounds->played.empty()) << "already open";
    door.Close();
    EXPECT_FALSE(door.Opened());
    ASSERT_EQ(sounds->played.size(), 1u);
    EXPECT_EQ(sounds->played[0], customClose.get());
    engine.StepSeconds(0.6);
    EXPECT_NEAR(Yaw(Leaf(door)), 0.0f, Near) << "closed pose";
}

TEST_F(DoorsTest, WithoutItsOwnSoundsTheDoorPlaysTheGameDefaults)
{
    // No custom sounds are set, so the door falls back on the lists of the global container. Close
    // comes in the same frame as Open, which shows that a swing in progress does not hold back the
    // next request or its sound.
    Door& door = MakeDoor();
    door.Open(Door::OpenDirection::Normal);
    door.Close();
    ASSERT_EQ(sounds->played.size(), 2u);
    EXPECT_EQ(sounds->played[0], defaultOpen.get());
    EXPECT_EQ(sounds->played[1], defaultClose.get());
}

TEST_F(DoorsTest, ALockedDoorIgnoresEveryRequestInWhicheverStateItIs)
{
    Door& closed = MakeDoor();
    closed.SetCanOpenClose(false);
    closed.Open(Door::OpenDirection::Normal);
    engine.StepSeconds(0.6);
    EXPECT_FALSE(closed.Opened());
    EXPECT_NEAR(Yaw(Leaf(closed)), 0.0f, Near);

    Door& open = MakeDoor();
    open.Open(Door::OpenDirection::Normal);
    engine.StepSeconds(0.6);
    // Locked only after the swing has ended, so the leaf rests at 90 and any later movement would
    // come from a refused request.
    open.SetCanOpenClose(false);
    open.Close();
    // The lock covers the immediate close too, not just the animated one.
    open.CloseImmediate();
    engine.StepSeconds(0.6);
    EXPECT_TRUE(open.Opened());
    EXPECT_NEAR(Yaw(Leaf(open)), 90.0f, Near);
    // Both doors play into the same list. The one entry is the opening of the second door before
    // its lock; the refused requests added nothing.
    EXPECT_EQ(sounds->played.size(), 1u);
}

TEST_F(DoorsTest, CloseImmediateSnapsShutSilentlyAndAnOpenRightAfterAnimatesFromTheClosedPose)
{
    Door& door = MakeDoor();
    door.Open(Door::OpenDirection::Normal);
    // Stops halfway through the swing, so the snap has a running animation to cancel.
    engine.StepSeconds(0.25);
    door.CloseImmediate();
    EXPECT_FALSE(door.Opened());
    EXPECT_NEAR(Yaw(Leaf(door)), 0.0f, Near) << "closed at once, mid-swing";
    EXPECT_FALSE(Leaf(door).IsAnimating()) << "the swing stopped";
    EXPECT_EQ(sounds->played.size(), 1u) << "no close sound";
    // Long enough for the cancelled swing to have reached 90 if it were still running: 0.25 s plus
    // 0.5 s is past its 0.5 s.
    engine.StepSeconds(0.5);
    EXPECT_NEAR(Yaw(Leaf(door)), 0.0f, Near) << "stays shut";

    door.Open(Door::OpenDirection::Normal);
    // A single frame of the new swing. A yaw below 10 degrees shows that it begins at 0 and not at
    // the angle where the old swing was cut.
    engine.Step();
    EXPECT_GT(Yaw(Leaf(door)), 0.0f);
    EXPECT_LT(Yaw(Leaf(door)), 10.0f) << "starts from the closed pose";
    engine.StepSeconds(0.6);
    EXPECT_NEAR(Yaw(Leaf(door)), 90.0f, Near);
}

TEST_F(DoorsTest, ANewPoseMidwayStartsFromWhereTheLeafStands)
{
    Door& door = MakeDoor();
    door.Open(Door::OpenDirection::Normal);
    engine.StepSeconds(0.25);
    const float midway = Yaw(Leaf(door));
    door.Close();
    // One frame moves the leaf only slightly, so it must be within 3 degrees of the midway angle
    // but already below it. A swing that began at the full opened pose would be near 90 instead.
    engine.Step();
    EXPECT_NEAR(Yaw(Leaf(door)), midway, 3.0f) << "no jump back to the opened pose";
    EXPECT_LT(Yaw(Leaf(door)), midway);
    engine.StepSeconds(0.6);
    EXPECT_NEAR(Yaw(Leaf(door)), 0.0f, Near);
}

TEST_F(DoorsTest, ALeafThatAlsoMovesTakesEachPosePositionAndOneThatDoesNotKeepsItsPlace)
{
    // These leaves have no Door above them. The test calls their pose methods directly, so it can
    // send them to different poses at the same time.
    engine::GameObject& root = Scene().CreateGameObject("Gate");
    SubDoor& sliding = MakeLeaf(root, "Sliding");
    // This flag makes a leaf take the position of a pose as well as its rotation. The second leaf
    // leaves it unset and must stay at x = 1 while it turns.
    SetField(sliding, "_updatePosition", true);
    SetField(sliding, "_closedPosition", engine::Vector3{0.0f});
    SetField(sliding, "_openedPosition", engine::Vector3{0.0f, 3.0f, 0.0f});
    SetField(sliding, "_inversedOpenedPosition", engine::Vector3{0.0f, -3.0f, 0.0f});
    SubDoor& turning = MakeLeaf(root, "Turning");
    turning.GetTransform().SetLocalPosition(engine::Vector3{1.0f, 0.0f, 0.0f});

    sliding.AnimateToOpened();
    turning.AnimateToInverseOpened();
    engine.StepSeconds(0.6);
    EXPECT_NEAR(sliding.GetTransform().LocalPosition().y, 3.0f, Near);
    EXPECT_NEAR(turning.GetTransform().LocalPosition().x, 1.0f, Near);
    sliding.AnimateToInverseOpened();
    engine.StepSeconds(0.6);
    EXPECT_NEAR(sliding.GetTransform().LocalPosition().y, -3.0f, Near);
    // No frame runs before the checks: the jump sets both position and rotation at once.
    sliding.JumpToClosedImmediate();
    EXPECT_NEAR(sliding.GetTransform().LocalPosition().y, 0.0f, Near);
    EXPECT_NEAR(Yaw(sliding), 0.0f, Near);
}

TEST_F(DoorsTest, OpeningClosingAndTheLeavesFramesAllocateNothing)
{
    Door& door = MakeDoor(2, true);
    // One full cycle runs before counting, so that work done only on first use is not charged to
    // the measured cycle.
    door.Open(Door::OpenDirection::Normal);
    engine.StepSeconds(0.6);
    door.Close();
    engine.StepSeconds(0.6);
    // The recording list is part of the test, and its growth would be counted as well. It holds
    // two sounds by now and gains two more, well within 16.
    sounds->played.reserve(16);
    EXPECT_EQ(engine::testing::AllocationsDuring(
                  [&]
                  {
                      door.Open(Door::OpenDirection::Inverse);
                      engine.StepSeconds(0.6);
                      door.Close();
                      engine.StepSeconds(0.6);
                  }),
              0u);
}

TEST_F(DoorsTest, ALeafNobodyInitialisedStaysAsAuthored)
{
    // The leaf is never listed in a Door and no pose is asked of it, so a second of frames must
    // leave its authored 30 degrees alone.
    engine::GameObject& root = Scene().CreateGameObject("Prop");
    SubDoor& leaf = MakeLeaf(root, "Leaf");
    leaf.GetTransform().SetLocalEulerAngles(engine::Vector3{0.0f, 30.0f, 0.0f});
    engine.StepSeconds(1.0);
    EXPECT_NEAR(Yaw(leaf), 30.0f, Near);
    EXPECT_FALSE(leaf.IsAnimating());
}

} // namespace
} // namespace QuorvaneTests
