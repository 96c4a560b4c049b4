/*
 * Launches a catapult in a small scene and checks the two halves of a launch separately: the
 * fireball asked of the creator and the swing of the arm. MakeCatapult has to follow BindServices,
 * as its last step starts the component, which then has a creator or not. The arm must swing in
 * every case, also where no fireball can come of it.
 */
#include "engine/core/Log.h"
#include "engine/math/Vec.h"
#include "game/combat/CombatStuff/Catapult.h"
#include "tests/game/combat/Combat/CombatStuffFixture.h"

namespace QuorvaneTests
{
namespace
{

using Quorvane::Environment::Catapults::Catapult;
using Quorvane::Environment::Projectiles::ProjectileType;

// A catapult whose arm turns 90 degrees about x over 0.5 s, shooting from 2 m up at a barrel 15 m aside.
class CatapultTest : public CombatStuffFixture
{
protected:
    void MakeCatapult()
    {
        // The root's name matters: the warning about a missing creator is expected to contain it.
        engine::GameObject& root = Scene().CreateGameObject("EastCatapult");
        arm = &Scene().CreateGameObject("Arm", &root.GetTransform()).GetTransform();
        engine::GameObject& origin = Scene().CreateGameObject("ShootPoint", &root.GetTransform());
        origin.GetTransform().SetPosition(engine::Vector3{0.0f, 2.0f, 0.0f});
        barrel = &Scene().CreateGameObject("Barrel").GetTransform();
        barrel->SetPosition(engine::Vector3{15.0f, 0.0f, 0.0f});
        catapult = &root.AddComponent<Catapult>();
        SetField(*catapult, "_hitTarget", engine::Ref<engine::Transform>(*barrel));
        SetField(*catapult, "_shootOrigin", engine::Ref<engine::Transform>(origin.GetTransform()));
        // ShootAnimation gives a const reference, while the test has to set up that very object,
        // as a changed copy would have no effect. The cast is legal because the component was not
        // created const.
        auto& animation = const_cast<Quorvane::Helpers::UberTransformLocalAnimation&>(catapult->ShootAnimation());
        animation.SetTransformTarget(arm);
        animation.SetUpdateRotation(true);
        animation.SetRotationCurve(engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f));
        animation.SetStartRotation(engine::Vector3{0.0f});
        animation.SetTargetRotation(engine::Vector3{90.0f, 0.0f, 0.0f});
        // Equal ends fix the duration at 0.5 s. With the linear curve the arm turns 180 degrees a
        // second, so after 0.25 s it stands at 45.
        animation.SetAnimationTimeRange(engine::Vector2{0.5f, 0.5f});
        engine.Step();
    }
    // The arm starts from zero rotation, so its angle from identity is the way it has turned.
    float ArmAngle() const { return engine::Quat::Angle(arm->LocalRotation(), engine::Quat::Identity); }

    Catapult* catapult = nullptr;
    engine::Transform* arm = nullptr;
    engine::Transform* barrel = nullptr;
};

// Moves the barrel between two launches. The first record must keep the old place and the second
// must have the new one, so the target is read at each launch.
TEST_F(CatapultTest, EachLaunchSwingsTheArmAndAimsAtTheTargetWhereItStandsNow)
{
    BindServices();
    MakeCatapult();
    ASSERT_TRUE(catapult->HasCombatStuffCreator());
    catapult->Launch();
    barrel->SetPosition(engine::Vector3{15.0f, 0.0f, 3.0f});
    Frames(10);
    // Shows that the arm is well on its way; without this the later check for less than 10 degrees
    // could pass on an arm that never moved.
    EXPECT_GT(ArmAngle(), 10.0f);
    catapult->Launch();
    ASSERT_EQ(creator->launches.size(), 2u);
    for (const Launch& launch : creator->launches)
    {
        EXPECT_EQ(launch.kind, ProjectileType::Fireball);
        EXPECT_TRUE(engine::Vec::Distance(launch.start, engine::Vector3{0.0f, 2.0f, 0.0f}) < 1e-4f);
        EXPECT_EQ(launch.startRotation, engine::Quat::Identity);
        EXPECT_EQ(launch.targetRotation, engine::Quat::Identity);
        EXPECT_EQ(launch.scale, engine::Vec3::One);
        EXPECT_FALSE(launch.onLanded);
    }
    EXPECT_TRUE(engine::Vec::Distance(creator->launches[0].target, engine::Vector3{15.0f, 0.0f, 0.0f}) < 1e-4f);
    EXPECT_TRUE(engine::Vec::Distance(creator->launches[1].target, engine::Vector3{15.0f, 0.0f, 3.0f}) < 1e-4f);
    // The second launch started the arm again from its start pose.
    EXPECT_LT(ArmAngle(), 10.0f);
    Frames(30);
    EXPECT_NEAR(ArmAngle(), 90.0f, 0.5f);
}

// A missing creator is reported when a launch is tried, not as an error at the start.
TEST_F(CatapultTest, WithoutTheCreatorTheArmSwingsAndTheLaunchWarnsNamingTheCatapult)
{
    BindServices(false);
    MakeCatapult();
    EXPECT_FALSE(catapult->HasCombatStuffCreator());
    // Has to be asked before Launch, as it is about the start alone.
    EXPECT_EQ(engine.CountLogs(engine::LogLevel::Error), 0) << engine.DumpLogs();
    catapult->Launch();
    EXPECT_TRUE(engine.HasLogContaining(engine::LogLevel::Warning, "Catapult 'EastCatapult'"));
    Frames(30);
    EXPECT_NEAR(ArmAngle(), 90.0f, 0.5f);
}

// The creator is still asked once, and its failure to supply a fireball does not stop the swing.
TEST_F(CatapultTest, WithoutAFireballPoolTheArmOnlySwings)
{
    BindServices();
    MakeCatapult();
    creator->hasPools = false;
    catapult->Launch();
    EXPECT_EQ(creator->launches.size(), 1u);
    Frames(30);
    EXPECT_NEAR(ArmAngle(), 90.0f, 0.5f);
}

} // namespace
} // namespace QuorvaneTests
