/*
 * Checks how a hit or a push zone shoves the hero, from the starting speed through the easing to
 * the end of the push. The tests build him on the fixture's floor, push him through his health or
 * his pushable interface, and read the force on the movement and the place of his feet as frames
 * go by. A push starts working in the next frame, so one has to be stepped before its force can be
 * read.
 */
#include "HeroFixture.h"
#include "game/characters/Characters/CharacterHealth.h"
#include "game/characters/Movement/DirectionMovementDamagePusher.h"
#include "game/combat/Combat/Contracts/AttackData.h"

namespace Quorvane::Characters::Tests
{

class DirectionMovementDamagePusherTest : public HeroFixture
{
protected:
    // A hit from the origin with the default attack (push power 5).
    void HitFrom(const engine::Vector3& origin)
    {
        player->Health().ApplyDamage(1, origin, Combat::Weapons::AttackData::Default());
    }

    // Steps until the push is over; the frames it took.
    int StepWhilePushing()
    {
        // Gives 0 when no push is under way. The cap keeps a push that never ends from hanging the
        // test.
        int frames = 0;
        while (player->DirectionPusher().IsPushing() && frames < 600)
        {
            engine.Step(1);
            ++frames;
        }
        return frames;
    }
};

TEST_F(DirectionMovementDamagePusherTest, AHitPushesTheHeroAwayFromItsOriginEasingDownOverPowerOverDampSpeed)
{
    Build();
    const engine::Vector3 start = Feet();
    const engine::Vector3 facing = meshTransform->Forward();
    // One unit to his left and three above: without the height the way away from it is +x, so y
    // and z of the force must be exactly 0.
    HitFrom(start + engine::Vector3{-1.0f, 3.0f, 0.0f});
    EXPECT_TRUE(player->DirectionPusher().IsPushing());
    EXPECT_EQ(Feet(), start) << "nothing moves at once";
    engine.Step(1);
    const engine::Vector3 force = movement->ConstantPushForce();
    EXPECT_GT(force.x, 4.9f) << "the eased velocity starts near 5 along the flattened direction away from the hit";
    EXPECT_EQ(force.y, 0.0f);
    EXPECT_EQ(force.z, 0.0f);
    const int frames = StepWhilePushing();
    // The one added is the frame stepped above to read the force.
    EXPECT_NEAR(frames + 1, 60, 1) << "5 / 5 = 1 s";
    EXPECT_EQ(movement->ConstantPushForce(), engine::Vector3{0.0f});
    // The eased velocity averages half of 5 over the second; the slow tail below 0.9 is undone.
    EXPECT_GT(Feet().x - start.x, 2.0f);
    // An average of 2.5 over one second gives 2.5 units at most, and the undone tail keeps it
    // below that.
    EXPECT_LT(Feet().x - start.x, 2.5f);
    EXPECT_NEAR(Feet().z, start.z, 1e-4f);
    EXPECT_NEAR(meshTransform->Forward().z, facing.z, 1e-4f) << "a push does not turn him";
}

TEST_F(DirectionMovementDamagePusherTest, HitsStopPushingAtTheFirstDeathWhilePushAwayZonesStillPush)
{
    Build();
    player->Health().Kill();
    EXPECT_FALSE(player->DirectionPusher().CanBePushed());
    player->Revive();
    EXPECT_FALSE(player->DirectionPusher().CanBePushed()) << "a revive does not bring it back";
    // Lets any push still running die out, so that the check after the next hit speaks of that hit
    // alone.
    StepWhilePushing();
    engine.Step(2);
    HitFrom(Feet() + engine::Vector3{-1.0f, 0.0f, 0.0f});
    EXPECT_FALSE(player->DirectionPusher().IsPushing());

    const engine::Vector3 start = Feet();
    IPushable* pushable = player->Pushable();
    // Hits and zones share one pusher: being barred from hits must not bar a direct Push.
    ASSERT_EQ(pushable, &player->DirectionPusher());
    EXPECT_EQ(pushable->Position(), start);
    pushable->Push(engine::Vector3{0.0f, 0.0f, 1.0f}, 10.0f);
    StepWhilePushing();
    EXPECT_GT(Feet().z - start.z, 4.0f) << "a zone's push of 10 carries him about 5 over 2 s";
}

TEST_F(DirectionMovementDamagePusherTest, AHitFromStraightAbovePushesNothingAndEndsAtOnce)
{
    Build();
    const engine::Vector3 start = Feet();
    // Straight above, nothing is left of the direction once its height is dropped.
    HitFrom(start + engine::Vector3{0.0f, 2.0f, 0.0f});
    engine.Step(1);
    EXPECT_FALSE(player->DirectionPusher().IsPushing());
    EXPECT_EQ(movement->ConstantPushForce(), engine::Vector3{0.0f});
    EXPECT_EQ(Feet(), start);
}

// Either the direction or the power is zero, and each alone has to be enough to end the push.
struct ZeroPushCase
{
    const char* name;
    engine::Vector3 direction;
    float power;
};

class ZeroPushTest : public DirectionMovementDamagePusherTest, public ::testing::WithParamInterface<ZeroPushCase>
{
};

TEST_P(ZeroPushTest, APushOfNoDurationEndsAtOnceOnAFrameOfZeroTime)
{
    const ZeroPushCase& c = GetParam();
    Build();
    const engine::Vector3 start = Feet();
    // No time passes in this frame, so the push can't end by time running on; a zero length must
    // count as over already.
    engine.SetFrameTime(0.0f);
    player->Pushable()->Push(c.direction, c.power);
    engine.Step(1);
    EXPECT_FALSE(player->DirectionPusher().IsPushing());
    EXPECT_EQ(movement->ConstantPushForce(), engine::Vector3{0.0f});
    engine.SetFrameTime(Dt);
    // Ordinary frames again: a leftover force, or a position spoiled by dividing by zero, would
    // show in the comparison below.
    engine.Step(2);
    EXPECT_EQ(Feet(), start);
}

INSTANTIATE_TEST_SUITE_P(Pushes, ZeroPushTest,
                         ::testing::Values(ZeroPushCase{"NoDirection", engine::Vector3{0.0f}, 5.0f},
                                           ZeroPushCase{"NoPower", engine::Vector3{1.0f, 0.0f, 0.0f}, 0.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace Quorvane::Characters::Tests
