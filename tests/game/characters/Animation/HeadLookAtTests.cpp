/*
 * Puts things around a worker's head and checks what HeadLookAt finds, how far it turns the head
 * and when it stops. The component moves in a circle: it searches, looks at a target until the
 * time is over or the target is too far away or gone, then returns the head to its pose before it
 * searches again. A bump with a sender starts a look from outside that circle, as SetLookTarget
 * does. Frames are 0.05 s long, and some waits are chosen to end between two frames.
 */
#include "BonesFixture.h"
#include "engine/physics/SphereCollider.h"
#include "game/characters/Animation/HeadLookAt.h"
#include "game/characters/Characters/DefaultTransformPositionProvider.h"

#include <cmath>

namespace QuorvaneTests
{
namespace
{

using Quorvane::Characters::DefaultTransformPositionProvider;
using Quorvane::Characters::HeadLookAt;
using Quorvane::Characters::IPositionProvider;
using LookState = HeadLookAt::LookAtState;

// A worker facing +z at the origin, with a body collider of its own; the head sits on a neck at (0, 1, 0) and
// looks around on every layer.
class HeadLookTest : public BonesFixture
{
protected:
    void SetUp() override
    {
        worker = MakeCharacter("Worker");
        // This collider is within the search's reach and layers, so a search that did not skip its
        // own character would find it.
        worker.character->GetGameObject().AddComponent<engine::SphereCollider>().SetRadius(0.5f);
        look = &AddOn<HeadLookAt>(worker);
        neck = &PosedBone(*worker.model, "Neck", engine::Vector3{0.0f, 1.0f, 0.0f});
        // Pitched by 10 degrees, so the tests can tell a turn added to the pose from one that
        // replaces it.
        head = &PosedBone(neck->GetGameObject(), "Head", engine::Vector3{0.0f, 0.2f, 0.0f},
                          engine::Quat::Euler(10.0f, 0.0f, 0.0f));
        SetField(*look, "_head", engine::Ref<engine::Transform>(head));
        SetField(*look, "_interestingStuffLayer", engine::LayerMask(engine::LayerMask::Everything));
        Start(worker);
    }

    // Something worth a look at `degrees` from the neck's forward, `distance` away at its height.
    DefaultTransformPositionProvider& Thing(float degrees, float distance = 1.5f, bool withCollider = true)
    {
        engine::GameObject& go = Scene().CreateGameObject("Thing");
        const float radians = degrees * engine::Mathf::Deg2Rad;
        // Yaw 0 is +z and positive goes toward +x: 30 degrees at 1.5 gives about (0.75, 1, 1.3).
        go.GetTransform().SetPosition(
            engine::Vector3{std::sin(radians) * distance, 1.0f, std::cos(radians) * distance});
        if (withCollider)
            go.AddComponent<engine::SphereCollider>().SetRadius(0.1f);
        return go.AddComponent<DefaultTransformPositionProvider>();
    }
    // Degrees of the head's forward about the vertical, 0 along +z.
    float HeadYaw() const
    {
        const engine::Vector3 forward = head->Forward();
        return std::atan2(forward.x, forward.z) * engine::Mathf::Rad2Deg;
    }

    Made worker;
    HeadLookAt* look = nullptr;
    engine::Transform* neck = nullptr;
    engine::Transform* head = nullptr;
};

struct SearchCase
{
    const char* name;
    float degrees;
    float distance;
    bool found;
};

class HeadSearch : public HeadLookTest, public ::testing::WithParamInterface<SearchCase>
{
};

TEST_P(HeadSearch, TheSearchTakesWhatIsInReachAndWithinTheTurnLimitsButNotTheCharacterItself)
{
    const SearchCase& c = GetParam();
    // A distance of 0 stands for an empty scene, with nothing but the worker's own collider.
    DefaultTransformPositionProvider* thing = c.distance > 0.0f ? &Thing(c.degrees, c.distance) : nullptr;
    // Gives physics a frame to take in the new collider before the search.
    engine.Step();
    IPositionProvider* found = nullptr;
    EXPECT_EQ(look->TryFindNewLookTarget(found), c.found);
    EXPECT_EQ(found, c.found ? static_cast<IPositionProvider*>(thing) : nullptr);
}

// 60 degrees is still in and 61 is out, on both sides. The thing at 2.6 is out although its radius
// of 0.1 brings its surface to 2.5 from the neck.
INSTANTIATE_TEST_SUITE_P(Things, HeadSearch,
                         ::testing::Values(SearchCase{"OnlyItselfAround", 0.0f, 0.0f, false},
                                           SearchCase{"StraightAhead", 0.0f, 1.5f, true},
                                           SearchCase{"AtSixtyDegrees", 60.0f, 1.5f, true},
                                           SearchCase{"AtMinusSixtyDegrees", -60.0f, 1.5f, true},
                                           SearchCase{"AtSixtyOneDegrees", 61.0f, 1.5f, false},
                                           SearchCase{"AtMinusSixtyOneDegrees", -61.0f, 1.5f, false},
                                           SearchCase{"Behind", 180.0f, 1.5f, false},
                                           SearchCase{"OutOfReach", 0.0f, 2.6f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HeadLookTest, ItLooksAroundOnceASecondAndWatchesWhatItFindsForOneToFiveSeconds)
{
    EXPECT_EQ(look->CurrentState(), LookState::SearchingForNewTarget);
    const float drawn = look->LookAtTime();
    EXPECT_GE(drawn, 1.0f);
    EXPECT_LE(drawn, 5.0f);
    DefaultTransformPositionProvider& thing = Thing(30.0f);
    // 0.9 s, just short of the one-second search; the three frames further down make it 1.05 s and
    // pass it.
    engine.Step(18);
    EXPECT_EQ(look->CurrentState(), LookState::SearchingForNewTarget);
    EXPECT_NEAR(AngleFromPose(*head), 0.0f, 0.001f) << "the animated pose while searching";
    engine.Step(3);
    EXPECT_EQ(look->CurrentState(), LookState::LookAtTarget);
    EXPECT_EQ(look->LookTarget(), &thing);
    EXPECT_GE(look->LookAtTime(), 1.0f);
    EXPECT_LE(look->LookAtTime(), 5.0f);
}

struct TurnCase
{
    const char* name;
    float degrees;
    float expectedAngle;
};

class HeadTurn : public HeadLookTest, public ::testing::WithParamInterface<TurnCase>
{
};

TEST_P(HeadTurn, TheHeadTurnsSmoothlyTowardTheTargetUpToItsLimits)
{
    const TurnCase& c = GetParam();
    // No collider and 100 s of time, so that neither the search nor the timer disturbs the turn.
    look->SetLookTarget(Thing(c.degrees, 1.5f, false), 100.0f);
    // 0.2 s is a quarter of the smoothing time: the head has begun to move but is not half way.
    engine.Step(4);
    EXPECT_GT(std::abs(look->CurrentLookAngle()), 0.5f);
    EXPECT_LT(std::abs(look->CurrentLookAngle()), std::abs(c.expectedAngle) * 0.5f) << "smoothed over 0.8 s";
    engine.StepSeconds(8.0);
    EXPECT_NEAR(look->CurrentLookAngle(), c.expectedAngle, 0.2f);
    EXPECT_NEAR(HeadYaw(), c.expectedAngle, 0.2f);
    // The turn is about the vertical, on the head's authored rotation.
    const engine::Quaternion expected =
        engine::Quat::AngleAxis(look->CurrentLookAngle(), engine::Vector3{0.0f, 1.0f, 0.0f}) *
        engine::Quat::Euler(10.0f, 0.0f, 0.0f);
    // The turn is multiplied from the left, so it is about the neck's vertical; the other way
    // round it would follow an axis tilted by the 10 degrees of pitch.
    EXPECT_NEAR(engine::Quat::Angle(head->LocalRotation(), expected), 0.0f, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Targets, HeadTurn,
                         ::testing::Values(TurnCase{"ToTheRight", 30.0f, 30.0f}, TurnCase{"ToTheLeft", -45.0f, -45.0f},
                                           TurnCase{"BeyondTheLimit", 90.0f, 60.0f},
                                           TurnCase{"BehindOnTheOtherSide", -150.0f, -60.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HeadLookTest, TheLookEndsWhenItsTimeIsOverAndTheHeadComesBackBeforeItSearchesAgain)
{
    // 0.52 lies between ten frames (0.5 s) and eleven (0.55 s), so rounding cannot move the end by
    // a frame.
    look->SetLookTarget(Thing(30.0f, 1.5f, false), 0.52f);
    engine.Step(10);
    EXPECT_EQ(look->CurrentState(), LookState::LookAtTarget);
    engine.Step();
    EXPECT_EQ(look->CurrentState(), LookState::ReturnToIdle);
    int frames = 0;
    // The cap of 400 frames, 20 s, ends the loop should the head not come back, and the state
    // check after it then fails.
    while (look->CurrentState() == LookState::ReturnToIdle && frames < 400)
    {
        EXPECT_GT(std::abs(look->CurrentLookAngle()), 0.0f);
        engine.Step();
        ++frames;
    }
    EXPECT_EQ(look->CurrentState(), LookState::SearchingForNewTarget);
    EXPECT_LE(std::abs(look->CurrentLookAngle()), 0.01f);
    EXPECT_NEAR(AngleFromPose(*head), 0.0f, 0.02f);
}

TEST_F(HeadLookTest, ATargetFourAwayFromTheHeadEndsTheLookEarly)
{
    DefaultTransformPositionProvider& thing = Thing(0.0f, 1.5f, false);
    look->SetLookTarget(thing, 100.0f);
    engine.Step();
    // The head is at height 1 + 0.2, so the thing is level with it and z is the full distance: 3.9
    // keeps the look, 4.0 ends it.
    thing.GetTransform().SetPosition(engine::Vector3{0.0f, 1.2f, 3.9f});
    engine.Step();
    EXPECT_EQ(look->CurrentState(), LookState::LookAtTarget);
    thing.GetTransform().SetPosition(engine::Vector3{0.0f, 1.2f, 4.0f});
    engine.Step();
    EXPECT_EQ(look->CurrentState(), LookState::ReturnToIdle);
}

TEST_F(HeadLookTest, ABumpedCharacterLooksAtTheBumperForFiveSecondsEvenBehindIt)
{
    DefaultTransformPositionProvider& bumper = Thing(-175.0f, 1.5f, false);
    look->SetNewState(LookState::ReturnToIdle);
    worker.character->Bump(bumper.Position(), engine::Vector3{0.0f, 0.0f, 3.0f}, &bumper);
    EXPECT_EQ(look->CurrentState(), LookState::LookAtTarget);
    EXPECT_EQ(look->LookTarget(), &bumper);
    EXPECT_FLOAT_EQ(look->LookAtTime(), 5.0f);
    engine.StepSeconds(4.9);
    EXPECT_EQ(look->CurrentState(), LookState::LookAtTarget);
    EXPECT_NEAR(look->CurrentLookAngle(), -60.0f, 0.2f) << "clamped";
    engine.StepSeconds(0.15);
    EXPECT_EQ(look->CurrentState(), LookState::ReturnToIdle);
}

// Pushes from the world (no one to look at) raise the bump without a sender.
TEST_F(HeadLookTest, ABumpWithoutASenderLeavesTheLookAsItWas)
{
    DefaultTransformPositionProvider& thing = Thing(30.0f, 1.5f, false);
    look->SetLookTarget(thing, 100.0f);
    engine.Step();
    // The push comes from behind with a speed of 3, but without a sender neither the target nor
    // the 100 s may give way to the five seconds of a look at a bumper.
    worker.character->Bump(engine::Vector3{0.0f, 1.0f, -1.0f}, engine::Vector3{0.0f, 0.0f, 3.0f}, nullptr);
    EXPECT_EQ(look->CurrentState(), LookState::LookAtTarget);
    EXPECT_EQ(look->LookTarget(), &thing);
    EXPECT_FLOAT_EQ(look->LookAtTime(), 100.0f);
    engine.Step();
}

TEST_F(HeadLookTest, ALookTargetDestroyedMidLookEndsTheLookAndTheLogicSwitchesTheWork)
{
    DefaultTransformPositionProvider& thing = Thing(30.0f, 1.5f, false);
    look->SetLookTarget(thing, 100.0f);
    engine.Step(5);
    engine::Object::Destroy(thing.GetGameObject());
    // Two frames leave time for the destruction to take effect and for the look to notice it; the
    // target must then read as null, not as a pointer to a dead object.
    engine.Step(2);
    EXPECT_EQ(look->CurrentState(), LookState::ReturnToIdle);
    EXPECT_EQ(look->LookTarget(), nullptr);

    look->OnLogicDisabled();
    EXPECT_FALSE(look->Enabled());
    look->OnLogicEnabled();
    EXPECT_TRUE(look->Enabled());
    // Initialize is called again here; a second subscription would answer one bump twice.
    look->Initialize();
    EXPECT_EQ(worker.character->Bumped.Count(), 1) << "listens once";
}

} // namespace
} // namespace QuorvaneTests
