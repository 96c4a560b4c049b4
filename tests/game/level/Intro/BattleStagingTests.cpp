// The intro's staged pieces on the way to the bridge and on it: gates closing behind the hero, a side gate shut by
// a fireball, the weather turning, the bridge's camera, blocker and ambience, and the catapults' launches.

#include "engine/core/Time.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec.h"
#include "engine/render/ParticleSystem.h"
#include "game/combat/CombatStuff/Catapult.h"
#include "game/combat/Raid/RaidGates.h"
#include "game/core/Audio/Sounds/SoundData.h"
#include "game/level/Doors/Contracts/Door.h"
#include "game/level/Doors/Contracts/SubDoor.h"
#include "game/level/Intro/BlockGatesCutscene.h"
#include "game/level/Intro/BridgeCutscene.h"
#include "game/level/Intro/CatapultsCutscene.h"
#include "game/level/Intro/CloseGatesTrigger.h"
#include "game/level/Intro/WeatherChangeTrigger.h"
#include "tests/game/level/Intro/BattleFixture.h"

#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace QuorvaneTests
{
namespace
{

using Quorvane::CameraStuff::CameraFollowType;
using Quorvane::CameraStuff::LocalFOVData;
using Quorvane::Core::Sounds::SoundData;
using Quorvane::Environment::Catapults::Catapult;
using Quorvane::Environment::Doors::Door;
using Quorvane::Environment::Doors::SubDoor;
using Quorvane::Environment::Projectiles::ProjectileType;
using Quorvane::Environment::Raid::RaidGates;
using Quorvane::Level::Intro::BlockGatesCutscene;
using Quorvane::Level::Intro::BridgeCutscene;
using Quorvane::Level::Intro::CatapultsCutscene;
using Quorvane::Level::Intro::CloseGatesTrigger;
using Quorvane::Level::Intro::WeatherChangeTrigger;
using Quorvane::Level::Weather::WeatherData;

// Gates ----------------------------------------------------------------------------------------------------------

TEST_F(BattleTest, TheGatesCloseBehindTheHeroOnce)
{
    SoundData doorSound;
    engine::GameObject& gateObject = Scene().CreateGameObject("CityGate");
    auto& door = gateObject.AddComponent<Door>();
    auto& leaf = Scene().CreateGameObject("Wing", &gateObject.GetTransform()).AddComponent<SubDoor>();
    // Ninety degrees about y gives the leaf an open pose that differs from its closed one.
    SetField(leaf, "_openedRotation", engine::Vector3{0.0f, 90.0f, 0.0f});
    SetField(door, "_subDoors", std::vector<engine::Ref<SubDoor>>{engine::Ref(leaf)});
    SetField(door, "_customOpenSound", engine::Ref(doorSound));
    SetField(door, "_customCloseSound", engine::Ref(doorSound));
    engine::GameObject& blocker = Scene().CreateGameObject("Blocker", &gateObject.GetTransform());
    // RaidGates drives both the door and the blocker, so the test watches the two of them to see
    // that they change together.
    auto& gates = gateObject.AddComponent<RaidGates>();
    SetField(gates, "_door", engine::Ref(door));
    SetField(gates, "_collider", engine::Ref(blocker));
    PlayerTrigger& trigger = MakeTrigger("PastTheGate");
    auto& closing = Scene().CreateGameObject("CloseGates").AddComponent<CloseGatesTrigger>();
    SetField(closing, "_gates", engine::Ref(gates));
    SetField(closing, "_trigger", engine::Ref(trigger));
    // The references above are set by field name before this step, because the first step is what
    // starts the new components.
    engine.Step();
    gates.Open();
    // Without this check the later EXPECT_TRUE on the blocker would also pass if it had been on
    // the whole time.
    ASSERT_FALSE(blocker.ActiveSelf());

    HeroEnters(trigger);
    EXPECT_FALSE(door.Opened());
    EXPECT_TRUE(blocker.ActiveSelf());

    // The gates are opened again by hand so that a second closing would show. If the trigger still
    // acted on the next entry, the door would end up closed.
    gates.Open();
    HeroLeaves(trigger);
    HeroEnters(trigger);
    EXPECT_TRUE(door.Opened()) << "once a scene load";
}

// Blocked side gate ----------------------------------------------------------------------------------------------

class BlockGatesTest : public BattleTest
{
protected:
    // Fills the fixture's pointers, which are null until this has run, and returns the cutscene
    // before its first step. A test steps the engine afterwards to start it.
    BlockGatesCutscene& MakeCutscene()
    {
        trigger = &MakeTrigger("SideStreet");
        blocker = &Scene().CreateGameObject("SideGateBlock");
        engine::GameObject& fire = Scene().CreateGameObject("GateFire");
        particles = &fire.AddComponent<engine::ParticleSystem>();
        // A child of the fire that is not listed in _particlesToPlay, so it can play later only if
        // playing the fire reaches its children as well.
        sparks = &Scene().CreateGameObject("Sparks", &fire.GetTransform()).AddComponent<engine::ParticleSystem>();
        // The fire burns before the cutscene starts, which gives the start something to stop and
        // clear.
        particles->Play(true);
        auto& cutscene = Scene().CreateGameObject("BlockGates").AddComponent<BlockGatesCutscene>();
        SetField(cutscene, "_startTrigger", engine::Ref(*trigger));
        SetField(cutscene, "_blockCollider", engine::Ref(*blocker));
        SetField(cutscene, "_particlesToPlay",
                 std::vector<engine::Ref<engine::ParticleSystem>>{engine::Ref(*particles)});
        // The start and target points differ on every axis (0 and 4, 20 and 0, -30 and 2), so
        // swapping them could not pass the distance checks.
        SetField(cutscene, "_startProjectilePoint",
                 engine::Ref(MakePoint("FireballFrom", engine::Vector3{0.0f, 20.0f, -30.0f})));
        SetField(cutscene, "_targetProjectilePoint",
                 engine::Ref(MakePoint("FireballTo", engine::Vector3{4.0f, 0.0f, 2.0f})));
        SetField(cutscene, "_startFlySound", engine::Ref(flySound));
        SetField(cutscene, "_hitSound", engine::Ref(hitSound));
        return cutscene;
    }

    // Two separate objects, since the audio journal holds addresses and is compared by them. They
    // belong to the fixture because the cutscene still refers to them after MakeCutscene returns.
    SoundData flySound;
    SoundData hitSound;
    PlayerTrigger* trigger = nullptr;
    engine::GameObject* blocker = nullptr;
    engine::ParticleSystem* particles = nullptr;
    engine::ParticleSystem* sparks = nullptr;
};

TEST_F(BlockGatesTest, AFireballFliesAtTheEntryAndTheGateIsBlockedOnlyWhereItLands)
{
    MakeCutscene();
    engine.Step();
    // MakeCutscene does not switch the blocker off, so its being off here is the work of the
    // cutscene's start.
    EXPECT_FALSE(blocker->ActiveSelf()) << "open until the fireball lands";
    EXPECT_FALSE(particles->IsPlaying());
    // A stopped system may still have old particles in the air. This second check, with the
    // children counted in, rules that out.
    EXPECT_FALSE(particles->IsAlive(true)) << "stopped and cleared";
    EXPECT_TRUE(creator->launches.empty());

    HeroEnters(*trigger);
    // Fatal on purpose: the lines below read launches[0], which must exist.
    ASSERT_EQ(creator->launches.size(), 1u);
    const Launch& launch = creator->launches[0];
    EXPECT_EQ(launch.kind, ProjectileType::Fireball);
    // Positions get a small tolerance, while the rotations and the scale below are constants
    // passed through and are compared exactly.
    EXPECT_LT(engine::Vec::Distance(launch.start, engine::Vector3{0.0f, 20.0f, -30.0f}), 1e-4f);
    EXPECT_LT(engine::Vec::Distance(launch.target, engine::Vector3{4.0f, 0.0f, 2.0f}), 1e-4f);
    EXPECT_EQ(launch.startRotation, engine::Quat::Identity);
    EXPECT_EQ(launch.targetRotation, engine::Quat::Identity);
    EXPECT_EQ(launch.scale, engine::Vec3::One);
    EXPECT_EQ(audio->played, (std::vector<const SoundData*>{&flySound}));
    // Time alone does not land the fireball here. The journal has only noted the launch, and the
    // test brings about the landing itself by calling onLanded below.
    engine.StepSeconds(0.5);
    EXPECT_FALSE(blocker->ActiveSelf()) << "still in the air";
    EXPECT_FALSE(particles->IsPlaying());
    EXPECT_EQ(camera->shake.Amplitude(), 0.0f);

    // A launch without a landing callback has to fail here, before the next line calls it.
    ASSERT_TRUE(launch.onLanded);
    launch.onLanded(launch.target);
    EXPECT_TRUE(blocker->ActiveSelf());
    EXPECT_TRUE(particles->IsPlaying());
    EXPECT_TRUE(sparks->IsPlaying()) << "with its children";
    // The whole journal is compared, which checks the order (flight, then hit) and also that no
    // further sound was played.
    EXPECT_EQ(audio->played, (std::vector<const SoundData*>{&flySound, &hitSound}));
    // The amplitude was 0 before the landing, so this shake can come only from the callback.
    EXPECT_EQ(camera->shake.Amplitude(), 7.0f);
    EXPECT_EQ(camera->shake.ShakeTime(), 0.5f);

    // The hero has to be outside before he can enter a second time.
    HeroLeaves(*trigger);
    HeroEnters(*trigger);
    EXPECT_EQ(creator->launches.size(), 1u) << "once a scene load";
}

TEST_F(BlockGatesTest, AFireballLandingAfterTheCutsceneIsGoneDoesNothing)
{
    BlockGatesCutscene& cutscene = MakeCutscene();
    engine.Step();
    HeroEnters(*trigger);
    ASSERT_EQ(creator->launches.size(), 1u);
    // This destroys the cutscene component, and a frame runs before the callback is called. The
    // journal still holds that callback, so it outlives the cutscene and has to cope with its
    // owner being gone.
    engine::Object::Destroy(cutscene);
    engine.Step();
    creator->launches[0].onLanded(creator->launches[0].target);
    EXPECT_FALSE(blocker->ActiveSelf());
    // The one sound is the flight sound from the entry; the hit sound must not follow.
    EXPECT_EQ(audio->played.size(), 1u);
}

// Weather --------------------------------------------------------------------------------------------------------

TEST_F(BattleTest, TheWeatherTurnsSmoothlyOverItsTimeOnceTheHeroEnters)
{
    WeatherData rain;
    PlayerTrigger& trigger = MakeTrigger("RainComes");
    auto& change = Scene().CreateGameObject("Rain").AddComponent<WeatherChangeTrigger>();
    SetField(change, "_newWeatherData", engine::Ref(rain));
    SetField(change, "_trigger", engine::Ref(trigger));
    // Deliberately not the default of 3 s checked at the end, so finding 4.5 in the journal proves
    // that the field was used.
    SetField(change, "_transitionTime", 4.5f);
    engine.Step();
    EXPECT_TRUE(weather->changes.empty());
    HeroEnters(trigger);
    ASSERT_EQ(weather->changes.size(), 1u);
    // Compared by address: the trigger has to hand on this very preset, not another one with equal
    // values.
    EXPECT_EQ(weather->changes[0].weather, &rain);
    // The time is optional, and an empty one would stand for a change at once. It is checked
    // before the next line reads its value.
    ASSERT_TRUE(weather->changes[0].time.has_value()) << "smoothly, not at once";
    EXPECT_EQ(*weather->changes[0].time, 4.5f);
    HeroLeaves(trigger);
    HeroEnters(trigger);
    EXPECT_EQ(weather->changes.size(), 1u);
    // Read from a bare component outside the scene, so no field set above can affect it.
    EXPECT_EQ(WeatherChangeTrigger().TransitionTime(), 3.0f) << "the default";
}

TEST_F(BattleTest, AWeatherTriggerWithoutItsPresetIsMisconfigured)
{
    auto& change = Scene().CreateGameObject("Rain").AddComponent<WeatherChangeTrigger>();
    // Only the preset is left out, so the reported field can be no other than _newWeatherData.
    SetField(change, "_trigger", engine::Ref(MakeTrigger("RainComes")));
    ExpectMisconfiguredAtStart("WeatherChangeTrigger 'Rain' has no _newWeatherData");
}

// Catapults ------------------------------------------------------------------------------------------------------

class CatapultsTest : public BattleTest
{
protected:
    // Catapults shooting from their own x (0, 10, 20 ...) at one target; the launch journal reads them back.
    CatapultsCutscene& MakeCatapults(int count)
    {
        // With a count of 0 the loop adds nothing and the cutscene gets an empty list, which the
        // misconfiguration test relies on.
        engine::Transform& target = MakePoint("BridgeMiddle", engine::Vector3{0.0f, 0.0f, 40.0f});
        std::vector<engine::Ref<Catapult>> listed;
        for (int i = 0; i < count; ++i)
        {
            engine::GameObject& object = Scene().CreateGameObject("Catapult" + std::to_string(i));
            // The x of the origin encodes the catapult's index, for example 20 for number 2.
            // CatapultOf turns it back into the index, so the spacing of 10 must stay the same in
            // both places.
            engine::Transform& origin = MakePoint("ShootOrigin" + std::to_string(i),
                                                  engine::Vector3{10.0f * static_cast<float>(i), 2.0f, 0.0f});
            auto& catapult = object.AddComponent<Catapult>();
            SetField(catapult, "_hitTarget", engine::Ref(target));
            SetField(catapult, "_shootOrigin", engine::Ref(origin));
            listed.emplace_back(catapult);
        }
        auto& cutscene = Scene().CreateGameObject("Catapults").AddComponent<CatapultsCutscene>();
        SetField(cutscene, "_catapults", listed);
        return cutscene;
    }
    // Rounds instead of truncating: a start x of 19.999 would give 1 by a plain cast, but gives 2
    // here.
    static int CatapultOf(const Launch& launch) { return static_cast<int>(std::lround(launch.start.x / 10.0f)); }

    // Steps frame by frame until `count` launches have come (or `maxSeconds` pass), noting each one's time.
    void StepUntilLaunches(std::size_t count, double maxSeconds)
    {
        // The limit is counted in engine time, so a run that launches nothing still ends, and the
        // caller's size check then fails.
        const double until = engine::Time::TimeSinceStartAsDouble() + maxSeconds;
        while (creator->launches.size() < count && engine::Time::TimeSinceStartAsDouble() < until)
        {
            engine.Step();
            // Keeps times[i] paired with launches[i]. If one frame takes the journal from 2
            // launches to 4, two equal times are added.
            while (times.size() < creator->launches.size())
                times.push_back(engine::Time::TimeSinceStartAsDouble());
        }
    }

    std::vector<double> times;
};

TEST_F(CatapultsTest, TheFirstLaunchesComeInListOrderAFifthOfASecondApartThenAHundredRandomOnesAndNoMore)
{
    CatapultsCutscene& cutscene = MakeCatapults(3);
    engine.Step();
    // Taken before the launching starts, because the first launch has a wait of its own that is
    // measured from here.
    const double started = engine::Time::TimeSinceStartAsDouble();
    cutscene.StartLaunching();
    // Asks for three, but the count is looked at only between frames, so a fourth launch in the
    // same frame is noted too.
    StepUntilLaunches(3, 2.0);
    // The endless run's first launch comes with the last ordered one.
    ASSERT_EQ(creator->launches.size(), 4u);
    // Exact equality is right here, as both entries were stamped after the same step with the same
    // clock reading.
    EXPECT_EQ(times[3], times[2]);
    double previous = started;
    for (int i = 0; i < 3; ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(CatapultOf(creator->launches[static_cast<std::size_t>(i)]), i) << "in list order";
        const double wait = times[static_cast<std::size_t>(i)] - previous;
        EXPECT_GE(wait, 0.2 - 1e-6);
        // A launch is noticed only at the end of a frame, so the upper bound has one frame added.
        // The 1e-6 absorbs rounding in the clock.
        EXPECT_LE(wait, 0.3 + Frame + 1e-6);
        previous = times[static_cast<std::size_t>(i)];
    }

    // Then one every 1 to 2 s.
    engine.SetFrameTime(0.05f);
    StepUntilLaunches(3 + 100, 250.0);
    ASSERT_EQ(creator->launches.size(), 103u);
    std::map<int, int> perCatapult;
    for (std::size_t i = 3; i < 103; ++i)
    {
        ++perCatapult[CatapultOf(creator->launches[i])];
        // The launch at index 3 is skipped because it shares its frame with the last ordered one,
        // so its gap is 0 and not 1 to 2 s.
        if (i > 3)
        {
            EXPECT_GE(times[i] - times[i - 1], 1.0 - 1e-6) << i;
            EXPECT_LE(times[i] - times[i - 1], 2.0 + 0.05 + 1e-6) << i;
        }
    }
    // With even picks among three catapults, the chance that one is left out in a hundred is about
    // 3 × (2/3)^100, far too small to make the test flaky.
    EXPECT_EQ(perCatapult.size(), 3u) << "each catapult picked at random some of the time";
    // Thirty seconds are many times the longest gap of about 2 s, so a run that went on would show
    // here.
    engine.StepSeconds(30.0);
    EXPECT_EQ(creator->launches.size(), 103u) << "a bounded run: it stops after 100";
}

TEST_F(CatapultsTest, SwitchingTheCutsceneOffOrDestroyingItEndsItsLaunches)
{
    CatapultsCutscene& cutscene = MakeCatapults(2);
    engine.Step();
    cutscene.StartLaunching();
    // The second ordered launch brings the first endless one with it, and the next follows 1 to 2
    // s later, so four fit well within 4 s.
    StepUntilLaunches(4, 4.0);
    ASSERT_EQ(creator->launches.size(), 4u) << "two ordered, two endless";
    cutscene.GetGameObject().SetActive(false);
    engine.StepSeconds(10.0);
    EXPECT_EQ(creator->launches.size(), 4u);

    CatapultsCutscene& again = MakeCatapults(2);
    engine.Step();
    again.StartLaunching();
    // The journal still holds the four earlier launches, so five means one new one. The
    // destruction therefore falls in the ordered part of the run, with the second catapult still
    // to fire.
    StepUntilLaunches(5, 1.0);
    ASSERT_EQ(creator->launches.size(), 5u);
    engine::Object::Destroy(again.GetGameObject());
    engine.StepSeconds(10.0);
    EXPECT_EQ(creator->launches.size(), 5u) << "nor when it is destroyed";
}

TEST_F(CatapultsTest, NoCatapultsIsMisconfigured)
{
    MakeCatapults(0);
    ExpectMisconfiguredAtStart("CatapultsCutscene 'Catapults' has no _catapults");
}

// Bridge ---------------------------------------------------------------------------------------------------------

class BridgeTest : public CatapultsTest
{
protected:
    // Builds on MakeCatapults and fills the fixture's pointers. The bridge is returned before its
    // first step, so a test can still empty one of its fields.
    BridgeCutscene& MakeBridge()
    {
        catapults = &MakeCatapults(2);
        start = &MakeTrigger("BridgeStart");
        normalCamera = &MakeTrigger("BridgeEnd");
        blocker = &Scene().CreateGameObject("NoWayBack");
        street = &Scene().CreateGameObject("StreetVillagers");
        rain = &Scene().CreateGameObject("StreetRain");
        auto& bridge = Scene().CreateGameObject("Bridge").AddComponent<BridgeCutscene>();
        SetField(bridge, "_startTrigger", engine::Ref(*start));
        SetField(bridge, "_normalCameraTrigger", engine::Ref(*normalCamera));
        SetField(bridge, "_bridgeFov", engine::Ref(bridgeFov));
        SetField(bridge, "_blockPlayerCollider", engine::Ref(*blocker));
        SetField(bridge, "_catapultCutscene", engine::Ref(*catapults));
        // Two objects are listed, so that a bridge handling just the first would be caught.
        SetField(bridge, "_objectsToDisable",
                 std::vector<engine::Ref<engine::GameObject>>{engine::Ref(*street), engine::Ref(*rain)});
        return bridge;
    }

    // The first value, 25, is the field of view expected on the bridge. It differs from the 40
    // expected afterwards, so the two states cannot be confused.
    LocalFOVData bridgeFov{25.0f, 1.0f};
    CatapultsCutscene* catapults = nullptr;
    PlayerTrigger* start = nullptr;
    PlayerTrigger* normalCamera = nullptr;
    engine::GameObject* blocker = nullptr;
    engine::GameObject* street = nullptr;
    engine::GameObject* rain = nullptr;
};

TEST_F(BridgeTest, OnTheBridgeTheCameraLooksAheadTheCatapultsFireTheWayBackClosesAndTheBattleIsHeard)
{
    MakeBridge();
    engine.Step();
    EXPECT_FALSE(blocker->ActiveSelf()) << "the way back is open until the hero is on the bridge";

    HeroEnters(*start);
    ASSERT_EQ(camera->switches.size(), 1u);
    EXPECT_EQ(camera->switches[0].type, CameraFollowType::BridgeForwardCamera);
    ASSERT_TRUE(camera->switches[0].blendTime.has_value());
    EXPECT_EQ(*camera->switches[0].blendTime, 3.0f);
    EXPECT_EQ(camera->SettledFov(), 25.0f);
    EXPECT_TRUE(blocker->ActiveSelf());
    EXPECT_EQ(ambience->themes,
              (std::vector<Quorvane::Audio::AmbientSoundType>{Quorvane::Audio::AmbientSoundType::Battle}));
    EXPECT_FALSE(street->ActiveSelf());
    EXPECT_FALSE(rain->ActiveSelf());
    StepUntilLaunches(2, 1.0);
    // One more than the number of catapults, as in the run with three, where the third ordered
    // launch brought a fourth.
    ASSERT_EQ(creator->launches.size(), 3u) << "the ordered launches, and the first endless one with the last";
    EXPECT_EQ(CatapultOf(creator->launches[0]), 0);
    EXPECT_EQ(CatapultOf(creator->launches[1]), 1);

    HeroEnters(*normalCamera);
    ASSERT_EQ(camera->switches.size(), 2u);
    EXPECT_EQ(camera->switches[1].type, CameraFollowType::FollowCharacterCamera);
    EXPECT_FALSE(camera->switches[1].blendTime.has_value()) << "no blend time given";
    EXPECT_EQ(camera->SettledFov(), 40.0f) << "the sprint preset";

    HeroLeaves(*start);
    HeroEnters(*start);
    HeroLeaves(*normalCamera);
    HeroEnters(*normalCamera);
    // Both triggers were entered a second time above, and either one acting again would have added
    // a third switch.
    EXPECT_EQ(camera->switches.size(), 2u) << "each trigger once";
    EXPECT_EQ(ambience->themes.size(), 1u);

    // The launches run on the catapults' own object, not the bridge's.
    const std::size_t launched = creator->launches.size();
    catapults->GetGameObject().SetActive(false);
    engine.StepSeconds(5.0);
    EXPECT_EQ(creator->launches.size(), launched);
}

TEST_F(BridgeTest, ABridgeWithoutItsCatapultsIsMisconfigured)
{
    BridgeCutscene& bridge = MakeBridge();
    // The reference is emptied before the first step, and the other fields stay filled, so the
    // error has to name this one.
    SetField(bridge, "_catapultCutscene", engine::Ref<CatapultsCutscene>());
    ExpectMisconfiguredAtStart("BridgeCutscene 'Bridge' has no _catapultCutscene");
}

} // namespace
} // namespace QuorvaneTests
