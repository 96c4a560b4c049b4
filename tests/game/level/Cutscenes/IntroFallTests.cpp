/*
 * Drives the intro's bridge collapse in a started scene and checks what is thrown, when and where
 * it lands, and how it drifts on the water. A test fills an IntroPieces where it needs other
 * fields, calls StartIntro, and sets off the fall with Bridge().DestroyBridge(). From there it
 * steps frames, either for a set time or until an event or a count shows the landing. Splashes are
 * seen through a recorder handed to the flying parts after StartIntro and before the fall. The
 * tests that start the intro twice unload the scenes at the end of a round.
 */
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/serialize/AssetDatabase.h"
#include "game/characters/Animation/CharacterAnimator.h"
#include "game/characters/Player/Contracts/Player.h"
#include "game/combat/Combat/Contracts/CharacterCombat.h"
#include "game/combat/Weapons/Contracts/IGameHandWeapons.h"
#include "game/combat/Weapons/Contracts/WeaponStaticData.h"
#include "game/combat/Weapons/WeaponInstrument.h"
#include "game/core/ServiceLocator/LevelServices.h"
#include "game/core/VFX/Contracts/IInstancedParticlesPlayer.h"
#include "tests/game/level/Cutscenes/IntroPiecesFixture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace Quorvane;
using QuorvaneTests::IntroPieces;

namespace
{

// Notes every effect played, with its pose and the time it came.
class SplashRecorder final : public engine::Component, public VFX::IInstancedParticlesPlayer
{
public:
    struct Played
    {
        VFX::ParticlesType type;
        engine::Vector3 position;
        engine::Quaternion rotation;
        engine::Vector3 scale;
        double time;
    };

    // Room for 16 effects up front, so the first 16 recordings do not move the vector's storage.
    SplashRecorder() { played.reserve(16); }
    void PlayParticles(VFX::ParticlesType type, const engine::Vector3& position, const engine::Quaternion& rotation,
                       const engine::Vector3& scale) override
    {
        // Stamped with the clock the tests read at the throw, so subtracting the two gives a
        // piece's flight time.
        played.push_back({type, position, rotation, scale, engine::Time::TimeSinceStartAsDouble()});
    }
    // The other overloads end in the first one, so an effect makes one entry whichever of them is
    // called.
    void PlayParticles(VFX::ParticlesType type, const LocalTransformData::WorldData& data) override
    {
        PlayParticles(type, data.Position, data.Rotation, data.Scale);
    }
    // The colour is dropped: a coloured effect is noted just like a plain one.
    void PlayParticlesColored(VFX::ParticlesType type, const engine::Vector3& position,
                              const engine::Quaternion& rotation, const engine::Vector3& scale,
                              const engine::Color&) override
    {
        PlayParticles(type, position, rotation, scale);
    }
    void PlayParticlesColored(VFX::ParticlesType type, const LocalTransformData::WorldData& data,
                              const engine::Color&) override
    {
        PlayParticles(type, data);
    }

    std::vector<Played> played;
};

class IntroFallTest : public QuorvaneTests::IntroPiecesFixture
{
protected:
    // Needs a started intro, since both objects are looked up in its scene. The recorder is a
    // component on "Intro", so the reference must not be used once the scenes are unloaded.
    SplashRecorder& RecordSplashes()
    {
        auto& recorder = Object("Intro").AddComponent<SplashRecorder>();
        FlyingParts().Construct(&recorder);
        return recorder;
    }

    static void ExpectNear(const engine::Vector3& actual, const engine::Vector3& expected, float tolerance)
    {
        EXPECT_NEAR(actual.x, expected.x, tolerance);
        EXPECT_NEAR(actual.y, expected.y, tolerance);
        EXPECT_NEAR(actual.z, expected.z, tolerance);
    }

    // Equal ends of the range leave nothing to chance: the hero's flight takes 1 s. It is a bare
    // member without outer braces, to be placed among a component's other fields.
    static constexpr const char* OneSecondFlight =
        R"("_flyAnimation": {"_updatePosition": true, "_animationTimeRange": [1, 1]})";
};

} // namespace

// The pieces wait hidden, show as their flights start, land after their own random 1 to 3 s with a splash where
// they land (no rotation, their own scale), then drift along the flying parts' forward direction at 1 unit/s.
TEST_F(IntroFallTest, BridgePiecesFlyLandWithASplashAndDriftDownTheRiver)
{
    StartIntro();
    SplashRecorder& splashes = RecordSplashes();
    engine::GameObject& pieceA = Object("FlyingParts/PieceA");
    engine::GameObject& pieceB = Object("FlyingParts/PieceB");
    EXPECT_FALSE(pieceA.ActiveSelf());
    EXPECT_FALSE(pieceB.ActiveSelf());

    Bridge().DestroyBridge();
    // Read before the first step, so the flights are counted from the moment of the throw.
    const double thrown = engine::Time::TimeSinceStartAsDouble();
    t.Step();
    EXPECT_TRUE(pieceA.ActiveSelf());
    EXPECT_TRUE(pieceB.ActiveSelf());

    // The longest flight is 3 s, which leaves half a second to spare. StepUntil does not fail when
    // its time runs out, so the count checked next is what catches a piece that did not land.
    StepUntil([&] { return FlyingParts().FlyingPiecesCount() == 0; }, 3.5);
    ASSERT_EQ(splashes.played.size(), 2u);
    EXPECT_EQ(FlyingParts().SwimmingPiecesCount(), 2);
    for (const SplashRecorder::Played& splash : splashes.played)
    {
        EXPECT_EQ(splash.type, VFX::ParticlesType::WaterSplashOnWater);
        const double flight = splash.time - thrown;
        EXPECT_GE(flight, 1.0 - 1e-4);
        // A landing shows only on a whole frame, so the upper bound allows two frames more than 3
        // s.
        EXPECT_LE(flight, 3.0 + 2.0 * t.FrameTime());
        // For a unit quaternion w = 1 means no rotation, so x, y and z need no check.
        EXPECT_FLOAT_EQ(splash.rotation.w, 1.0f);
    }
    // Landed where the one landing point is, each with its own scale.
    std::vector<float> scales;
    for (const SplashRecorder::Played& splash : splashes.played)
    {
        EXPECT_NEAR(splash.position.x, 5.0f, 1e-3f);
        EXPECT_NEAR(splash.position.y, 0.0f, 1e-3f);
        scales.push_back(splash.scale.x);
    }
    // The flight times are random, so either piece may land first; sorting makes the comparison
    // independent of that order.
    std::sort(scales.begin(), scales.end());
    EXPECT_EQ(scales, (std::vector<float>{1.0f, 2.0f}));

    // The piece that landed first has already drifted for a while, so the drift is measured from
    // here and not from the landing point: 2 s at 1 unit/s adds 2 to z.
    const engine::Vector3 a = pieceA.GetTransform().Position();
    const engine::Vector3 b = pieceB.GetTransform().Position();
    t.StepSeconds(2.0);
    ExpectNear(pieceA.GetTransform().Position(), a + engine::Vector3{0.0f, 0.0f, 2.0f}, 1e-3f);
    ExpectNear(pieceB.GetTransform().Position(), b + engine::Vector3{0.0f, 0.0f, 2.0f}, 1e-3f);
    EXPECT_EQ(splashes.played.size(), 2u) << "one splash a piece";
}

// The flight time is the designer's range: a fixed one lands every piece at once.
TEST_F(IntroFallTest, AFixedFlightRangeLandsEveryPieceAtThatTime)
{
    for (const float seconds : {1.0f, 2.5f})
    {
        SCOPED_TRACE(seconds);
        IntroPieces pieces;
        const std::string at = std::to_string(seconds);
        // Min and Max get the same number: 2.5 is written as 2.500000 on both sides.
        pieces.flyingPartsFields = R"("_animationFlyRange": {"Min": )" + at + R"(, "Max": )" + at + "}";
        StartIntro(pieces);
        SplashRecorder& splashes = RecordSplashes();
        Bridge().DestroyBridge();
        // Waits for both splashes, so a piece landing late would lengthen the measured time. The 4
        // s limit lies above the longer of the two ranges.
        const double flight = StepUntil([&] { return splashes.played.size() == 2; }, 4.0);
        EXPECT_NEAR(flight, seconds, t.FrameTime() + 1e-4);
        // The objects are found by name, so this round's scene has to go before the next
        // StartIntro builds the same names again.
        t->Scenes().UnloadAll();
    }
}

// Thrown by the impact: logic off but the animator on, turned away from the water point's forward direction,
// flown there; the landing raises PlayerHitWater once (which starts the end) and he drifts back at 2 units/s.
TEST_F(IntroFallTest, TheHeroIsThrownIntoTheWaterAndDrifts)
{
    IntroPieces pieces;
    pieces.flyingFields = OneSecondFlight;
    StartIntro(pieces);
    int hitWater = 0;
    Flying().PlayerHitWater.Subscribe([&] { ++hitWater; });
    // Away from the water point at (0, 0, 10) and facing +z. Both checks below would mean nothing
    // if he already stood there or already faced -z.
    PlaceHero({3.0f, 0.0f, -4.0f});

    Bridge().DestroyBridge();
    Characters::Player& hero = Hero();
    EXPECT_EQ(Flying().FlyingPlayer(), &hero);
    EXPECT_FALSE(hero.Enabled()) << "his logic is off";
    EXPECT_TRUE(hero.GetCharacterAnimator()->Enabled()) << "his animator driver stays on";
    // No frame has been stepped yet, so the turn is made within DestroyBridge itself.
    ExpectNear(hero.Forward(), engine::Vector3{0.0f, 0.0f, -1.0f}, 1e-4f);
    EXPECT_FALSE(Flying().IsSwimming());
    engine::Animator& body = *hero.GetCharacterAnimator()->GetAnimator();
    t.Step();
    // After a single frame the animator may still be blending towards the state, so it counts as
    // next or as current.
    EXPECT_TRUE(body.GetNextAnimatorStateInfo(0).IsName("Flying") ||
                body.GetCurrentAnimatorStateInfo(0).IsName("Flying"));

    const double flight = StepUntil([&] { return hitWater > 0; }, 2.0);
    EXPECT_NEAR(flight, 1.0, t.FrameTime() + 1e-4);
    EXPECT_EQ(hitWater, 1);
    EXPECT_TRUE(Flying().IsSwimming());
    EXPECT_TRUE(End().EndStarted());
    ExpectNear(hero.Position(), engine::Vector3{0.0f, 0.0f, 10.0f}, 1e-3f);

    t.StepSeconds(1.0);
    EXPECT_TRUE(body.GetCurrentAnimatorStateInfo(0).IsName("Drown"));
    // One second at 2 units/s against the water point's forward takes z from 10 to 8.
    ExpectNear(hero.Position(), engine::Vector3{0.0f, 0.0f, 8.0f}, 1e-3f);
    EXPECT_EQ(hitWater, 1);

    // Ending the swim stops the drift: ten more frames leave him at z = 8.
    Flying().EndPlayerSwim();
    t.Step(10);
    ExpectNear(hero.Position(), engine::Vector3{0.0f, 0.0f, 8.0f}, 1e-3f);
}

// The weapon he holds is hidden for the flight; a hero with bare hands is thrown as well.
TEST_F(IntroFallTest, TheHandWeaponIsHiddenOnlyIfHeHoldsOne)
{
    for (const bool withWeapon : {true, false})
    {
        SCOPED_TRACE(withWeapon);
        IntroPieces pieces;
        pieces.flyingFields = OneSecondFlight;
        StartIntro(pieces);
        Combat::CharacterCombat* combat = Hero().Combat();
        // Weapons are changed through his combat, so without it neither round would test what it
        // names.
        ASSERT_NE(combat, nullptr);
        if (withWeapon)
            combat->ChangeWeapon(Core::LevelServices::GetService<Combat::Weapons::IGameHandWeapons>()->GetWeapon(
                *engine::AssetDatabase::Current().Load<Combat::Weapons::WeaponStaticData>("combat/weapons/Sword")));
        Combat::Weapons::WeaponInstrument* weapon = combat ? combat->HandWeapon() : nullptr;
        // Makes sure the round has the hands it claims. Without this a missing weapon would skip
        // the checks below and the test would still pass.
        ASSERT_EQ(weapon != nullptr, withWeapon);
        if (weapon)
        {
            ASSERT_TRUE(weapon->GetGameObject().ActiveSelf());
        }

        Bridge().DestroyBridge();
        EXPECT_EQ(Flying().FlyingPlayer(), &Hero());
        if (weapon)
        {
            EXPECT_FALSE(weapon->GetGameObject().ActiveSelf());
        }
        // The flight of 1 s and a tenth more, so that the landing frame is surely included.
        t.StepSeconds(1.1);
        EXPECT_TRUE(Flying().IsSwimming());
        // The bare-handed throw must get by without a weapon and without logging an error.
        EXPECT_EQ(t.CountLogs(engine::LogLevel::Error), 0) << t.DumpLogs();
        t->Scenes().UnloadAll();
    }
}
