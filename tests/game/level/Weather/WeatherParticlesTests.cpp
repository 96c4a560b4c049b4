// The weather's particles: splashes spawned where the camera looks, and systems carried with the camera.

#include "engine/math/Quat.h"
#include "engine/math/Vec.h"
#include "engine/render/ParticleSystem.h"
#include "engine/testing/AllocationCounter.h"
#include "game/level/Weather/Contracts/WeatherConstantParticles.h"
#include "tests/game/level/Weather/WeatherFixture.h"

#include <cmath>
#include <string>
#include <vector>

namespace QuorvaneTests
{
namespace
{

using Quorvane::Level::Weather::WeatherConstantParticles;
using Quorvane::Level::Weather::WeatherParticlesPlayer;

// Tests edit the fixture's rain or clear data through SetField, hand it to the weather and step
// frames. Ground splashes are read back from particles->played, carried systems from the accessors
// of ParticlesPlayer.
class WeatherParticlesTest : public WeatherFixture
{
protected:
    // The intervals below are multiples of this frame, which a binary float holds exactly: 0.125 s
    // is 2 frames, 0.25 s is 4. That is what lets the tests expect exact counts.
    WeatherParticlesTest()
    {
        // Frames of 1/16 s add up exactly.
        t.SetFrameTime(0.0625f);
    }

    // Switches to rain without a blend. The list is written first, so the weather already finds it
    // when it takes the data.
    void RainWith(std::vector<WeatherParticlesData> splashes)
    {
        SetField(rain, "_particles", std::move(splashes));
        weather->SetWeatherImmediate(rain);
    }

    // A camera system template standing in the scene, switched off so that it plays only as a copy.
    engine::ParticleSystem& SystemTemplate(const char* name)
    {
        engine::GameObject& go = SceneNow().CreateGameObject(name);
        auto& system = go.AddComponent<engine::ParticleSystem>();
        system.SetPlayOnAwake(false);
        return system;
    }

    // The entry refers to the template through a Ref. The pose is relative to the camera, and the
    // delay counts from the moment another list takes over.
    static WeatherConstantParticles Carried(engine::ParticleSystem& prefab, const Quorvane::LocalTransformData& pose,
                                            float delay)
    {
        WeatherConstantParticles entry;
        SetField(entry, "_particlesPrefab", engine::Ref<engine::ParticleSystem>(prefab));
        SetField(entry, "_positionFromCamera", pose);
        SetField(entry, "_delayBeforeDestroy", delay);
        return entry;
    }
};

// In 16 frames, 1 s, the 0.125 s kind comes due 8 times and the 0.25 s kind 4 times. Frame 2 plays
// the small splash alone as played[0]; on frame 4 both are due, which fills played[1] and
// played[2].
TEST_F(WeatherParticlesTest, EachKindSpawnsOnItsOwnTimerTheListsLastKindFirst)
{
    Ground(0.0f);
    Start();
    RainWith({Splash(ParticlesType::WaterSplashSmall, 0.125f, {"Default"}),
              Splash(ParticlesType::WaterSplashOnWater, 0.25f, {"Default"})});
    t.Step(16);
    EXPECT_EQ(particles->Count(ParticlesType::WaterSplashSmall), 8);
    EXPECT_EQ(particles->Count(ParticlesType::WaterSplashOnWater), 4);
    ASSERT_GE(particles->played.size(), 3u);
    EXPECT_EQ(particles->played[1].type, ParticlesType::WaterSplashOnWater) << "frame 4: the last kind first";
    EXPECT_EQ(particles->played[2].type, ParticlesType::WaterSplashSmall);
}

TEST_F(WeatherParticlesTest, SplashesLandOnTheSurfacesWithinTenUnitsOfTheLookPointTurnedAndScaled)
{
    Ground(0.0f);
    Start();
    WeatherParticlesData splash = Splash(ParticlesType::WaterSplashSmall, 0.0625f, {"Default"});
    SetField(splash, "_minScale", engine::Vector3{0.5f, 0.5f, 0.5f});
    SetField(splash, "_maxScale", engine::Vector3{1.0f, 2.0f, 3.0f});
    SetField(splash, "_minMaxRandomRotation", engine::Vector2{10.0f, 20.0f});
    RainWith({splash});
    // The interval equals one frame, so 300 frames give 300 samples of the random position, turn
    // and scale.
    t.Step(300);
    ASSERT_EQ(particles->played.size(), 300u);
    EXPECT_TRUE(weather->ParticlesPlayer().HasWorldOrigin());
    const engine::Vector3 look = weather->ParticlesPlayer().WorldOrigin();
    EXPECT_NEAR(look.x, 0.0f, 1e-3f);
    EXPECT_NEAR(look.z, 0.0f, 1e-3f);
    float farthest = 0.0f;
    for (const PosedParticles::Played& p : particles->played)
    {
        const float distance = std::hypot(p.position.x - look.x, p.position.z - look.z);
        farthest = std::max(farthest, distance);
        EXPECT_LE(distance, 10.0f + 1e-3f);
        EXPECT_NEAR(p.position.y, 0.15f, 1e-4f) << "the hit point plus the offset";
        // Recovers the random value from x to predict the other axes. For v = 0.4 the scale is
        // (0.7, 1.1, 1.5); three independent draws would fail the next two checks.
        const float v = (p.scale.x - 0.5f) / 0.5f;
        EXPECT_NEAR(p.scale.y, 0.5f + 1.5f * v, 1e-4f) << "one random value for the three axes";
        EXPECT_NEAR(p.scale.z, 0.5f + 2.5f * v, 1e-4f);
        const float yaw = engine::Quat::ToEuler(p.rotation).y;
        EXPECT_GE(yaw, 10.0f - 1e-2f);
        EXPECT_LE(yaw, 20.0f + 1e-2f);
    }
    // The upper limit alone would also pass with all splashes at the centre. The ring beyond 8
    // units holds 36% of the disc's area, so an even spread of 300 samples is practically certain
    // to reach it.
    EXPECT_GT(farthest, 8.0f) << "the whole disc of 10";
}

TEST_F(WeatherParticlesTest, TheDownwardRayStartsTwentyAboveTheLookPointAndReachesForty)
{
    // The camera looks at water at 0; the splashes land only on Default surfaces at other heights.
    struct Case
    {
        float surface;
        bool lands;
    };
    for (const Case c : {Case{19.5f, true}, Case{20.5f, false}, Case{-19.5f, true}, Case{-20.5f, false}})
    {
        SCOPED_TRACE(c.surface);
        // Keeps the look point at 0 while the tested surface moves. The downward ray must pass
        // through this water to reach -19.5, which works because the splash names the Default
        // layer alone.
        engine::GameObject& water = Ground(0.0f, "Water");
        engine::GameObject& surface = Ground(c.surface, "Default");
        LookFrom({0.0f, 5.0f, -10.0f}, {0.0f, 0.0f, 0.0f});
        weather = &SceneNow().CreateGameObject("Weather").AddComponent<LevelWeather>();
        SetField(*weather, "_default", engine::Ref<WeatherData>(clear));
        Start();
        particles->played.clear();
        RainWith({Splash(ParticlesType::WaterSplashSmall, 0.0625f, {"Default"})});
        t.Step(8);
        if (c.lands)
        {
            ASSERT_EQ(particles->played.size(), 8u);
            EXPECT_NEAR(particles->played[0].position.y, c.surface + 0.15f, 1e-3f);
        }
        else
            EXPECT_EQ(particles->played.size(), 0u);
        // Left in the scene, the surface at 19.5 would still catch the ray in the case of 20.5 and
        // let splashes land.
        for (engine::GameObject* go : {&water, &surface, &weather->GetGameObject()})
            engine::Object::Destroy(go);
        t.Step();
    }
}

// 32 frames are 2 s, eight periods of this timer. Had they counted, a splash would be due as soon
// as the ground came into view; instead a full 0.25 s, 4 frames, passes first.
TEST_F(WeatherParticlesTest, WithoutALookPointNothingSpawnsAndTheTimersWait)
{
    Ground(0.0f);
    Start();
    LookFrom({0.0f, 10.0f, -10.0f}, {0.0f, 30.0f, 0.0f});
    RainWith({Splash(ParticlesType::WaterSplashSmall, 0.25f, {"Default"})});
    t.Step(32);
    EXPECT_FALSE(weather->ParticlesPlayer().HasWorldOrigin()) << "the sky";
    EXPECT_EQ(particles->played.size(), 0u);

    LookFrom({0.0f, 10.0f, -10.0f}, {0.0f, 0.0f, 0.0f});
    t.Step(3);
    EXPECT_EQ(particles->played.size(), 0u) << "the timer did not run while the camera saw the sky";
    t.Step();
    EXPECT_EQ(particles->played.size(), 1u);
}

TEST_F(WeatherParticlesTest, WithoutGroundParticlesTheLookPointIsStillTheCamerasAtTheLastUpdate)
{
    // The clear default plays no ground particles, so no ray is cast each frame; the getters still answer.
    Ground(0.0f);
    Start();
    t.Step(2);
    EXPECT_TRUE(weather->ParticlesPlayer().HasWorldOrigin());
    EXPECT_NEAR(weather->ParticlesPlayer().WorldOrigin().z, 0.0f, 1e-3f);

    LookFrom({0.0f, 10.0f, -10.0f}, {0.0f, 0.0f, 5.0f});
    t.Step();
    // No frame runs between this turn and the two checks after it. A getter using the camera's
    // present pose would already report the sky, so the answer must come from the pose at the last
    // update.
    LookFrom({0.0f, 10.0f, -10.0f}, {0.0f, 30.0f, 0.0f});
    EXPECT_TRUE(weather->ParticlesPlayer().HasWorldOrigin()) << "where the camera looked at the update";
    EXPECT_NEAR(weather->ParticlesPlayer().WorldOrigin().z, 5.0f, 1e-3f);
    t.Step();
    // HasWorldOrigin turns false while WorldOrigin keeps its old value, so a caller has to ask the
    // first to know whether the second is current.
    EXPECT_FALSE(weather->ParticlesPlayer().HasWorldOrigin()) << "the sky";
    EXPECT_NEAR(weather->ParticlesPlayer().WorldOrigin().z, 5.0f, 1e-3f) << "the last point found is kept";
}

TEST_F(WeatherParticlesTest, AKindWithAnEmptyHitLayerNeverSpawns)
{
    Ground(0.0f);
    Start();
    RainWith({Splash(ParticlesType::WaterSplashSmall, 0.0625f, {})});
    t.Step(32);
    // A look point exists, so the sky is not the reason here: the empty layer list keeps the 32
    // due splashes from landing.
    EXPECT_TRUE(weather->ParticlesPlayer().HasWorldOrigin());
    EXPECT_EQ(particles->played.size(), 0u);
}

TEST_F(WeatherParticlesTest, CameraSystemsStayForTheSameListAndGoAfterTheirDelaysForAnother)
{
    Start();
    engine::ParticleSystem& streaks = SystemTemplate("Streaks");
    engine::ParticleSystem& mist = SystemTemplate("Mist");
    const Quorvane::LocalTransformData above({0.0f, 6.0f, 8.0f}, {2.0f, 2.0f, 2.0f});
    SetField(rain, "_constantParticles",
             std::vector<WeatherConstantParticles>{Carried(streaks, above, 0.5f),
                                                   Carried(mist, Quorvane::LocalTransformData::Default(), 1.0f)});
    weather->SetWeatherImmediate(rain);
    const WeatherParticlesPlayer& player = weather->ParticlesPlayer();
    ASSERT_EQ(player.ConstantAliveCount(), 2);
    engine::ParticleSystem* carried = player.ConstantAlive(0);
    ASSERT_NE(carried, nullptr);
    EXPECT_NE(carried, &streaks) << "a copy of the template";
    EXPECT_EQ(carried->GetTransform().Parent(), &camera->GetTransform()) << "carried by the camera";
    EXPECT_TRUE(engine::Vec::Distance(carried->GetTransform().Position(),
                                      above.ToWorldPosition(camera->GetTransform())) < 1e-4f);
    EXPECT_EQ(carried->GetTransform().LocalScale(), engine::Vector3(2.0f, 2.0f, 2.0f));
    EXPECT_TRUE(carried->IsPlaying());

    weather->SetWeatherImmediate(rain);
    EXPECT_EQ(player.ConstantAlive(0), carried) << "the same list keeps its systems";

    // Taken before the change, because the player drops both systems from its list at once while
    // they live on. A Ref tests false once its object is destroyed.
    const engine::Ref<engine::ParticleSystem> oldStreaks(player.ConstantAlive(0));
    const engine::Ref<engine::ParticleSystem> oldMist(player.ConstantAlive(1));
    weather->SetWeatherImmediate(clear);
    EXPECT_EQ(player.ConstantAliveCount(), 0);
    ASSERT_TRUE(oldStreaks);
    EXPECT_FALSE(oldStreaks->IsEmitting()) << "stopped at once";
    EXPECT_FALSE(oldMist->IsEmitting());
    // This is 7 frames. The next step brings the total to 0.5625 s, past the first delay of 0.5 s,
    // and the last one to 1.0625 s, past the second of 1 s.
    t.StepSeconds(0.4375);
    EXPECT_TRUE(oldStreaks) << "alive within its delay";
    t.StepSeconds(0.125);
    EXPECT_FALSE(oldStreaks) << "gone after its 0.5 s";
    EXPECT_TRUE(oldMist);
    t.StepSeconds(0.5);
    EXPECT_FALSE(oldMist) << "and the other after its own 1 s";
}

// The scene's bootstrap initialises the weather before its camera rig: the default's camera systems start with the
// first frame.
TEST_F(WeatherParticlesTest, TheDefaultsCameraSystemsStartWithTheScenesFirstFrame)
{
    engine::ParticleSystem& streaks = SystemTemplate("Streaks");
    SetField(clear, "_constantParticles",
             std::vector<WeatherConstantParticles>{Carried(streaks, Quorvane::LocalTransformData::Default(), 1.0f)});
    weather->Construct(*particles, *camera, true);
    // Called by hand with no frame after it, so the check below sees the moment when the list is
    // set but nothing is carried yet.
    weather->Initialize();
    EXPECT_EQ(weather->ParticlesPlayer().ConstantAliveCount(), 0);
    t.Step();
    ASSERT_EQ(weather->ParticlesPlayer().ConstantAliveCount(), 1);
    EXPECT_EQ(weather->ParticlesPlayer().ConstantAlive(0)->GetTransform().Parent(), &camera->GetTransform());
}

TEST_F(WeatherParticlesTest, SteadyFramesOfRainAllocateNothing)
{
    Ground(0.0f);
    Start();
    engine::ParticleSystem& streaks = SystemTemplate("Streaks");
    streaks.SetRateOverTime(engine::MinMaxCurve{200.0f});
    streaks.SetMaxParticles(300);
    SetField(rain, "_constantParticles",
             std::vector<WeatherConstantParticles>{Carried(streaks, Quorvane::LocalTransformData::Default(), 1.0f)});
    RainWith({Splash(ParticlesType::WaterSplashSmall, 0.0625f, {"Default"}),
              Splash(ParticlesType::WaterSplashOnWater, 0.125f, {"Default", "Water"})});
    // The 30 s outlast the 6 s of warm-up and the 60 counted frames, 3.75 s, so blending is part
    // of what is measured.
    weather->SetWeatherSmooth(rain, 30.0f); // and a blend running
    // Lets storage grow before the counting. These 96 frames record up to 144 splashes and the
    // counted 60 at most 90, so a vector that keeps its capacity across clear() need not grow
    // again.
    t.StepSeconds(6.0);
    particles->played.clear();
    engine::testing::AllocationCounter counter;
    t.Step(60);
    EXPECT_EQ(counter.Count(), 0u);
    // Zero allocations would prove little if the rain had stopped; this shows that splashes
    // spawned while counting.
    EXPECT_GT(particles->played.size(), 0u);
}

} // namespace
} // namespace QuorvaneTests
