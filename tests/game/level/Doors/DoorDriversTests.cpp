// What drives a door: the automatic opener over its trigger and the blocker waiting for a progression step.

#include "game/level/Doors/DoorBlocker.h"
#include "tests/game/core/support/HandStep.h"
#include "tests/game/level/Doors/DoorsFixture.h"

namespace QuorvaneTests
{
namespace
{

// Yaw tolerance in degrees. The checks run once a swing has finished, so only rounding remains to
// be absorbed.
constexpr float Near = 0.01f;

using Character = Quorvane::Characters::Character;

// The swing depends on which side the character stands when he enters. At z = -1 he is behind and
// the leaf goes to 90; at z = 1 he is in front and it goes to -90. A point exactly on the opener,
// z = 0, counts as behind.
TEST_F(DoorsTest, ACharacterSwingsTheDoorAwayFromHimselfTheNormalWayFromBehindAndTheOtherWayFromTheFront)
{
    struct Case
    {
        const char* where;
        engine::Vector3 position;
        float yaw;
    };
    // The opener faces +z: behind it is -z.
    const Case cases[] = {
        {"behind", {0.0f, 0.0f, -1.0f}, 90.0f},
        {"in front", {0.0f, 0.0f, 1.0f}, -90.0f},
        {"on the opener", {0.0f, 0.0f, 0.0f}, 90.0f},
    };
    for (const Case& c : cases)
    {
        // Each case gets its own closed door, because an open door would ignore the request of the
        // next case.
        AutoDoor made = MakeAutoDoor();
        Character& walker = MakeCharacter(c.where, c.position);
        Enter(*made.trigger, walker);
        EXPECT_TRUE(made.door->Opened()) << c.where;
        // A swing takes 0.5 s, so 0.6 s is enough to finish it with a few frames to spare.
        engine.StepSeconds(0.6);
        EXPECT_NEAR(Yaw(Leaf(*made.door)), c.yaw, Near) << c.where;
    }
}

TEST_F(DoorsTest, TheDoorStaysOpenUntilTheLastCharacterLeavesAndAnotherEnteringKeepsItsSwing)
{
    AutoDoor made = MakeAutoDoor();
    Character& first = MakeCharacter("First", {0.0f, 0.0f, -1.0f});
    Character& second = MakeCharacter("Second", {0.0f, 0.0f, 1.0f});
    Enter(*made.trigger, first);
    // A closed door would swing to -90 for someone standing at z = 1. This one is already open, so
    // the entry changes neither its state nor its direction.
    Enter(*made.trigger, second);
    engine.StepSeconds(0.6);
    EXPECT_NEAR(Yaw(Leaf(*made.door)), 90.0f, Near) << "the second one, in front, does not turn it round";
    Exit(*made.trigger, first);
    EXPECT_TRUE(made.door->Opened()) << "one is still inside";
    Exit(*made.trigger, second);
    EXPECT_FALSE(made.door->Opened());
    engine.StepSeconds(0.6);
    EXPECT_NEAR(Yaw(Leaf(*made.door)), 0.0f, Near) << "animated shut";
}

TEST_F(DoorsTest, SwitchingTheOpenerOffWithCharactersInsideLeavesTheDoorOpenThenABuildingSnapsAndOpensIt)
{
    AutoDoor made = MakeAutoDoor();
    Character& walker = MakeCharacter("Walker", {0.0f, 0.0f, -1.0f});
    Enter(*made.trigger, walker);
    engine.StepSeconds(0.6);
    // Switching off empties the trigger without closing the door, unlike the ordinary exit of the
    // last character.
    made.opener->DisableLogic();
    EXPECT_FALSE(made.trigger->HasEnteredItemsInside());
    EXPECT_TRUE(made.door->Opened()) << "everyone left while still counted inside";
    engine.StepSeconds(0.6);
    EXPECT_NEAR(Yaw(Leaf(*made.door)), 90.0f, Near);

    // The door has to be shut first: an Open on an open door is ignored, so the Inverse swing
    // would never start.
    made.door->CloseImmediate();
    made.door->Open(Door::OpenDirection::Inverse);
    engine.StepSeconds(0.6);
    EXPECT_NEAR(Yaw(Leaf(*made.door)), -90.0f, Near);

    made.opener->EnableLogic();
    EXPECT_TRUE(made.trigger->GetGameObject().ActiveSelf());
}

class DoorBlockerTest : public DoorsTest
{
protected:
    // Puts a blocker on the door and runs one frame, so callers can read the blocking state
    // straight away. Both fields are set before that frame. A null step leaves _openAfter unset,
    // which is the case of a door with nothing to wait for.
    Quorvane::Environment::Doors::DoorBlocker& Block(Door& door, HandStep* step)
    {
        auto& blocker = Scene().CreateGameObject("Blocker").AddComponent<Quorvane::Environment::Doors::DoorBlocker>();
        SetField(blocker, "_doorToBlock", engine::Ref(door));
        if (step)
            SetField(blocker, "_openAfter", engine::Ref<Quorvane::Level::Progression::ProgressTarget>(*step));
        engine.Step();
        return blocker;
    }

    HandStep& Step() { return Scene().CreateGameObject("Step").AddComponent<HandStep>(); }
};

TEST_F(DoorBlockerTest, ABlockedDoorStaysShutForWalkersAndOpensForTheNextOneOnceItsStepIsDone)
{
    AutoDoor made = MakeAutoDoor();
    HandStep& step = Step();
    auto& blocker = Block(*made.door, &step);
    EXPECT_TRUE(blocker.IsBlocking());
    EXPECT_FALSE(made.door->CanOpenClose());

    // The opener does ask the door to open here, but the door refuses while CanOpenClose is false,
    // so neither its state nor its leaf moves.
    Character& early = MakeCharacter("Early", {0.0f, 0.0f, -1.0f});
    Enter(*made.trigger, early);
    engine.StepSeconds(0.6);
    EXPECT_FALSE(made.door->Opened());
    EXPECT_NEAR(Yaw(Leaf(*made.door)), 0.0f, Near);

    // No frame runs between this call and the checks: finishing the step unlocks the door within
    // the call itself.
    step.CompleteTarget();
    EXPECT_TRUE(made.door->CanOpenClose());
    EXPECT_FALSE(blocker.IsBlocking());
    EXPECT_FALSE(made.door->Opened()) << "the one already inside does not open it again";
    Character& late = MakeCharacter("Late", {0.0f, 0.0f, -1.0f});
    // Early is still inside, so this also shows that an entry opens the door even when the trigger
    // was not empty.
    Enter(*made.trigger, late);
    EXPECT_TRUE(made.door->Opened());
}

TEST_F(DoorBlockerTest, ABlockedOpenDoorStaysOpen)
{
    Door& door = MakeDoor();
    // The door must be opened before it is blocked, since the block would refuse this request as
    // well.
    door.Open(Door::OpenDirection::Normal);
    HandStep& step = Step();
    Block(door, &step);
    door.Close();
    EXPECT_TRUE(door.Opened());
}

TEST_F(DoorBlockerTest, AStepDoneAlreadyOrNoStepAtAllNeverBlocks)
{
    Door& doneDoor = MakeDoor();
    HandStep& done = Step();
    // The step is marked done before the blocker exists, so the blocker meets it finished and gets
    // no completion to react to.
    done.opened = true;
    EXPECT_FALSE(Block(doneDoor, &done).IsBlocking());
    EXPECT_TRUE(doneDoor.CanOpenClose());

    Door& freeDoor = MakeDoor();
    EXPECT_FALSE(Block(freeDoor, nullptr).IsBlocking());
    EXPECT_TRUE(freeDoor.CanOpenClose());
}

} // namespace
} // namespace QuorvaneTests
