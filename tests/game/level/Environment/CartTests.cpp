// Carts: taking and losing a pusher, following him with spinning wheels, teleporting into place, and the wiring
// a cart needs.

#include "engine/core/ConfigurationError.h"
#include "engine/math/Vec.h"
#include "engine/testing/AllocationCounter.h"
#include "game/core/SceneChanger/GlobalGameData.h"
#include "tests/game/level/Environment/CartFixture.h"

namespace QuorvaneTests
{
namespace
{

constexpr float Near = 1e-3f;

class CartPushTest : public CartTest
{
protected:
    // Runs before the fixture's engine is destroyed, so the flag is set when the scene's objects
    // go. The wheel tests inherit it.
    ~CartPushTest() override { Quorvane::Core::GlobalGameData::SetIsUnloadingScene(true); }
};

TEST_F(CartPushTest, APusherIsSlowedAndPushesUntilAnotherTakesOverAndGetsHisSpeedsBackFirst)
{
    SetField(*speedData, "_ownerSpeedMultiplier", 0.5f);
    SetField(*speedData, "_ownerRotationSpeedMultiplier", 0.8f);
    CarryableCart& cart = MakeCart();
    Character& first = MakePusher("First");
    Character& second = MakePusher("Second", engine::Vector3{3.0f, 0.0f, 0.0f});
    // Both pushers write to one journal, since the order matters: the first must have his speed
    // back before the second is slowed. Totals are cut to three characters, so 0.500000 is noted
    // as 0.5.
    std::vector<std::string> journal;
    for (Character* pusher : {&first, &second})
        pusher->Movement()->MovementSpeedMultiplier().SpeedMultiplierChanged.Subscribe(
            [&journal, pusher](float total)
            { journal.push_back(pusher->GetGameObject().Name() + ":" + std::to_string(total).substr(0, 3)); });

    cart.SetOwner(first);
    EXPECT_FLOAT_EQ(SpeedFactor(first), 0.5f);
    EXPECT_FLOAT_EQ(TurnFactor(first), 0.8f);
    EXPECT_TRUE(Pushing(first));
    EXPECT_FALSE(box->Enabled()) << "its blocking colliders are off while pushed";
    EXPECT_TRUE(cart.IsFollowing());

    cart.SetOwner(second);
    EXPECT_EQ(cart.Owner(), &second);
    EXPECT_FLOAT_EQ(SpeedFactor(first), 1.0f);
    EXPECT_FLOAT_EQ(TurnFactor(first), 1.0f);
    // The cart's entry is gone from the multiplier, not merely set to 1.
    EXPECT_EQ(first.Movement()->MovementSpeedMultiplier().MultipliersCount(), 0);
    EXPECT_FALSE(Pushing(first));
    EXPECT_FLOAT_EQ(SpeedFactor(second), 0.5f);
    EXPECT_TRUE(Pushing(second));
    EXPECT_EQ(journal, (std::vector<std::string>{"First:0.5", "First:1.0", "Second:0.5"}));
    EXPECT_FALSE(box->Enabled());
}

TEST_F(CartPushTest, WithTheDefaultSpeedDataThePusherKeepsHisSpeedsButStillPushes)
{
    CarryableCart& cart = MakeCart();
    Character& pusher = MakePusher("Worker");
    cart.SetOwner(pusher);
    EXPECT_FLOAT_EQ(SpeedFactor(pusher), 1.0f);
    EXPECT_FLOAT_EQ(TurnFactor(pusher), 1.0f);
    EXPECT_TRUE(Pushing(pusher));
}

TEST_F(CartPushTest, RemovingTheOwnerFreesHimAndTheCartAndASecondRemoveOnlyRestsTheCartAgain)
{
    SetField(*speedData, "_ownerSpeedMultiplier", 0.5f);
    CarryableCart& cart = MakeCart();
    Character& pusher = MakePusher("Worker");
    cart.SetOwner(pusher);
    // Long enough for the tilt of 0.7 s to end, so the angle is read from the final pose.
    engine.StepSeconds(0.8);
    EXPECT_NEAR(body->GetTransform().LocalEulerAngles().x, 10.0f, Near) << "tilted into the pushed pose in 0.7 s";
    EXPECT_FALSE(body->IsAnimating());

    cart.RemoveOwner();
    EXPECT_EQ(cart.Owner(), nullptr);
    EXPECT_FALSE(cart.IsFollowing());
    EXPECT_FALSE(cart.Enabled()) << "a free cart does nothing per frame";
    EXPECT_FLOAT_EQ(SpeedFactor(pusher), 1.0f);
    EXPECT_FALSE(Pushing(pusher));
    EXPECT_TRUE(box->Enabled());
    engine.StepSeconds(0.6);
    EXPECT_NEAR(body->GetTransform().LocalEulerAngles().x, 0.0f, Near) << "back at rest in 0.5 s";

    // The former owner is someone else's now: the second remove leaves him alone.
    pusher.Movement()->MovementSpeedMultiplier().AddMultiplier(this, 0.25f);
    pusher.GetCharacterAnimator()->SetIsPushing(true);
    // Switched off by hand, so that finding it on again shows that the second remove reaches the
    // colliders even without an owner.
    box->SetEnabled(false);
    cart.RemoveOwner();
    EXPECT_FLOAT_EQ(SpeedFactor(pusher), 0.25f);
    EXPECT_TRUE(Pushing(pusher));
    EXPECT_TRUE(box->Enabled());
    EXPECT_TRUE(body->IsAnimating()) << "the rest tilt plays again";
}

TEST_F(CartPushTest, AFreeCartStartsIdleAndOneWithADesignersOwnerStartsPushed)
{
    CarryableCart& free = MakeCart();
    engine.Step();
    EXPECT_FALSE(free.Enabled());
    EXPECT_FALSE(free.IsFollowing());
    EXPECT_TRUE(box->Enabled());

    // From here box points to this cart's collider, which is why the free cart is checked first.
    // The owner is set as a field, not through SetOwner(), and is taken up when the cart starts in
    // the next step.
    CarryableCart& wired = MakeCart();
    Character& pusher = MakePusher("Worker");
    SetField(wired, "_owner", engine::Ref<Character>(pusher));
    engine.Step();
    EXPECT_TRUE(wired.IsFollowing());
    EXPECT_TRUE(Pushing(pusher));
    EXPECT_FALSE(box->Enabled());
}

TEST_F(CartPushTest, TeleportingRightAfterTakingAnOwnerPutsTheCartInPlaceWithoutASwing)
{
    CarryableCart& cart = MakeCart();
    Character& pusher = MakePusher("Worker", engine::Vector3{2.0f, 0.0f, -1.0f});
    pusher.GetTransform().SetLocalEulerAngles(engine::Vector3{0.0f, 90.0f, 0.0f});
    cart.SetOwner(pusher);
    cart.TeleportToTargetPosition();
    // Turned by 90 degrees the pusher faces +x, so the cart belongs 1.2 further along x, at (3.2,
    // 0, -1).
    const engine::Vector3 place{2.0f + Offset, 0.0f, -1.0f};
    EXPECT_NEAR(engine::Vec::Magnitude(cart.GetTransform().Position() - place), 0.0f, Near);
    EXPECT_NEAR(AngleToTarget(cart), 0.0f, 0.1f);
    // Half a second of standing still: speed left over in the smoothing after the teleport would
    // show as a drift.
    for (int frame = 0; frame < 30; ++frame)
    {
        engine.Step();
        EXPECT_NEAR(engine::Vec::Magnitude(cart.GetTransform().Position() - place), 0.0f, Near) << frame;
        EXPECT_NEAR(AngleToTarget(cart), 0.0f, 0.1f) << frame;
    }
    EXPECT_NEAR(WheelSpin(), 0.0f, Near) << "standing still turns no wheel";

    // Without the teleport the cart swings round from where it stood.
    CarryableCart& other = MakeCart();
    other.SetOwner(MakePusher("Other", engine::Vector3{-5.0f, 0.0f, 0.0f}));
    // The new cart faces +z and its target faces back to the pusher along -z, half a turn apart;
    // one frame of smoothing closes little of that.
    engine.Step();
    EXPECT_GT(AngleToTarget(other), 1.0f);
}

struct WheelCase
{
    const char* name;
    float stepPerFrame; // along the pusher's forward
    // Forward rolling counts as negative about the wheel's x axis; 0 stands for no spin.
    int sign;
};

class CartWheelsTest : public CartPushTest, public ::testing::WithParamInterface<WheelCase>
{
};

TEST_P(CartWheelsTest, SpinByTheDistanceTravelledOneWayForwardTheOtherBackward)
{
    const WheelCase& c = GetParam();
    CarryableCart& cart = MakeCart();
    Character& pusher = MakePusher("Worker");
    cart.SetOwner(pusher);
    cart.TeleportToTargetPosition();
    for (int frame = 1; frame <= 3; ++frame)
    {
        // Three frames of 0.1 make 0.3 units and 30 degrees. The cart ends at z = 0.3 + 1.2 = 1.5
        // going forward and at 0.9 going backward.
        pusher.GetTransform().SetPosition(engine::Vector3{0.0f, 0.0f, c.stepPerFrame * static_cast<float>(frame)});
        engine.Step();
    }
    // 0.1 units a frame at 100° a unit.
    EXPECT_NEAR(WheelSpin(), static_cast<float>(c.sign) * 30.0f, 0.01f);
    EXPECT_NEAR(cart.GetTransform().Position().z, 3.0f * c.stepPerFrame + Offset, Near) << "keeps its distance";
}

INSTANTIATE_TEST_SUITE_P(Carts, CartWheelsTest,
                         ::testing::Values(WheelCase{"Forward", 0.1f, -1}, WheelCase{"Backward", -0.1f, 1},
                                           WheelCase{"Still", 0.0f, 0}),
                         [](const ::testing::TestParamInfo<WheelCase>& info) { return std::string(info.param.name); });

// The smoothing time is the speed data's factor times the frame time: at 60 frames a second the default of 60
// makes it a second, at 30 frames two.
TEST_F(CartPushTest, TheCartTurnsAfterItsPusherFasterAtAHigherFrameRate)
{
    float leftAfterASecond[2] = {0.0f, 0.0f};
    const float frames[2] = {1.0f / 60.0f, 1.0f / 30.0f};
    for (int run = 0; run < 2; ++run)
    {
        engine.SetFrameTime(frames[run]);
        CarryableCart& cart = MakeCart();
        Character& pusher = MakePusher("Worker" + std::to_string(run));
        cart.SetOwner(pusher);
        cart.TeleportToTargetPosition();
        engine.Step();
        pusher.GetTransform().SetLocalEulerAngles(engine::Vector3{0.0f, 90.0f, 0.0f});
        engine.StepSeconds(1.0);
        leftAfterASecond[run] = AngleToTarget(cart);
        // Frees the first cart, so that it does not go on following its pusher during the second
        // run.
        cart.RemoveOwner();
    }
    // A critically damped turn of 90°: about 41% left after its smoothing time, about 74% after half of it.
    EXPECT_NEAR(leftAfterASecond[0], 0.41f * 90.0f, 6.0f);
    // The share left after time t is (1 + 2t/T) x e^(-2t/T) for a smoothing time T: 3e^-2 = 0.41
    // at t = T and 2e^-1 = 0.74 at t = T/2. That is about 37 and 67 degrees of the 90.
    EXPECT_NEAR(leftAfterASecond[1], 0.74f * 90.0f, 6.0f);
}

TEST_F(CartPushTest, FramesOfAPushedCartAllocateNothing)
{
    CarryableCart& cart = MakeCart();
    Character& pusher = MakePusher("Worker");
    cart.SetOwner(pusher);
    cart.TeleportToTargetPosition();
    auto walk = [&](int frame)
    {
        // A circle of radius 4 at 0.05 radians a frame, about 0.2 units of way. The position (sin,
        // cos) has the tangent (cos, -sin), which is a heading of the angle plus 90 degrees, so
        // the pusher faces where he goes.
        const float angle = 0.05f * static_cast<float>(frame);
        pusher.GetTransform().SetPositionAndRotation(
            engine::Vector3{std::sin(angle) * 4.0f, 0.0f, std::cos(angle) * 4.0f},
            engine::Quat::Euler(engine::Vector3{0.0f, angle * 57.29578f + 90.0f, 0.0f}));
        engine.Step();
    };
    // A second of walking comes first, so that one-time allocations of starting and first use fall
    // outside the count.
    for (int frame = 0; frame < 60; ++frame)
        walk(frame);
    const std::size_t allocations = engine::testing::AllocationsDuring(
        [&]
        {
            for (int frame = 60; frame < 180; ++frame)
                walk(frame);
        });
    EXPECT_EQ(allocations, 0u);
    // Shows that the cart did roll; an idle one would make the count of zero say nothing.
    EXPECT_GT(std::abs(WheelSpin()), 1.0f);
    EXPECT_EQ(engine.CountLogs(engine::LogLevel::Error), 0);
}

TEST_F(CartPushTest, ACartWithoutItsBodyIsADesignerError)
{
    CarryableCart& cart = MakeCart(false);
    // Called directly, so the check is seen without a step. The body object exists below the cart,
    // yet the cart does not look for it and reports the empty field.
    EXPECT_THROW(cart.Initialize(), engine::ConfigurationError);
    EXPECT_EQ(engine.Messages(engine::LogLevel::Error),
              (std::vector<std::string>{"CarryableCart 'Cart' has no _body"}));
}

TEST_F(CartPushTest, TheHoldPointIsWhereCarriedThingsGo)
{
    CarryableCart& cart = MakeCart();
    ASSERT_NE(cart.HoldPoint(), nullptr);
    EXPECT_EQ(cart.HoldPoint()->GetGameObject().Name(), "HoldPoint");
}

} // namespace
} // namespace QuorvaneTests
