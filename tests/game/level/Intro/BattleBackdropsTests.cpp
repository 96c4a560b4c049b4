// The intro's backdrops and its sky: the painted army, a drifting animated backdrop and the dragon's two flights.

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/Audio/Sounds/SoundData.h"
#include "game/level/Intro/ArmyRandomSprites.h"
#include "game/level/Intro/FlyData.h"
#include "game/level/Intro/MovingAnimation.h"
#include "game/level/Intro/SkyDragonCutscene.h"
#include "tests/game/level/Intro/BattleFixture.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace QuorvaneTests
{
namespace
{

using Quorvane::Core::Sounds::SoundData;
using Quorvane::Helpers::RangeFloat;
using Quorvane::Level::Intro::ArmyRandomSprites;
using Quorvane::Level::Intro::FlyData;
using Quorvane::Level::Intro::MovingAnimation;
using Quorvane::Level::Intro::SkyDragonCutscene;

// Army ------------------------------------------------------------------------------------------------------------

class ArmyTest : public BattleTest
{
protected:
    // Soldiers at these local depths under one army, two sprites to draw from.
    ArmyRandomSprites& MakeArmy(const std::vector<float>& depths)
    {
        // The army stands at z 80 while the soldiers' depths are local, so a scale worked out from
        // world depth would not match the expected values.
        engine::GameObject& root = Scene().CreateGameObject("Army");
        root.GetTransform().SetPosition(engine::Vector3{0.0f, 0.0f, 80.0f});
        for (std::size_t i = 0; i < depths.size(); ++i)
        {
            engine::Transform& soldier =
                Scene().CreateGameObject("Soldier" + std::to_string(i), &root.GetTransform()).GetTransform();
            soldier.SetLocalPosition(engine::Vector3{static_cast<float>(i), 0.0f, depths[i]});
            // A starting scale of 3 differs from any expected result, so a soldier left untouched
            // is noticed.
            soldier.SetLocalScale(engine::Vector3{3.0f});
        }
        // Added after its soldiers, so they are already children when it starts.
        auto& army = root.AddComponent<ArmyRandomSprites>();
        SetField(army, "_sprites", std::vector<engine::Ref<engine::Sprite>>{engine::Ref(spear), engine::Ref(shield)});
        return army;
    }
    static float ScaleOf(const ArmyRandomSprites& army, int child)
    {
        return army.GetTransform().GetChild(child)->LocalScale().x;
    }

    engine::Sprite spear;
    engine::Sprite shield;
};

// From local z 0 back to -40 the scale falls evenly from 1 to 0.5: at -10 a quarter of the way is
// covered, so it is 1 - 0.25 * 0.5 = 0.875. Depths in front of the army stay at 1 and those beyond
// 40 stay at 0.5.
TEST_F(ArmyTest, SoldiersShrinkWithTheirDepthBehindTheArmyEachDrawnWithOneOfItsSprites)
{
    struct Case
    {
        float depth;
        float scale;
    };
    const std::vector<Case> cases{{0.0f, 1.0f},    {6.0f, 1.0f},   {-10.0f, 0.875f},
                                  {-20.0f, 0.75f}, {-40.0f, 0.5f}, {-65.0f, 0.5f}};
    std::vector<float> depths;
    for (const Case& c : cases)
        depths.push_back(c.depth);
    ArmyRandomSprites& army = MakeArmy(depths);
    engine.Step();
    // Asserted before the loop, which indexes renderers and children together and relies on both
    // having the same order.
    ASSERT_EQ(army.AllSpriteRenderers().size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i)
    {
        SCOPED_TRACE(testing::Message() << "local z " << cases[i].depth);
        EXPECT_FLOAT_EQ(ScaleOf(army, static_cast<int>(i)), cases[i].scale);
        const engine::Transform& child = *army.GetTransform().GetChild(static_cast<int>(i));
        EXPECT_EQ(child.LocalScale(), engine::Vector3{cases[i].scale}) << "uniform";
        const engine::SpriteRenderer* renderer = army.AllSpriteRenderers()[i].Get();
        ASSERT_NE(renderer, nullptr);
        EXPECT_EQ(&renderer->GetGameObject(), &child.GetGameObject()) << "on the soldier himself";
        EXPECT_TRUE(renderer->GetSprite() == &spear || renderer->GetSprite() == &shield);
    }
}

TEST_F(ArmyTest, WithNoDistanceToShrinkOverEverySoldierKeepsHisFullSize)
{
    ArmyRandomSprites& army = MakeArmy({-10.0f, -50.0f});
    SetField(army, "_maxDistanceToMinScale", 0.0f);
    engine.Step();
    EXPECT_EQ(ScaleOf(army, 0), 1.0f);
    EXPECT_EQ(ScaleOf(army, 1), 1.0f);
}

// Follows twelve soldiers for ten seconds, comparing each frame with the last known facing. A
// facing may change only on frames 29, 59 and so on up to 599, which is 20 occasions, and the
// sprite drawn at the start must never change.
TEST_F(ArmyTest, ASoldierTurnsAboutOnlyWhenTheChangeTimerRunsOutAndKeepsHisSprite)
{
    ArmyRandomSprites& army = MakeArmy(std::vector<float>(12, 0.0f));
    // Equal ends leave the random delay a single possible value, so the frames of change can be
    // predicted.
    SetField(army, "_delayBetweenChangeRandomSprite", RangeFloat{0.5f, 0.5f});
    engine.Step();
    std::vector<bool> flips;
    std::vector<const engine::Sprite*> sprites;
    for (const auto& renderer : army.AllSpriteRenderers())
    {
        flips.push_back(renderer->FlipX());
        sprites.push_back(renderer->GetSprite());
    }
    EXPECT_NE(std::count(flips.begin(), flips.end(), true), 0) << "some mirrored";
    EXPECT_NE(std::count(flips.begin(), flips.end(), false), 0) << "some not";

    int changes = 0;
    for (int frame = 1; frame <= 600; ++frame)
    {
        engine.Step();
        for (std::size_t i = 0; i < flips.size(); ++i)
        {
            const engine::SpriteRenderer& renderer = *army.AllSpriteRenderers()[i];
            EXPECT_EQ(renderer.GetSprite(), sprites[i]);
            if (renderer.FlipX() == flips[i])
                continue;
            ++changes;
            // The new facing becomes the reference, so the soldier's next turn is counted as a
            // separate change.
            flips[i] = renderer.FlipX();
            // A change every 0.5 s, 30 frames, counted from the start's frame, which updates too.
            EXPECT_EQ((frame + 1) % 30, 0) << "frame " << frame;
        }
    }
    // Only loosely bounded from below, so a run in which some timer run-outs turn nobody still
    // passes.
    EXPECT_GT(changes, 2);
    EXPECT_LE(changes, 20) << "one soldier at a time, 20 times in 10 s at most";
}

TEST_F(ArmyTest, AnArmyWithoutSpritesIsMisconfiguredAndOneWithoutSoldiersOnlyKeepsTime)
{
    ArmyRandomSprites& empty = MakeArmy({});
    engine.StepSeconds(1.0);
    EXPECT_TRUE(empty.AllSpriteRenderers().empty());
    // Checked before the second army is made, since that one is expected to fail at its start.
    EXPECT_EQ(engine.CountLogs(engine::LogLevel::Error), 0) << engine.DumpLogs();

    ArmyRandomSprites& unpainted = MakeArmy({0.0f});
    // Renamed so that the expected message can be told apart from the first army, which is still
    // in the scene.
    unpainted.GetGameObject().SetName("Unpainted");
    SetField(unpainted, "_sprites", std::vector<engine::Ref<engine::Sprite>>{});
    ExpectMisconfiguredAtStart("ArmyRandomSprites 'Unpainted' has no _sprites");
}

// Moving backdrop -------------------------------------------------------------------------------------------------

class MovingBackdropTest : public BattleTest
{
protected:
    // Both states share one clip, so the tests tell them apart by state name. The quarter turn
    // about y points the object's forward along +x, and the start away from the origin shows that
    // the drift adds to the position.
    MovingAnimation& MakeBackdrop(float speed)
    {
        engine::AnimationClip& clip = *clips.emplace_back(std::make_unique<engine::AnimationClip>("Sway", 1.0f, true));
        controller = std::make_unique<engine::AnimatorController>("Backdrop");
        const int layer = controller->AddLayer("Base");
        controller->AddState(layer, "Idle", clip);
        controller->AddState(layer, "Marching", clip);
        // Switched on once its fields are set, as a loaded scene's object is.
        engine::GameObject& object = Scene().CreateGameObject("MarchingHost");
        object.SetActive(false);
        object.GetTransform().SetPosition(engine::Vector3{1.0f, 0.0f, 2.0f});
        object.GetTransform().SetRotation(engine::Quat::Euler(engine::Vector3{0.0f, 90.0f, 0.0f}));
        animator = &object.AddComponent<engine::Animator>();
        animator->SetRuntimeAnimatorController(controller.get());
        auto& backdrop = object.AddComponent<MovingAnimation>();
        SetField(backdrop, "_animationName", std::string("Marching"));
        SetField(backdrop, "_moveSpeed", speed);
        SetField(backdrop, "_animator", engine::Ref(*animator));
        object.SetActive(true);
        return backdrop;
    }

    // Clips and controller are held by the fixture because the animator is given a plain pointer
    // to the controller; they must outlive their use by the scene object.
    std::vector<std::unique_ptr<engine::AnimationClip>> clips;
    std::unique_ptr<engine::AnimatorController> controller;
    engine::Animator* animator = nullptr;
};

// The drift covers the one second plus the first step's frame, at speed 2, starting from x 1. The
// tolerance of 0.05 is there for frame rounding, while z must hardly move.
TEST_F(MovingBackdropTest, ItPlaysItsStateEachTimeItIsSwitchedOnAndDriftsAlongItsForward)
{
    MovingAnimation& backdrop = MakeBackdrop(2.0f);
    engine.Step();
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Marching"));
    engine.StepSeconds(1.0);
    const engine::Vector3 at = backdrop.GetTransform().Position();
    EXPECT_NEAR(at.x, 1.0f + 2.0f * (1.0f + Frame), 0.05f) << "its forward is +x";
    EXPECT_NEAR(at.z, 2.0f, 1e-3f);

    // Idle surviving a step shows that the component plays its state on being switched on and does
    // not force it every frame.
    animator->Play("Idle");
    engine.Step();
    ASSERT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    // Off and on again within one frame must still count as a switch on.
    backdrop.GetGameObject().SetActive(false);
    backdrop.GetGameObject().SetActive(true);
    engine.Step();
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Marching")) << "again at each switch on";
}

// Compared exactly, as a speed of zero must add nothing at all to the position.
TEST_F(MovingBackdropTest, AtNoSpeedItStaysPut)
{
    MovingAnimation& backdrop = MakeBackdrop(0.0f);
    engine.StepSeconds(1.0);
    EXPECT_EQ(backdrop.GetTransform().Position(), (engine::Vector3{1.0f, 0.0f, 2.0f}));
}

// Sky dragon ------------------------------------------------------------------------------------------------------

class SkyDragonTest : public BattleTest
{
protected:
    // Local to the sky, with the yaw in degrees about y and one scale for all axes.
    struct Pose
    {
        engine::Vector3 position;
        float yaw;
        float scale;
    };

    // Sets up both flights before the first step. The sky is raised by 10, so local and world
    // positions differ and a mix-up of the two would show. The cutscene has an object of its own,
    // so hiding the dragon does not switch the cutscene off.
    SkyDragonCutscene& MakeSky()
    {
        sky = &Scene().CreateGameObject("Sky").GetTransform();
        sky->SetPosition(engine::Vector3{0.0f, 10.0f, 0.0f});
        dragon = &Scene().CreateGameObject("SkyDragon", sky).GetTransform();
        farTrigger = &MakeTrigger("CityStreet");
        bridgeTrigger = &MakeTrigger("BridgeApproach");
        auto& cutscene = Scene().CreateGameObject("SkyDragonCutscene").AddComponent<SkyDragonCutscene>();
        SetField(cutscene, "_dragon", engine::Ref(*dragon));
        SetField(cutscene, "_farAwayFlying",
                 Flight(*farTrigger, 4.0f, {{-100.0f, 50.0f, 200.0f}, 0.0f, 2.0f},
                        {{100.0f, 50.0f, 200.0f}, 90.0f, 4.0f}, farSound));
        SetField(cutscene, "_overBridgeFlying",
                 Flight(*bridgeTrigger, 2.0f, {{0.0f, 30.0f, -50.0f}, 180.0f, 3.0f},
                        {{0.0f, 30.0f, 50.0f}, 180.0f, 3.0f}, bridgeSound));
        return cutscene;
    }
    // The trigger and sound are passed by reference and come from the fixture, so the flight
    // points at the very objects that the tests trigger and compare by address.
    FlyData Flight(PlayerTrigger& trigger, float time, const Pose& from, const Pose& to, SoundData& sound)
    {
        FlyData flight;
        flight.StartTrigger = trigger;
        flight.FlyTime = time;
        flight.StartPoint = Point(from);
        flight.EndPoint = Point(to);
        flight.SoundToPlay = sound;
        return flight;
    }
    // Each call makes another object of the same name under the sky, the dragon's parent, so point
    // and dragon poses can be compared directly.
    engine::Transform& Point(const Pose& pose)
    {
        engine::Transform& point = Scene().CreateGameObject("FlightPoint", sky).GetTransform();
        point.SetLocalPosition(pose.position);
        point.SetLocalRotation(engine::Quat::Euler(engine::Vector3{0.0f, pose.yaw, 0.0f}));
        point.SetLocalScale(engine::Vector3{pose.scale});
        return point;
    }
    void ExpectDragonAt(const Pose& pose) const
    {
        // Both flights move about 0.83 units a frame (200 units in 240 frames, 100 in 120), so 0.3
        // catches a position that is one frame off. The angle and scale limits are wider than a
        // single frame's change.
        EXPECT_LT(engine::Vec::Distance(dragon->LocalPosition(), pose.position), 0.3f) << dragon->LocalPosition().x;
        const float angle =
            engine::Quat::Angle(dragon->LocalRotation(), engine::Quat::Euler(engine::Vector3{0.0f, pose.yaw, 0.0f}));
        EXPECT_LT(angle, 0.5f);
        EXPECT_NEAR(dragon->LocalScale().x, pose.scale, 0.02f);
        EXPECT_NEAR(dragon->LocalScale().y, pose.scale, 0.02f);
    }

    SoundData farSound;
    SoundData bridgeSound;
    // Null until MakeSky fills these four, so a test must call it first.
    engine::Transform* sky = nullptr;
    engine::Transform* dragon = nullptr;
    PlayerTrigger* farTrigger = nullptr;
    PlayerTrigger* bridgeTrigger = nullptr;
};

// The far flight lasts 4 s, or 240 frames. After 120 of them every value is midway: x from -100 to
// 100 gives 0, the yaw 45 and the scale 3.
TEST_F(SkyDragonTest, AFlightCrossesLinearlyFromItsStartPoseToItsEndPoseThenTheDragonIsGone)
{
    SkyDragonCutscene& cutscene = MakeSky();
    // The dragon is expected to be hidden once the cutscene has started, so a step is needed
    // before the hero enters.
    engine.Step();
    EXPECT_FALSE(dragon->GetGameObject().ActiveSelf());
    EXPECT_FALSE(cutscene.IsFlying());

    HeroEnters(*farTrigger);
    EXPECT_TRUE(dragon->GetGameObject().ActiveSelf());
    EXPECT_TRUE(cutscene.IsFlying());
    EXPECT_EQ(audio->played, (std::vector<const SoundData*>{&farSound}));
    ExpectDragonAt({{-100.0f, 50.0f, 200.0f}, 0.0f, 2.0f});
    engine.Step(120);
    ExpectDragonAt({{0.0f, 50.0f, 200.0f}, 45.0f, 3.0f});
    // With the 120 before, this makes 241 frames, one past the flight's length, so the end has
    // surely been handled.
    engine.Step(121);
    EXPECT_FALSE(dragon->GetGameObject().ActiveSelf()) << "gone at the end";
    EXPECT_FALSE(cutscene.IsFlying()) << "no per-frame work after";
    // The end pose remains on the hidden dragon, so it can still be read.
    ExpectDragonAt({{100.0f, 50.0f, 200.0f}, 90.0f, 4.0f});

    // The hero leaves first so that the second entry is a real one and not ignored for his still
    // being inside.
    HeroLeaves(*farTrigger);
    HeroEnters(*farTrigger);
    EXPECT_FALSE(dragon->GetGameObject().ActiveSelf()) << "each flight once";
}

// The far flight is cut off after one of its four seconds. The dragon jumps to the bridge's start
// pose at once, and 60 of the new flight's 120 frames bring z from -50 to 0.
TEST_F(SkyDragonTest, TheSecondFlightStartedDuringTheFirstRestartsTheOneAnimationWithItsOwnPoses)
{
    SkyDragonCutscene& cutscene = MakeSky();
    engine.Step();
    HeroEnters(*farTrigger);
    engine.StepSeconds(1.0);
    HeroEnters(*bridgeTrigger);
    EXPECT_EQ(audio->played, (std::vector<const SoundData*>{&farSound, &bridgeSound}));
    ExpectDragonAt({{0.0f, 30.0f, -50.0f}, 180.0f, 3.0f});
    EXPECT_EQ(cutscene.MoveAnimation().AnimationTime(), 2.0f) << "the bridge flight's time";
    engine.Step(60);
    ExpectDragonAt({{0.0f, 30.0f, 0.0f}, 180.0f, 3.0f});
    engine.Step(61);
    EXPECT_FALSE(dragon->GetGameObject().ActiveSelf());
    ExpectDragonAt({{0.0f, 30.0f, 50.0f}, 180.0f, 3.0f});
    // Three seconds is what the first flight had left when it was interrupted, so a leftover of it
    // would have time to show.
    engine.StepSeconds(3.0);
    EXPECT_FALSE(dragon->GetGameObject().ActiveSelf()) << "the first flight does not come back";
}

// Replaces a complete flight with one lacking just its end point, before the first step, so the
// start's check has a single thing to report. The message gives the path down to the field inside
// the flight. Both poses are the same because this flight is never flown.
TEST_F(SkyDragonTest, AFlightWithoutItsEndPointIsMisconfigured)
{
    SkyDragonCutscene& cutscene = MakeSky();
    FlyData broken =
        Flight(*bridgeTrigger, 2.0f, {{0.0f, 0.0f, 0.0f}, 0.0f, 1.0f}, {{0.0f, 0.0f, 0.0f}, 0.0f, 1.0f}, bridgeSound);
    broken.EndPoint = engine::Ref<engine::Transform>();
    SetField(cutscene, "_overBridgeFlying", broken);
    ExpectMisconfiguredAtStart("SkyDragonCutscene 'SkyDragonCutscene' has no _overBridgeFlying.EndPoint");
}

} // namespace
} // namespace QuorvaneTests
