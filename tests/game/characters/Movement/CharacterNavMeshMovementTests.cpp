/*
 * Drives workers' nav-mesh movement in a stepped test engine and checks where they stand, which
 * way they face, what their agent is set to and which events listeners hear. A test makes its
 * workers through the fixture, gives an order to the movement, steps frames, then reads back both
 * the movement and the agent under it. Two things can turn the body, the agent along its path and
 * the movement toward its target facing, and several tests exist to pin down which of them acts
 * when. Journals have to subscribe before the order they are meant to record. The last two tests
 * count allocations, so they warm up before counting.
 */
#include "CharacterNavMeshMovementFixture.h"
#include "engine/testing/AllocationCounter.h"

#include <cmath>
#include <ostream>

namespace QuorvaneTests::NavMovement
{
namespace
{

// Yaw 0 is +z and yaw 90 is +x, because the rotation is about +y and applied to the +z axis. The
// result has unit length and no height.
engine::Vector3 Direction(float yawDegrees)
{
    return engine::Quat::AngleAxis(yawDegrees, engine::Vector3{0.0f, 1.0f, 0.0f}) * engine::Vector3{0.0f, 0.0f, 1.0f};
}

// The inverse of Direction, signed, so a turn to the left reads negative. Facing exactly backwards
// may come out as 180 or -180, so tests of that facing compare the absolute value.
float Yaw(const engine::Transform& transform)
{
    const engine::Vector3 forward = transform.Forward();
    return engine::Vec::SignedAngle(engine::Vector3{0.0f, 0.0f, 1.0f}, forward, engine::Vector3{0.0f, 1.0f, 0.0f});
}

// Serves both as a point to walk to and as a record of a destination event, so the two can be
// compared field by field.
struct Destination
{
    engine::Vector3 position;
    engine::Vector3 forward;
};

// Records what a movement announces. The handlers capture this object's address, so it must not be
// copied or moved once built.
class MovementJournal
{
public:
    explicit MovementJournal(CharacterNavMeshMovement& movement)
    {
        movement.AccelerationStarted.Subscribe([this](CharacterMovementBase&) { entries.push_back("Acceleration"); });
        movement.DecelerationStarted.Subscribe([this](CharacterMovementBase&) { entries.push_back("Deceleration"); });
        // Both vectors arrive by reference and are copied into the entry, so the record can be
        // read after the event has returned.
        movement.DestinationChanged.Subscribe(
            [this](CharacterNavMeshMovement&, const engine::Vector3& position, const engine::Vector3& forward) {
                destinations.push_back({position, forward});
            });
    }

    // Starts and stops in the order heard. Destinations go to a list of their own, so the order
    // between the two kinds is not recorded.
    std::vector<std::string> entries;
    std::vector<Destination> destinations;
};

} // namespace

TEST_F(NavCharacterTest, AWorkerReachesEachPointFacingItsWayWithOneStartAndOneStopPerLeg)
{
    NavWorker worker = MakeWorker("Worker", engine::Vector3{-6.0f, 0.0f, -6.0f});
    MovementJournal journal(*worker.movement);
    const Destination points[] = {
        {engine::Vector3{6.0f, 0.0f, -6.0f}, Direction(90.0f)},
        {engine::Vector3{6.0f, 0.0f, 6.0f}, Direction(180.0f)},
        {engine::Vector3{-6.0f, 0.0f, 6.0f}, Direction(-45.0f)},
    };
    for (const Destination& point : points)
    {
        // The order is given before the journal is cleared, so whatever the call itself or the
        // previous leg recorded is dropped and the start must be heard in the stepped frames. The
        // destinations are not cleared and add up over the legs.
        worker.movement->MoveTo(point.position, point.forward);
        journal.entries.clear();
        // Each leg is 12 units long, about 4.8 s at the walking speed of 2.5, so 12 s leaves room
        // for speeding up, braking and turning.
        ASSERT_TRUE(
            StepUntil([&] { return worker.movement->IsStandingAtAndFacing(point.position, point.forward); }, 12.0f))
            << "stuck at " << worker.movement->Position().x << ", " << worker.movement->Position().z;
        EXPECT_LE(HorizontalDistance(worker.movement->Position(), point.position), 0.1f);
        // Ten degrees is the slack that IsStandingAtAndFacing itself allows, so nothing tighter
        // can be asked for at this moment.
        EXPECT_LE(engine::Vec::Angle(worker.body->Forward(), point.forward), 10.0f);
        // Standing, it goes on turning until it faces the way exactly, once the agent has braked its last creep.
        ASSERT_TRUE(StepUntil([&] { return worker.agent->Velocity() == engine::Vector3{0.0f}; }, 2.0f));
        // The ten degrees that may be left take less than 0.03 s at 360 degrees per second, so
        // half a second is ample.
        engine.StepSeconds(0.5);
        EXPECT_LT(engine::Vec::Angle(worker.body->Forward(), point.forward), 0.5f);
        EXPECT_FALSE(worker.movement->IsMoving());
        // One pair per leg: a worker that halted and set off again on the way would leave more
        // entries.
        EXPECT_EQ(journal.entries, (std::vector<std::string>{"Acceleration", "Deceleration"}));
    }
    // One event for each MoveTo, not one for each path corner or frame.
    ASSERT_EQ(journal.destinations.size(), 3u);
    EXPECT_EQ(journal.destinations[2].position, points[2].position);
    EXPECT_EQ(journal.destinations[2].forward, points[2].forward);
}

TEST_F(NavCharacterTest, WhileWalkingItReportsItsSpeedAndTheAgentsVelocity)
{
    NavWorker worker = MakeWorker("Worker", engine::Vector3{-8.0f, 0.0f, 0.0f});
    worker.movement->MoveTo(engine::Vector3{8.0f, 0.0f, 0.0f}, Direction(90.0f));
    // At 2.5 units a second he has covered at most 5 of the 16 units, so the readings come from
    // full walking speed, well before braking.
    engine.StepSeconds(2.0);
    EXPECT_TRUE(worker.movement->IsMoving());
    // The value is a velocity in units per second, not the distance covered in the last frame,
    // which would be far smaller than 2.5.
    EXPECT_NEAR(engine::Vec::Magnitude(worker.movement->PositionDelta()), 2.5f, 0.1f);
    EXPECT_NEAR(worker.movement->LastFrameSpeed(), 2.5f, 0.1f);
    // Not a unit vector either: its x is the speed along the way, 2.5 rather than 1.
    EXPECT_NEAR(worker.movement->MoveDirection().x, 2.5f, 0.1f);
    EXPECT_TRUE(worker.movement->IsGrounded());
    EXPECT_TRUE(worker.movement->InAutoMovingMode());
    EXPECT_FALSE(worker.movement->IsSprinting());
    EXPECT_FALSE(worker.movement->IsReachedTarget());
    EXPECT_FLOAT_EQ(worker.movement->AccelerationMultiplier(), 1.0f);
    // This movement ignores the request: the getter still answers false after it.
    worker.movement->SetCanSpring(true);
    EXPECT_FALSE(worker.movement->CanSpring());
}

// One point beyond the mesh's edge, given as a distance along +x from that edge.
struct OffMeshCase
{
    const char* name;
    float offMesh;
    // Whether the agent's destination is the point asked for itself (no mesh within 5 of it).
    bool keepsTheRequestedPoint;
};

// GoogleTest prints a parameter through this operator when a case fails; without it the struct
// would be shown as raw bytes.
std::ostream& operator<<(std::ostream& out, const OffMeshCase& c)
{
    return out << c.name;
}

class OffMeshTest : public NavCharacterTest, public ::testing::WithParamInterface<OffMeshCase>
{
};

// Within 5 of the mesh the nearest mesh point becomes the destination; further out the point itself stays the
// destination and the agent heads for the mesh nearest it. Either way the listeners hear the point asked for.
TEST_P(OffMeshTest, APointOffTheMeshIsSampledWithinFiveElseKeptAndReportedAsRequested)
{
    const OffMeshCase& c = GetParam();
    NavWorker worker = MakeWorker("Worker", engine::Vector3{0.0f, 0.0f, 0.0f});
    MovementJournal journal(*worker.movement);
    // A first walk the other way, so the point off the mesh redirects an agent already moving and
    // its event is the second one, at index 1.
    worker.movement->MoveTo(engine::Vector3{-8.0f, 0.0f, 0.0f}, Direction(0.0f));
    engine.StepSeconds(1.0);
    ASSERT_TRUE(worker.movement->IsMoving());
    // The border is read from the mesh, so the cases hold their distance from it wherever it lies.
    const float edge = MeshEdgeX();
    const engine::Vector3 requested{edge + c.offMesh, 0.0f, 0.0f};
    worker.movement->MoveTo(requested, Direction(90.0f));
    ASSERT_EQ(journal.destinations.size(), 2u);
    // Exact equality: the event carries the vector that was passed in, even in the case where the
    // agent was given the sampled point.
    EXPECT_EQ(journal.destinations[1].position, requested);
    // With ThreeOff the agent's destination is pulled back 3 units to the edge; with SixOff it
    // stays at edge + 6, a place the agent can't reach.
    if (c.keepsTheRequestedPoint)
        EXPECT_EQ(worker.agent->Destination(), requested);
    else
        EXPECT_NEAR(worker.agent->Destination().x, edge, 0.01f);
    // Time for up to 20 units at 2.5 a second, as he first has to undo the second spent walking
    // toward -x.
    engine.StepSeconds(8.0);
    // The agent keeps its radius off the mesh's border while it brakes there.
    EXPECT_NEAR(worker.movement->Position().x, edge, 0.5f) << "stopped on the way instead of walking to the edge";
}

// Three and six lie on either side of the limit of 5; twenty shows that distance beyond the limit
// makes no further difference.
INSTANTIATE_TEST_SUITE_P(Cases, OffMeshTest,
                         ::testing::Values(OffMeshCase{"ThreeOff", 3.0f, false}, OffMeshCase{"SixOff", 6.0f, true},
                                           OffMeshCase{"TwentyOff", 20.0f, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// How far a standing worker gets from yaw 0 in the given time, with his turning rate scaled by
// rotationFactor.
struct TurnCase
{
    const char* name;
    float rotationFactor;
    float seconds;
    float expectedDegrees;
};

std::ostream& operator<<(std::ostream& out, const TurnCase& c)
{
    return out << c.name;
}

class StandingTurnTest : public NavCharacterTest, public ::testing::WithParamInterface<TurnCase>
{
};

// The worker's data turns at 360 degrees per second standing, scaled by the rotation multiplier.
TEST_P(StandingTurnTest, AStandingCharacterTurnsAtTheStandingRateInDegreesPerSecond)
{
    const TurnCase& c = GetParam();
    NavWorker worker = MakeWorker("Worker", engine::Vector3{0.0f, 0.0f, 0.0f});
    // Its address is what the multiplier is registered under; the value plays no part.
    const int owner = 0;
    // A factor of 1 registers nothing, so those cases run with no multiplier at all.
    if (c.rotationFactor != 1.0f)
        worker.movement->RotationSpeedMultiplier().AddMultiplier(&owner, c.rotationFactor);
    // Short of 180 there is one shorter way round, so the yaw can only grow from 0 and its sign is
    // settled.
    worker.movement->SetTargetRotation(Direction(170.0f));
    engine.StepSeconds(c.seconds);
    // The slack is one frame's turn at the scaled rate. HalfRate expects 360 * 0.5 * 0.25 = 45;
    // with a factor of 0 only 0.01 is left, so the body must not turn at all.
    EXPECT_NEAR(Yaw(*worker.body), c.expectedDegrees, 360.0f * c.rotationFactor * Frame + 0.01f);
}

// ReachesAndStays has time for 360 degrees but only 170 to turn, so it fails if the turn runs past
// its target.
INSTANTIATE_TEST_SUITE_P(Cases, StandingTurnTest,
                         ::testing::Values(TurnCase{"FullRate", 1.0f, 0.25f, 90.0f},
                                           TurnCase{"HalfRate", 0.5f, 0.25f, 45.0f},
                                           TurnCase{"ReachesAndStays", 1.0f, 1.0f, 170.0f},
                                           TurnCase{"StoppedByAZeroFactor", 0.0f, 1.0f, 0.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

// A point and a facing asked about, relative to a worker standing at yaw 0. With zeroForward set,
// yawOff is not used.
struct FacingCase
{
    const char* name;
    float offsetX;
    float yawOff;
    bool zeroForward;
    bool standingAndFacing;
};

std::ostream& operator<<(std::ostream& out, const FacingCase& c)
{
    return out << c.name;
}

class FacingTest : public NavCharacterTest, public ::testing::WithParamInterface<FacingCase>
{
};

TEST_P(FacingTest, TenDegreesOfFacingAndATenthOfAUnitCountAsStandingThere)
{
    const FacingCase& c = GetParam();
    NavWorker worker = MakeWorker("Worker", engine::Vector3{0.0f, 0.0f, 0.0f});
    const engine::Vector3 root = worker.movement->Position();
    // Three units above the root: the expected results hold only if height is left out of the
    // distance.
    const engine::Vector3 point{root.x + c.offsetX, root.y + 3.0f, root.z};
    // A zero vector names no direction, and the check treats it as already satisfied rather than
    // as never met.
    const engine::Vector3 forward = c.zeroForward ? engine::Vector3{0.0f} : Direction(c.yawOff);
    EXPECT_EQ(worker.movement->IsStandingAtAndFacing(point, forward), c.standingAndFacing);
    // IsStandingAt looks at distance alone, so ElevenDegreesOff still counts as standing there
    // although the combined check refuses it.
    EXPECT_EQ(worker.movement->IsStandingAt(point), std::abs(c.offsetX) <= 0.1f);
}

// The pairs 9.5 and 11 degrees, and 0.09 and 0.11 units, close in on the two limits from both
// sides without landing on them, where rounding would decide.
INSTANTIATE_TEST_SUITE_P(Cases, FacingTest,
                         ::testing::Values(FacingCase{"Exact", 0.0f, 0.0f, false, true},
                                           FacingCase{"NineDegreesOff", 0.0f, 9.5f, false, true},
                                           FacingCase{"NineDegreesOffTheOtherWay", 0.0f, -9.5f, false, true},
                                           FacingCase{"ElevenDegreesOff", 0.0f, 11.0f, false, false},
                                           FacingCase{"ZeroForwardCountsAsFacing", 0.0f, 0.0f, true, true},
                                           FacingCase{"JustWithinTheDistance", 0.09f, 0.0f, false, true},
                                           FacingCase{"JustBeyondTheDistance", 0.11f, 0.0f, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(NavCharacterTest, WhileMovingTheAgentTurnsTheRootUnlessTheRotationIsForced)
{
    NavWorker worker = MakeWorker("Worker", engine::Vector3{-8.0f, 0.0f, 0.0f});
    EXPECT_TRUE(worker.movement->AutoRotationEnabled());
    EXPECT_TRUE(worker.agent->UpdateRotation()) << "standing, the agent's own rotation stays on";
    // Forced before the order to walk, so there is no walking frame in which the agent could turn
    // the body first.
    worker.movement->SetForceUpdateRotation(true);
    EXPECT_TRUE(worker.movement->ForceUpdateRotation());
    EXPECT_FALSE(worker.movement->AutoRotationEnabled());
    // Forced, the body turns to its target facing at the standing rate while it walks, and only so.
    worker.movement->MoveTo(engine::Vector3{8.0f, 0.0f, 0.0f}, Direction(-90.0f));
    // 0.125 s at 360 degrees per second is 45 degrees. The target facing is opposite to the way he
    // walks, so a turn by the agent would show up with the other sign.
    engine.StepSeconds(0.125);
    ASSERT_TRUE(worker.movement->IsMoving());
    EXPECT_FALSE(worker.agent->UpdateRotation());
    EXPECT_NEAR(Yaw(*worker.body), -45.0f, 360.0f * Frame + 0.01f) << "the agent turned it toward its way";
    // Another 90 degrees would be possible but only 45 are left, so the body has to stop at -90.
    engine.StepSeconds(0.25);
    EXPECT_NEAR(Yaw(*worker.body), -90.0f, 0.01f);

    // No frame is stepped between a setter and the check after it: the agent's flag has to change
    // within the call.
    worker.movement->SetForceUpdateRotation(false);
    EXPECT_TRUE(worker.agent->UpdateRotation());
    worker.movement->SetAutoRotationEnabled(false);
    EXPECT_FALSE(worker.agent->UpdateRotation());
    // He is still walking here, and the facing he already has is his target, so any change would
    // come from the agent.
    engine.StepSeconds(0.25);
    EXPECT_NEAR(Yaw(*worker.body), -90.0f, 0.01f) << "nobody turns a moving body without auto-rotation";
    worker.movement->SetAutoRotationEnabled(true);
    EXPECT_TRUE(worker.agent->UpdateRotation());
    // The agent turns at 540 degrees per second, 270 in this time, enough for the 180 from -90 to
    // 90.
    engine.StepSeconds(0.5);
    EXPECT_NEAR(Yaw(*worker.body), 90.0f, 1.0f) << "walking +x, the agent faces its way";
}

// Arriving, the agent creeps the last hundredths of a unit and turns the body along that creep, the character
// already standing; once it has braked, the body turns to the target facing.
TEST_F(NavCharacterTest, OnArrivalTheBodyTurnsToTheTargetFacingOnceTheAgentHasBraked)
{
    NavWorker worker = MakeWorker("Worker", engine::Vector3{-4.0f, 0.0f, 0.0f});
    // He arrives walking +x, at yaw 90, while the target facing is -90: the largest turn possible.
    const engine::Vector3 goal{4.0f, 0.0f, 0.0f};
    worker.movement->MoveTo(goal, Direction(-90.0f));
    // Not moving is also true before the walk gets going, so the place is checked along with it.
    ASSERT_TRUE(StepUntil([&] { return !worker.movement->IsMoving() && worker.movement->IsStandingAt(goal); }, 8.0f));
    // The agent keeps the right to turn the body even after the character counts as standing,
    // which is why the test next waits for its velocity to reach zero.
    EXPECT_TRUE(worker.agent->UpdateRotation());
    EXPECT_TRUE(worker.movement->AutoRotationEnabled());
    ASSERT_TRUE(StepUntil([&] { return worker.agent->Velocity() == engine::Vector3{0.0f}; }, 2.0f));
    // 180 degrees to turn at 360 per second.
    engine.StepSeconds(0.55);
    EXPECT_NEAR(Yaw(*worker.body), -90.0f, 0.5f);
}

// One combination of the two rotation switches, with whether the creeping agent is then expected
// to turn the body.
struct StandingRotationCase
{
    const char* name;
    bool forced;
    bool autoRotation; // set when not forced
    bool agentTurnsIt;
};

std::ostream& operator<<(std::ostream& out, const StandingRotationCase& c)
{
    return out << c.name;
}

class StandingAgentRotationTest : public NavCharacterTest, public ::testing::WithParamInterface<StandingRotationCase>
{
};

// A character standing (its speed below a tenth of a unit a second) while its agent creeps: the agent turns it
// toward its way where the automatic rotation is on and the rotation is not forced, and nothing else does.
TEST_P(StandingAgentRotationTest, AStandingCharacterIsTurnedByItsAgentWhereAutoRotationIsOnAndNotForced)
{
    const StandingRotationCase& c = GetParam();
    NavWorker worker = MakeWorker("Worker", engine::Vector3{0.0f, 0.0f, 0.0f});
    // With a standing rate of 0 the movement can't turn the body itself, so any change of yaw is
    // the agent's doing.
    MovementData noStandingTurn;
    SetField(noStandingTurn, "_rotateSpeed", 540.0f);
    SetField(noStandingTurn, "_rotateSpeedStanding", 0.0f);
    worker.movement->SetMovementData(&noStandingTurn);
    if (c.forced)
        worker.movement->SetForceUpdateRotation(true);
    else
        worker.movement->SetAutoRotationEnabled(c.autoRotation);
    engine.Step(1);
    // A creep along +x that the agent's tiny acceleration barely brakes.
    worker.agent->ResetPath();
    worker.agent->SetAcceleration(0.01f);
    // 0.05 is below the tenth of a unit a second that counts as moving. Braking at 0.01 for half a
    // second takes away 0.005 and leaves about 0.045, still above the 0.04 checked below.
    worker.agent->SetVelocity(engine::Vector3{0.05f, 0.0f, 0.0f});
    engine.StepSeconds(0.5);
    // Without a creep the cases that expect no turn would pass for the wrong reason.
    ASSERT_GT(engine::Vec::Magnitude(worker.agent->Velocity()), 0.04f);
    EXPECT_FALSE(worker.movement->IsMoving());
    if (c.agentTurnsIt)
        EXPECT_NEAR(Yaw(*worker.body), 90.0f, 1.0f) << "the agent left the standing character unturned";
    else
        EXPECT_NEAR(Yaw(*worker.body), 0.0f, 0.01f);
    // The movement was handed the address of a local, so the fixture's data goes back before that
    // local is destroyed.
    worker.movement->SetMovementData(data.get());
}

INSTANTIATE_TEST_SUITE_P(Cases, StandingAgentRotationTest,
                         ::testing::Values(StandingRotationCase{"AutoRotationOn", false, true, true},
                                           StandingRotationCase{"AutoRotationOff", false, false, false},
                                           StandingRotationCase{"Forced", true, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Cut-scenes and scripted stops rely on the character standing where it is told to stop, at once.
TEST_F(NavCharacterTest, ForceStopMovementStopsAtOnceWhereItStands)
{
    NavWorker worker = MakeWorker("Worker", engine::Vector3{-8.0f, 0.0f, 0.0f});
    MovementJournal journal(*worker.movement);
    worker.movement->MoveTo(engine::Vector3{8.0f, 0.0f, 0.0f}, Direction(90.0f));
    engine.StepSeconds(2.0);
    // He must be at full walking speed, or stopping at once would prove nothing.
    ASSERT_NEAR(engine::Vec::Magnitude(worker.agent->Velocity()), 2.5f, 0.1f);
    // Read before the stop, since the stop has to announce exactly this position as the new
    // destination.
    const engine::Vector3 stoppedAt = worker.movement->Position();
    worker.movement->ForceStopMovement();
    EXPECT_EQ(journal.destinations.back().position, stoppedAt);
    engine.StepSeconds(1.0);
    // At 2.5 units a second 0.05 is 0.02 s of walking, so the agent can't have braked gradually or
    // gone on toward its old goal.
    EXPECT_LT(HorizontalDistance(worker.movement->Position(), stoppedAt), 0.05f);
    EXPECT_FALSE(worker.movement->IsMoving());
}

TEST_F(NavCharacterTest, TheAgentsSpeedsFollowTheDataAndBothMultipliers)
{
    NavWorker worker = MakeWorker("Worker", engine::Vector3{0.0f, 0.0f, 0.0f});
    EXPECT_FLOAT_EQ(worker.agent->Speed(), 2.5f);
    EXPECT_FLOAT_EQ(worker.agent->AngularSpeed(), 540.0f);
    // Stands for whatever slows the worker; one address serves as the key in both multipliers.
    const int cart = 0;
    worker.movement->MovementSpeedMultiplier().AddMultiplier(&cart, 0.5f);
    worker.movement->RotationSpeedMultiplier().AddMultiplier(&cart, 0.25f);
    // 2.5 * 0.5 = 1.25 and 540 * 0.25 = 135, read without stepping a frame: a changed multiplier
    // reaches the agent at once.
    EXPECT_FLOAT_EQ(worker.agent->Speed(), 1.25f);
    EXPECT_FLOAT_EQ(worker.agent->AngularSpeed(), 135.0f);
    MovementData faster;
    SetField(faster, "_walkSpeed", 4.0f);
    worker.movement->SetMovementData(&faster);
    // New data does not discard the multipliers: 4 * 0.5 = 2.
    EXPECT_FLOAT_EQ(worker.agent->Speed(), 2.0f);
    // Removed by the address it was added under, which brings back the plain 4 of the new data.
    worker.movement->MovementSpeedMultiplier().RemoveMultiplier(&cart);
    EXPECT_FLOAT_EQ(worker.agent->Speed(), 4.0f);
    worker.movement->SetMovementData(data.get());
}

TEST_F(NavCharacterTest, TheLogicSwitchTakesTheAgentOffTheMeshAndAnOffMeshMoveToDoesNothing)
{
    NavWorker worker = MakeWorker("Worker", engine::Vector3{0.0f, 0.0f, 0.0f});
    MovementJournal journal(*worker.movement);
    worker.character->DisableLogic();
    EXPECT_FALSE(worker.agent->Enabled());
    worker.movement->MoveTo(engine::Vector3{5.0f, 0.0f, 0.0f}, Direction(0.0f));
    EXPECT_TRUE(journal.destinations.empty());
    // The ignored order must also be a quiet one: no error is logged for an agent that is off the
    // mesh.
    EXPECT_EQ(engine.CountLogs(engine::LogLevel::Error), 0) << engine.DumpLogs();
    worker.character->EnableLogic();
    EXPECT_TRUE(worker.agent->Enabled());
    EXPECT_TRUE(worker.agent->IsOnNavMesh());
    // The same order as before, now heard, which shows that the switch was what silenced the first
    // one.
    worker.movement->MoveTo(engine::Vector3{5.0f, 0.0f, 0.0f}, Direction(0.0f));
    EXPECT_EQ(journal.destinations.size(), 1u);
}

TEST_F(NavCharacterTest, TeleportPlacesTheRootFacesTheFlatFacingAndStaysThere)
{
    NavWorker worker = MakeWorker("Worker", engine::Vector3{0.0f, 0.0f, 0.0f});
    MovementJournal journal(*worker.movement);
    worker.movement->MoveTo(engine::Vector3{8.0f, 0.0f, 0.0f}, Direction(0.0f));
    // Sets him walking, so there is a speed and a route for the teleport to clear.
    engine.StepSeconds(1.0);
    // The facing is steep on purpose: without its height (0, 5, -3) becomes (0, 0, -3), which is
    // yaw 180.
    worker.movement->TeleportTo(engine::Vector3{-5.0f, 0.0f, 5.0f}, engine::Vector3{0.0f, 5.0f, -3.0f});
    EXPECT_NEAR(worker.movement->Position().x, -5.0f, 0.01f);
    EXPECT_NEAR(worker.movement->Position().z, 5.0f, 0.01f);
    EXPECT_NEAR(std::abs(Yaw(*worker.body)), 180.0f, 0.01f);
    // Read before any frame is stepped, so the jump itself must not show up as speed.
    EXPECT_EQ(worker.movement->LastFrameSpeed(), 0.0f);
    EXPECT_EQ(worker.movement->PositionDelta(), engine::Vector3{0.0f});
    EXPECT_EQ(journal.destinations.size(), 1u) << "a teleport is no new destination";
    // A second is enough to betray an old order still in force, by a walk toward x = 8 or a turn
    // back to yaw 0.
    engine.StepSeconds(1.0);
    EXPECT_LT(HorizontalDistance(worker.movement->Position(), engine::Vector3{-5.0f, 0.0f, 5.0f}), 0.05f);
    EXPECT_NEAR(std::abs(Yaw(*worker.body)), 180.0f, 0.01f);
}

TEST_F(NavCharacterTest, ASteadyFrameOfAWalkingWorkerAllocatesNothing)
{
    NavWorker worker = MakeWorker("Worker", engine::Vector3{-10.0f, 0.0f, -10.0f});
    // Walks the same diagonal the opposite way, so the measured frames cover two agents at once.
    NavWorker other = MakeWorker("Other", engine::Vector3{10.0f, 0.0f, 10.0f}, true);
    worker.movement->MoveTo(engine::Vector3{10.0f, 0.0f, 10.0f}, Direction(45.0f));
    other.movement->MoveTo(engine::Vector3{-10.0f, 0.0f, -10.0f}, Direction(45.0f));
    // The first frames plan the paths and may allocate; counting starts only after them.
    engine.Step(30);
    ASSERT_TRUE(worker.movement->IsMoving());
    engine::testing::AllocationCounter counter;
    engine.Step(120);
    EXPECT_EQ(counter.Count(), 0u);
    // Shows that the measured frames were walking frames to the end, not idle ones.
    EXPECT_TRUE(worker.movement->IsMoving());
}

// The sandbox's patrol: on to the next of three points once the worker stands at the current one facing its
// way. Legs start and end inside the measured frames, each with a new destination.
TEST_F(NavCharacterTest, SteadyFramesOfAPatrollingWorkerAllocateNothing)
{
    NavWorker worker = MakeWorker("Worker", engine::Vector3{-4.0f, 0.0f, -4.0f}, true);
    const Destination points[] = {
        {engine::Vector3{4.0f, 0.0f, -4.0f}, Direction(90.0f)},
        {engine::Vector3{4.0f, 0.0f, 4.0f}, Direction(0.0f)},
        {engine::Vector3{-4.0f, 0.0f, 4.0f}, Direction(-90.0f)},
    };
    int current = 0;
    int reached = 0;
    // Runs before each step, as a script's update would. Having counted an arrival it orders the
    // next leg at once, and as he isn't standing at the new point the same arrival is not counted
    // twice.
    auto patrol = [&]
    {
        const Destination& point = points[current];
        if (!worker.movement->IsStandingAtAndFacing(point.position, point.forward))
            return;
        ++reached;
        // Wraps from 2 back to 0, so three arrivals make a round.
        current = (current + 1) % 3;
        worker.movement->MoveTo(points[current].position, points[current].forward);
    };
    // The patrol only moves on from a point already reached, so the first leg has to be ordered by
    // hand.
    worker.movement->MoveTo(points[0].position, points[0].forward);
    // A first round warms up the paths and the crowd's buffers.
    for (int frame = 0; frame < 900 && reached < 3; ++frame)
    {
        patrol();
        engine.Step(1);
    }
    ASSERT_EQ(reached, 3);
    engine::testing::AllocationCounter counter;
    // Goes on from 3 to 6 arrivals, the same three points again. The cap on frames ends the loop
    // if he gets stuck.
    for (int frame = 0; frame < 900 && reached < 6; ++frame)
    {
        patrol();
        engine.Step(1);
    }
    EXPECT_EQ(counter.Count(), 0u);
    EXPECT_EQ(reached, 6) << "the second round did not finish";
}

} // namespace QuorvaneTests::NavMovement
