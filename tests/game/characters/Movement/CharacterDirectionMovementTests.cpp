/*
 * Drives the hero's direction movement frame by frame and checks his speed, turning, gravity,
 * teleports and automatic walking. Most tests call Build, feed a move direction through Frame or
 * Frames, then read the feet, the mesh or the movement's own figures. Expected distances come from
 * speed times Dt: at 6 units a second and 60 frames a second one frame covers 0.1. The first frame
 * from rest is undone, so tests that measure a step must count from the second.
 */
#include "HeroFixture.h"
#include "engine/core/ConfigurationError.h"
#include "engine/core/Log.h"
#include "engine/math/Quat.h"
#include "engine/testing/AllocationCounter.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace Quorvane::Characters::Tests
{

namespace
{
const engine::Vector3 Forward{0.0f, 0.0f, 1.0f};
const engine::Vector3 Zero{0.0f};
} // namespace

// Adds nothing to the hero fixture; it gives the tests their suite name and serves as the base of
// the parameterised fixtures below.
class CharacterDirectionMovementTest : public HeroFixture
{
};

TEST_F(CharacterDirectionMovementTest, InitialisationKeepsTheMeshFacingAndTurnsNoRoot)
{
    engine->Scenes().RegisterScene(
        "Test",
        [this](engine::Scene& scene)
        {
            Box(scene, "Floor", engine::Vector3{0.0f, -0.5f, 0.0f}, engine::Vector3{40.0f, 1.0f, 40.0f});
            BuildHero(scene, engine::Vector3{0.0f, 0.08f, 0.0f});
            // Turned before Construct and Initialize, so the facing is there to be handed over. A
            // turn of 90 degrees about y takes +z to +x, hence the expected forward x of 1 on the
            // mesh while the root returns to identity.
            player->GetTransform().SetRotation(engine::Quat::Euler(0.0f, 90.0f, 0.0f));
        });
    engine.LoadScene("Test");
    player->Construct({}, {}, {}, {});
    player->Initialize();
    EXPECT_NEAR(engine::Quat::Angle(player->GetTransform().Rotation(), engine::Quat::Identity), 0.0f, 0.01f);
    EXPECT_NEAR(meshTransform->Forward().x, 1.0f, 1e-4f) << "the mesh keeps facing the way the root faced";
    EXPECT_NEAR(movement->MoveDirection().x, 1.0f, 1e-4f);
    EXPECT_FALSE(movement->IsMoving());
    EXPECT_EQ(movement->AccelerationMultiplier(), 0.0f);
}

TEST_F(CharacterDirectionMovementTest, AMissingDesignerReferenceStopsTheRunNamingIt)
{
    struct Case
    {
        const char* field;
        const char* message;
    };
    // The field names are matched by text, so their spelling must stay exactly that of the fields
    // in the movement.
    const Case cases[] = {
        {"_movementData", "CharacterDirectionMovement 'Hero' has no _movementData"},
        {"_sprintMovementData", "CharacterDirectionMovement 'Hero' has no _sprintMovementData"},
        {"_charaterController", "CharacterDirectionMovement 'Hero' has no _charaterController"},
        {"_groundDetector", "CharacterDirectionMovement 'Hero' has no _groundDetector"},
        {"_rotationMesh", "CharacterDirectionMovement 'Hero' has no _rotationMesh"},
    };
    engine->Scenes().RegisterScene("Test", [](engine::Scene&) {});
    engine.LoadScene("Test");
    engine::Scene& scene = *engine->Scenes().ActiveScene();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.field);
        // A new hero for each case, so that one reference is missing at a time and the message
        // cannot come from an earlier case.
        BuildHero(scene, engine::Vector3{0.0f});
        const std::string field = c.field;
        // The empty reference must have the field's own type, hence the branches. The last one
        // takes _rotationMesh; a new case with another type needs a branch of its own.
        if (field == "_movementData" || field == "_sprintMovementData")
            SetField(*movement, c.field, engine::Ref<MovementData>());
        else if (field == "_charaterController")
            SetField(*movement, c.field, engine::Ref<engine::CharacterController>());
        else if (field == "_groundDetector")
            SetField(*movement, c.field, engine::Ref<GroundDetector>());
        else
            SetField(*movement, c.field, engine::Ref<engine::Transform>());
        EXPECT_THROW(movement->Initialize(), engine::ConfigurationError);
        EXPECT_TRUE(engine.HasLog(engine::LogLevel::Error, c.message)) << engine.DumpLogs();
        // The hero whose initialisation failed is switched off before the next one is built in the
        // same scene.
        player->GetGameObject().SetActive(false);
    }
}

TEST_F(CharacterDirectionMovementTest, ATapStillCarriesTheHeroTheMinimumDistanceBeforeSlowingDown)
{
    Build();
    // The value -1 marks that the slowing down has not begun. He walks toward +z, so a recorded
    // position is not negative and the assertion below can tell the two apart.
    float movedAtDeceleration = -1.0f;
    int accelerations = 0;
    movement->AccelerationStarted.Subscribe([&](CharacterMovementBase&) { ++accelerations; });
    movement->DecelerationStarted.Subscribe([&](CharacterMovementBase&) { movedAtDeceleration = Feet().z; });
    const engine::Vector3 start = Feet();
    // One frame of input and then none: the rest of the 0.6 is covered without the player
    // steering.
    Frame(Forward);
    Frames(Zero, 120);
    EXPECT_EQ(accelerations, 1);
    ASSERT_GE(movedAtDeceleration, 0.0f) << "the release slows him down once the distance is covered";
    EXPECT_GE(movedAtDeceleration - start.z, 0.6f);
    // The event can come up to one frame after the distance is reached. At 6 units a second and 60
    // frames a second that is 0.1, so he may have gone just about 0.7.
    EXPECT_LT(movedAtDeceleration - start.z, 0.6f + 6.0f * Dt + 1e-4f) << "and not later than needed";
    EXPECT_EQ(movement->AccelerationMultiplier(), 0.0f);
    EXPECT_FALSE(movement->IsMoving());
    EXPECT_EQ(Horizontal(movement->PositionDelta()), 0.0f);
}

struct InputCase
{
    const char* name;
    engine::Vector3 input;
    float speed; // expected LastFrameSpeed at full speed; 0: never moves
};

class InputLengthTest : public CharacterDirectionMovementTest, public ::testing::WithParamInterface<InputCase>
{
};

TEST_P(InputLengthTest, ShortInputIsNoneAndLongerInputScalesTheSpeedFromTheMinimumMagnitude)
{
    const InputCase& c = GetParam();
    Build();
    // The sprint starts at once by default: kept off so that the walking speed shows.
    movement->SetCanSpring(false);
    int accelerations = 0;
    movement->AccelerationStarted.Subscribe([&](CharacterMovementBase&) { ++accelerations; });
    const engine::Vector3 start = Feet();
    Frames(c.input, 30);
    // Input below the minimum must not even start the ramp, so the event count is checked along
    // with the position.
    if (c.speed == 0.0f)
    {
        EXPECT_EQ(accelerations, 0);
        EXPECT_NEAR(Horizontal(Feet() - start), 0.0f, 1e-5f);
        EXPECT_EQ(movement->LastFrameSpeed(), 0.0f);
        return;
    }
    EXPECT_TRUE(movement->IsMoving());
    EXPECT_NEAR(movement->LastFrameSpeed(), c.speed, 1e-4f);
    // PositionDelta is compared with the speed itself, so it is a rate per second: 6 at full
    // speed, not the 0.1 covered in one frame.
    EXPECT_NEAR(Horizontal(movement->PositionDelta()), c.speed, 0.01f);
}

// Half input gives 0.575 * 6 = 3.45 and not 3, since the scale does not run in plain proportion to
// the input length.
INSTANTIATE_TEST_SUITE_P(Lengths, InputLengthTest,
                         ::testing::Values(InputCase{"Below", {0.0f, 0.0f, 0.05f}, 0.0f},
                                           InputCase{"Half", {0.0f, 0.0f, 0.5f}, 0.575f * 6.0f},
                                           InputCase{"Full", {0.0f, 0.0f, 1.0f}, 6.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

struct FacingCase
{
    const char* name;
    engine::Vector3 input;
    // The speed before the body turns; once it faces the move, the difference between the cases is
    // gone.
    float speed;
};

class FacingSpeedTest : public CharacterDirectionMovementTest, public ::testing::WithParamInterface<FacingCase>
{
};

TEST_P(FacingSpeedTest, TheSpeedDependsOnHowTheMoveMeetsTheFacingBeforeTheTurnCatchesUp)
{
    const FacingCase& c = GetParam();
    Build();
    // The first frame is too slow and undone (the ramp jumps to full); the second moves at full speed, before
    // the body has turned.
    Frames(c.input, 2);
    EXPECT_NEAR(movement->LastFrameSpeed(), c.speed, 1e-4f);
}

// He starts facing +z, so the same input length gives 6 along the facing, 4 against it and 5
// across it.
INSTANTIATE_TEST_SUITE_P(Facings, FacingSpeedTest,
                         ::testing::Values(FacingCase{"Forward", {0.0f, 0.0f, 1.0f}, 6.0f},
                                           FacingCase{"Backward", {0.0f, 0.0f, -1.0f}, 4.0f},
                                           FacingCase{"Sideways", {1.0f, 0.0f, 0.0f}, 5.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CharacterDirectionMovementTest, AFirstFrameTooSlowIsUndoneAndTheNextMovesAtFullSpeed)
{
    Build();
    const engine::Vector3 start = Feet();
    Frame(Forward);
    // One frame is 1/60 s, which is 1/18 of the 0.3 s ramp, and 6 / 18 = 0.33. The frame is
    // undone, so the position and the last speed show no movement although the multiplier has
    // already gone to 1.
    EXPECT_NEAR(Feet().z, start.z, 1e-5f) << "0.3 s of ramp makes the first frame's speed 0.33, below 0.9";
    EXPECT_EQ(movement->AccelerationMultiplier(), 1.0f);
    EXPECT_EQ(movement->LastFrameSpeed(), 0.0f);
    Frame(Forward);
    EXPECT_NEAR(Feet().z - start.z, 6.0f * Dt, 1e-3f);
}

TEST_F(CharacterDirectionMovementTest, WalkingOffALedgeFallsAtTenPerSecondSquaredAndLandsBackOnGroundedGravity)
{
    // A platform whose top is at y = 1 ending at x = 1, and the floor below.
    Build(
        [](engine::Scene& scene) {
            Box(scene, "Platform", engine::Vector3{-9.5f, 0.5f, 0.0f}, engine::Vector3{21.0f, 1.0f, 10.0f});
        },
        true, engine::Vector3{-2.0f, 1.08f, 0.0f});
    ASSERT_TRUE(movement->IsGrounded());
    // Holds the gravity speed of the airborne frames. Landing counts only once there is a sample,
    // otherwise the grounded frames on the platform would end the loop at once.
    std::vector<float> airborne;
    bool landed = false;
    for (int i = 0; i < 120 && !landed; ++i)
    {
        Frame(engine::Vector3{1.0f, 0.0f, 0.0f});
        if (!movement->IsGrounded())
            airborne.push_back(movement->GravitySpeed());
        else if (!airborne.empty())
            landed = true;
    }
    ASSERT_TRUE(landed) << "the ray reaches the floor";
    // Enough samples for the pairwise check below to mean something; with one or none its loop
    // would pass without comparing.
    ASSERT_GT(airborne.size(), 5u);
    // Differences between neighbouring frames test the acceleration without knowing the exact
    // frame of the fall: -10 / 60 is about -0.167 a frame.
    for (std::size_t i = 1; i < airborne.size(); ++i)
        EXPECT_NEAR(airborne[i] - airborne[i - 1], -10.0f * Dt, 1e-4f) << "frame " << i;
    // Landing puts the gravity speed back to the small grounded value, so the speed of the fall is
    // not carried on.
    EXPECT_NEAR(movement->GravitySpeed(), -0.1f, 1e-6f);
    EXPECT_LT(Feet().y, 0.05f + detector->RayLength()) << "the ray meets the floor before his feet do";
    // From there the grounded gravity lowers him onto the floor while he walks on (slowly: the floor ends).
    Frames(engine::Vector3{0.2f, 0.0f, 0.0f}, 300);
    EXPECT_TRUE(movement->IsGrounded());
    EXPECT_NEAR(movement->GravitySpeed(), -0.1f, 1e-6f);
    // 300 frames are 5 s, and 0.1 a second over that time can lower him by 0.5. He comes to rest
    // one skin width above the floor.
    EXPECT_NEAR(Feet().y, controller->SkinWidth(), 0.03f);
}

TEST_F(CharacterDirectionMovementTest, TeleportSettlesOnTheGroundFacingTheWayAskedAndEndsEveryRamp)
{
    Build();
    // Past the minimum distance, so that the release slows him down.
    Frames(Forward, 10);
    // Set without running a frame, so the teleport arrives while the ramp down is still under way.
    movement->SetMoveDirection(Zero);
    ASSERT_EQ(movement->Acceleration().TargetMultiplier(), 0.0f) << "slowing down";
    // A scripted scene switched the controller off; the teleport switches it back on.
    movement->SetCharacterControllerEnabled(false);
    // The facing asked for points mostly upward. Without its y it is (2, 0, 0), which normalises
    // to +x.
    movement->TeleportTo(engine::Vector3{5.0f, 0.15f, -3.0f}, engine::Vector3{2.0f, 5.0f, 0.0f});
    EXPECT_TRUE(controller->Enabled());
    EXPECT_EQ(movement->AccelerationMultiplier(), 0.0f);
    EXPECT_EQ(movement->LastFrameSpeed(), 0.0f);
    EXPECT_EQ(movement->PositionDelta(), Zero);
    EXPECT_NEAR(Feet().x, 5.0f, 1e-5f);
    EXPECT_NEAR(Feet().z, -3.0f, 1e-5f);
    EXPECT_NEAR(Feet().y, controller->SkinWidth(), 0.01f) << "one move down settles him on the floor";
    EXPECT_NEAR(meshTransform->Forward().x, 1.0f, 1e-4f) << "the facing is flattened";
    engine.Step(1);
    EXPECT_TRUE(movement->IsGrounded());
    // A target rotation left from before the teleport would show here as a turn still to make.
    EXPECT_EQ(movement->FrameAngleDifference(), 0.0f) << "the target rotation is the new facing";
}

namespace
{
// Counts the trigger contacts of the object it sits on, so that a leave and a return inside one
// teleport show up as extra counts.
class ContactJournal final : public engine::Component
{
public:
    void OnTriggerEnter(engine::Collider&) override { ++enters; }
    void OnTriggerExit(engine::Collider&) override { ++exits; }
    int enters = 0, exits = 0;
};
} // namespace

// A stop undoes the last small move and an arrival snaps onto the point, each by a teleport: a zone the hero stands
// in must not see him leave and come back (its work would start over), while a teleport out of it is an exit.
TEST_F(CharacterDirectionMovementTest, ATeleportWithinAZoneKeepsHimInsideAndOneOutOfItLeaves)
{
    ContactJournal* zone = nullptr;
    Build(
        [&](engine::Scene& scene)
        {
            // Centred at 1.5 and 2 high, it spans y from 0.5 to 2.5, which keeps it clear of the
            // floor. It reaches 2 to each side in x and z.
            engine::GameObject& box =
                Box(scene, "Zone", engine::Vector3{0.0f, 1.5f, 0.0f}, engine::Vector3{4.0f, 2.0f, 4.0f});
            // A solid box would push against him; as a trigger it only reports contacts.
            box.GetComponent<engine::BoxCollider>()->SetIsTrigger(true);
            zone = &box.AddComponent<ContactJournal>();
        });
    ASSERT_EQ(zone->enters, 1) << "he stands in it (the floor below does not reach it)";
    movement->TeleportTo(Feet(), Forward);
    engine.Step(2);
    // A shift of 0.5 is well within the 2 units the zone reaches. The two steps let physics report
    // a contact change if there was one.
    movement->TeleportTo(Feet() + engine::Vector3{0.5f, 0.0f, 0.0f}, Forward);
    engine.Step(2);
    EXPECT_EQ(zone->exits, 0) << "still inside";
    EXPECT_EQ(zone->enters, 1);
    movement->TeleportTo(engine::Vector3{10.0f, 0.1f, 0.0f}, Forward);
    engine.Step(2);
    EXPECT_EQ(zone->exits, 1) << "teleported out";
}

TEST_F(CharacterDirectionMovementTest, MoveToIsIgnoredWhileThePlayerSteersAndSnapsOntoThePointOtherwise)
{
    Build();
    Frames(Forward, 5);
    // He is still being steered here, so the order must be dropped, not kept for later.
    movement->MoveTo(engine::Vector3{0.0f, 0.0f, -5.0f}, Forward);
    EXPECT_FALSE(movement->InAutoMovingMode());
    Frames(Zero, 60);

    const engine::Vector3 target{3.0f, 0.0f, 4.0f};
    const engine::Vector3 facing{1.0f, 0.0f, 0.0f};
    movement->MoveTo(target, facing);
    EXPECT_TRUE(movement->InAutoMovingMode());
    int frames = 0;
    // The cap of 600 frames, 10 s, turns a walk that does not arrive into a failed assertion
    // instead of an endless loop.
    while (movement->InAutoMovingMode() && frames < 600)
    {
        engine.Step(1);
        ++frames;
    }
    ASSERT_FALSE(movement->InAutoMovingMode()) << "within 0.1 of the point he snaps onto it";
    // The tolerance is far tighter than the 0.1 at which he snaps, so merely stopping near the
    // point would fail.
    EXPECT_NEAR(Feet().x, target.x, 1e-5f);
    EXPECT_NEAR(Feet().z, target.z, 1e-5f);
    EXPECT_TRUE(movement->IsStandingAt(target));
    // Arriving ends the automatic mode before the turn is necessarily done, so he gets 4 s to
    // reach the facing.
    engine.Step(240);
    EXPECT_TRUE(movement->IsStandingAtAndFacing(target, facing)) << meshTransform->Forward().x;
    // The direction (1, 0, 0.05) is atan(0.05), about 2.9 degrees, away from +x.
    EXPECT_FALSE(movement->IsStandingAtAndFacing(target, engine::Vector3{1.0f, 0.0f, 0.05f}))
        << "3 degrees off is not facing for the hero";
    EXPECT_FALSE(movement->IsStandingAt(target + engine::Vector3{0.11f, 0.0f, 0.0f}));
}

TEST_F(CharacterDirectionMovementTest, SwitchingTheLogicOffStopsHimWhereHeIsAndKeepsTheDirection)
{
    Build();
    Frames(Forward, 10);
    const engine::Vector3 before = Feet();
    // No frame runs between this and the checks: the stop must take effect within the call.
    movement->DisableLogic();
    EXPECT_NEAR(Feet().z, before.z, 1e-5f);
    EXPECT_EQ(movement->LastFrameSpeed(), 0.0f);
    EXPECT_EQ(movement->PositionDelta(), Zero);
    // The direction outlives the switch-off, and the setter below must not replace it while the
    // logic is off.
    EXPECT_EQ(movement->MoveDirection(), Forward);
    movement->SetMoveDirection(engine::Vector3{1.0f, 0.0f, 0.0f});
    EXPECT_EQ(movement->MoveDirection(), Forward) << "ignored while off";
}

TEST_F(CharacterDirectionMovementTest, TheBodyTurnsTowardTheMoveAndReportsTheTurnLeft)
{
    Build();
    // At full speed the blend rate (100 a second) turns him within one frame; a tenth of it shows the turn.
    int owner = 0;
    // The address of owner is the key under which the multiplier is held. The same address must be
    // given to take it off again.
    movement->RotationSpeedMultiplier().AddMultiplier(&owner, 0.1f);
    Frames(engine::Vector3{1.0f, 0.0f, 0.0f}, 2);
    EXPECT_LT(movement->FrameAngleDifference(), 0.0f) << "turning right from +z to +x is clockwise seen from above";
    EXPECT_LT(movement->TotalAngleDifference(), 0.0f);
    EXPECT_GT(meshTransform->Forward().x, 0.0f);
    EXPECT_GT(meshTransform->Forward().z, 0.0f) << "only part of the way";
    movement->RotationSpeedMultiplier().RemoveMultiplier(&owner);
    // With the multiplier gone the blend is back at its full rate, and the remaining angle must
    // close to within half a degree.
    Frames(engine::Vector3{1.0f, 0.0f, 0.0f}, 120);
    EXPECT_NEAR(meshTransform->Forward().x, 1.0f, 1e-3f);
    EXPECT_NEAR(movement->TotalAngleDifference(), 0.0f, 0.5f);
}

TEST_F(CharacterDirectionMovementTest, MovementDataTakenAwayDuringPlayLeavesHimStanding)
{
    Build();
    Frames(Forward, 10);
    // Null is accepted during play, unlike at Initialize, where missing data throws.
    movement->SetMovementData(nullptr);
    const engine::Vector3 before = Feet();
    // Both steering and release run without data, since each goes through a different part of the
    // ramp.
    Frames(Forward, 10);
    Frames(Zero, 10);
    EXPECT_EQ(Feet(), before);
    // The fixture keeps ownership; the movement is handed the bare pointer.
    movement->SetMovementData(normalData.get());
    Frames(Forward, 10);
    EXPECT_GT(Feet().z, before.z) << "new data moves him again";
}

struct GroundChange
{
    const char* name;
    // Receives the ground object after the hero has settled on it, and may destroy it, so the test
    // does not touch the ground afterwards.
    std::function<void(engine::GameObject&)> change;
    bool grounded; // after it
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter. Without it a
// failing case would be shown as raw bytes.
void PrintTo(const GroundChange& c, std::ostream* out)
{
    *out << c.name;
}

class GroundChangeTest : public CharacterDirectionMovementTest, public ::testing::WithParamInterface<GroundChange>
{
};

// Standing still he casts no ray while his ground stays put, but whatever happens to that ground is seen.
TEST_P(GroundChangeTest, GroundChangedUnderTheHeroStandingStillIsSeen)
{
    const GroundChange& c = GetParam();
    engine::GameObject* ground = nullptr;
    Build(
        [&](engine::Scene& scene) {
            // The false below leaves this box as his sole support, so taking it away must drop
            // him. It spans -2 to 2 in x and z with its top at y = 0.
            ground = &Box(scene, "Ground", engine::Vector3{0.0f, -0.5f, 0.0f}, engine::Vector3{4.0f, 1.0f, 4.0f});
        },
        false);
    // Settles him first, so that the change falls in the state in which no ray is being cast.
    Frames(Zero, 30);
    ASSERT_TRUE(movement->IsGrounded());
    const float standing = Feet().y;
    c.change(*ground);
    Frames(Zero, 10);
    EXPECT_EQ(movement->IsGrounded(), c.grounded);
    // Ten frames of falling at 10 per second squared give about -1.7, while the grounded speed is
    // -0.1. The limit of -0.5 lies between them.
    if (c.grounded)
        EXPECT_NEAR(Feet().y, standing, 1e-4f);
    else
        EXPECT_LT(movement->GravitySpeed(), -0.5f) << "gravity pulls him";
}

INSTANTIATE_TEST_SUITE_P(
    Changes, GroundChangeTest,
    ::testing::Values(
        GroundChange{"switched_off",
                     [](engine::GameObject& g) { g.GetComponent<engine::BoxCollider>()->SetEnabled(false); }, false},
        GroundChange{"destroyed", [](engine::GameObject& g) { engine::Object::Destroy(g); }, false},
        GroundChange{"moved_away",
                     [](engine::GameObject& g) {
                         // At x = 10 the box spans 8 to 12, far from the hero at the origin.
                         g.GetTransform().SetPosition(engine::Vector3{10.0f, -0.5f, 0.0f});
                     },
                     false},
        GroundChange{"shrunk_still_under_him",
                     [](engine::GameObject& g) {
                         // The centre and the height scale stay as they were, so the top is still
                         // at y = 0 beneath him.
                         g.GetTransform().SetLocalScale(engine::Vector3{0.1f, 1.0f, 0.1f});
                     },
                     true},
        GroundChange{"lowered",
                     [](engine::GameObject& g) {
                         // The top drops to -4.5, which is out of the ray's reach.
                         g.GetTransform().SetPosition(engine::Vector3{0.0f, -5.0f, 0.0f});
                     },
                     false},
        GroundChange{"made_a_trigger",
                     [](engine::GameObject& g) { g.GetComponent<engine::BoxCollider>()->SetIsTrigger(true); }, false},
        GroundChange{"put_on_a_layer_the_ray_skips", [](engine::GameObject& g) { g.SetLayer(2); }, false},
        GroundChange{"slid_a_little",
                     [](engine::GameObject& g) {
                         // Slid by 1 it spans x from -1 to 3, so he still stands on it: a changed
                         // ground must be looked at again, not taken as lost.
                         g.GetTransform().SetPosition(engine::Vector3{1.0f, -0.5f, 0.0f});
                     },
                     true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CharacterDirectionMovementTest, ASteadyFrameOfTheHeroWalkingAllocatesNothing)
{
    Build();
    // The first second of walking is left out of the count, so one-time allocations at the start
    // do not fail the test.
    Frames(Forward, 60);
    engine::testing::AllocationCounter counter;
    Frames(Forward, 60);
    EXPECT_EQ(counter.Count(), 0u);
}

TEST_F(CharacterDirectionMovementTest, APausedFrameThroughEveryRampAndPushKeepsSpeedAndPositionFinite)
{
    Build();
    // With the sprint off, full speed stays at the 6 on which the last check relies.
    movement->SetCanSpring(false);
    Frames(Forward, 20);
    // A frame time of zero is the hard case: a rate got by dividing a distance by it would be
    // infinite or not a number.
    engine.SetFrameTime(0.0f);
    // Released at full speed and steered again before the frame: the ramp up starts while the multiplier is
    // still 1, with nothing left to cover.
    movement->SetMoveDirection(Zero);
    Frame(Forward);
    EXPECT_EQ(movement->AccelerationMultiplier(), 1.0f);
    const auto finite = [](const engine::Vector3& v)
    { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); };
    EXPECT_TRUE(finite(movement->DesiredMoveDelta()));
    // A push in no direction on the paused frame.
    player->Pushable()->Push(Zero, 5.0f);
    // The push has no direction to normalise and the frame has no length, so both divisors are
    // zero together.
    Frame(Forward);
    EXPECT_TRUE(finite(movement->ConstantPushForce()));
    EXPECT_TRUE(finite(movement->DesiredMoveDelta()));
    EXPECT_TRUE(std::isfinite(movement->LastFrameSpeed()));
    EXPECT_TRUE(finite(Feet()));
    engine.SetFrameTime(Dt);
    // Measured after the paused frames, so the distance covers just the two frames that follow.
    const engine::Vector3 before = Feet();
    Frames(Forward, 2);
    ASSERT_TRUE(finite(Feet()));
    // Two frames of 0.1 give 0.2. The multiplier is still 1, so no first frame is undone as it
    // would be from rest.
    EXPECT_NEAR(Feet().z - before.z, 2.0f * 6.0f * Dt, 1e-3f) << "and he walks on at full speed";
}

} // namespace Quorvane::Characters::Tests
