/*
 * Runs ParticleSystem components in a headless test engine and checks their particle count,
 * colours and play state as simulated time passes. The fixture adds the render module and loads an
 * empty scene. Make then builds an emitter with known settings, a one second lifetime and 60
 * particles per second, which a test adjusts before it calls Play. The engine is stepped to let
 * the system emit and age its particles, and the expected counts follow from rate, time and
 * lifetime.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/testing/TestEngine.h"

#include <gtest/gtest.h>
#include <ostream>

namespace
{
using namespace engine;

// GoogleTest builds a fresh fixture for each test, so no engine, scene or particle carries over
// from one test to the next.
class ParticleTest : public ::testing::Test
{
protected:
    ParticleTest()
    {
        t->AddModule<RenderSystem>();
        // The scene is loaded by this name on the next line, so it has to be registered first. Its
        // builder adds nothing: the tests create the objects they need.
        t->Scenes().RegisterScene("Empty", [](Scene&) {});
        t.LoadScene("Empty");
    }

    // With the defaults nothing plays until the test calls Play. A rate of 60 and a lifetime of
    // one second settle at about 60 live particles. Passing a parent transform puts the object
    // below it, which the test of child systems relies on.
    ParticleSystem& Make(const char* name, Transform* parent = nullptr, bool playOnAwake = false)
    {
        GameObject& go = t->Scenes().ActiveScene()->CreateGameObject(name, parent);
        // Made inactive, so that settings are in place before it wakes.
        go.SetActive(false);
        ParticleSystem& ps = go.AddComponent<ParticleSystem>();
        ps.SetPlayOnAwake(playOnAwake);
        ps.SetStartLifetime(MinMaxCurve{1.0f});
        ps.SetRateOverTime(MinMaxCurve{60.0f});
        go.SetActive(true);
        return ps;
    }

    engine::testing::TestEngine t;
};

// The object is active when the component is added and Play is not called, so the system has to
// start by itself. At 30 per second, one second gives about 30. The count equals the number
// emitted only as long as no particle has died yet.
TEST_F(ParticleTest, PlayOnAwakeStartsEmittingAndRateOverTimeEmitsPerSecond)
{
    GameObject& go = t->Scenes().ActiveScene()->CreateGameObject("Smoke");
    ParticleSystem& ps = go.AddComponent<ParticleSystem>();
    ps.SetRateOverTime(MinMaxCurve{30.0f});
    EXPECT_TRUE(ps.IsPlaying());
    t.StepSeconds(1.0);
    EXPECT_NEAR(ps.ParticleCount(), 30, 1);
}

struct ColourCase
{
    const char* name;
    MinMaxGradient colour;
};

// GoogleTest prints a parameter through this operator in its messages; without one it falls back
// to dumping the raw bytes.
std::ostream& operator<<(std::ostream& out, const ColourCase& c)
{
    return out << c.name;
}

// Takes the engine and Make from ParticleTest and adds only the parameter interface, since
// ParticleTest is already a test class.
class StartColour : public ParticleTest, public ::testing::WithParamInterface<ColourCase>
{
};

TEST_P(StartColour, EveryParticleGetsAColourOfTheMode)
{
    ParticleSystem& ps = Make("Sparks");
    ps.SetStartColor(GetParam().colour);
    ps.Play();
    t.Step(30);
    // The comparison below needs a first particle to measure against and enough others for a
    // random mode to show different colours.
    ASSERT_GT(ps.ParticleCount(), 10);
    const MinMaxGradient& c = GetParam().colour;
    bool differ = false;
    const Color first = ps.Particles().front().color;
    for (const ParticleSystem::Particle& p : ps.Particles())
    {
        switch (c.mode)
        {
        case ParticleSystemGradientMode::Color: EXPECT_EQ(p.color, c.colorMax); break;
        // The bounds are sorted for each channel because colorMin need not be the lower one:
        // between red and blue, one channel falls while the other rises. The margin of 1e-5
        // absorbs rounding in the blend.
        case ParticleSystemGradientMode::TwoColors:
            EXPECT_GE(p.color.r, std::min(c.colorMin.r, c.colorMax.r) - 1e-5f);
            EXPECT_LE(p.color.r, std::max(c.colorMin.r, c.colorMax.r) + 1e-5f);
            EXPECT_GE(p.color.b, std::min(c.colorMin.b, c.colorMax.b) - 1e-5f);
            EXPECT_LE(p.color.b, std::max(c.colorMin.b, c.colorMax.b) + 1e-5f);
            break;
        // At a fraction f of a linear fade from red to green, red is 1 - f and green is f, so both
        // bounds allow f up to 0.15.
        case ParticleSystemGradientMode::Gradient:
            // Taken at the system's time of emission: within the first half second, red fades to green.
            EXPECT_GE(p.color.r, 0.85f);
            EXPECT_LE(p.color.g, 0.15f);
            break;
        default: break;
        }
        // Stays true once one particle departs from the first; the first itself compares equal and
        // adds nothing.
        differ = differ || !(p.color == first);
    }
    // Checks both directions: a single colour must show no difference at all, and the other modes
    // must show at least one.
    EXPECT_EQ(differ, c.mode != ParticleSystemGradientMode::Color) << "random modes give different colours";
}

// The last argument makes each case's name the suffix of its test name. GoogleTest accepts only
// letters, digits and underscores there, and the names must be unique.
INSTANTIATE_TEST_SUITE_P(Modes, StartColour,
                         ::testing::Values(ColourCase{"Single", MinMaxGradient{Color{0.2f, 0.4f, 0.6f, 1.0f}}},
                                           ColourCase{"RandomBetweenTwo", MinMaxGradient{Color::Red(), Color::Blue()}},
                                           ColourCase{"Gradient",
                                                      MinMaxGradient{Gradient::FromTo(Color::Red(), Color::Green())}}),
                         [](const ::testing::TestParamInfo<ColourCase>& info) { return std::string(info.param.name); });

TEST_F(ParticleTest, StopEmittingLetsLiveParticlesFinish)
{
    ParticleSystem& ps = Make("Dust");
    ps.Play();
    t.Step(30);
    const int live = ps.ParticleCount();
    ASSERT_GT(live, 0);
    // Plain Stop ends emission but leaves the particles out, so the system is no longer emitting
    // yet still alive.
    ps.Stop();
    EXPECT_FALSE(ps.IsEmitting());
    EXPECT_TRUE(ps.IsAlive());
    t.Step(10);
    EXPECT_GT(ps.ParticleCount(), 0);
    EXPECT_LE(ps.ParticleCount(), live) << "nothing new is emitted";
    // Longer than the one second lifetime, so even a particle born just before Stop has died. Only
    // then does the system count as stopped here.
    t.StepSeconds(1.1);
    EXPECT_EQ(ps.ParticleCount(), 0);
    EXPECT_FALSE(ps.IsAlive());
    EXPECT_TRUE(ps.IsStopped());
}

TEST_F(ParticleTest, StopAndClearRemovesEverythingAtOnce)
{
    ParticleSystem& ps = Make("Dust");
    ps.Play();
    t.Step(30);
    ps.Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    // Read without a step in between: the particles have to go within the Stop call itself.
    EXPECT_EQ(ps.ParticleCount(), 0);
    EXPECT_FALSE(ps.IsAlive());
}

TEST_F(ParticleTest, ChildSystemsFollowPlayStopAndClearWithChildren)
{
    ParticleSystem& root = Make("Explosion");
    ParticleSystem& child = Make("Sparks", &root.GetTransform());
    // The child was made without play on awake and is not played directly, so it can only start
    // through this call.
    root.Play(true);
    EXPECT_TRUE(child.IsPlaying());
    t.Step(20);
    EXPECT_GT(child.ParticleCount(), 0);
    root.Stop(false);
    EXPECT_TRUE(child.IsEmitting()) << "without children only the root stops";
    root.Stop(true);
    EXPECT_FALSE(child.IsEmitting());
    EXPECT_TRUE(root.IsAlive(true));
    // The root has already stopped emitting, so emptying it leaves nothing of its own alive.
    // IsAlive(true) still answers yes because it also counts the child.
    root.Clear(false);
    EXPECT_EQ(root.ParticleCount(), 0);
    EXPECT_TRUE(root.IsAlive(true)) << "the child's particles still live";
    EXPECT_FALSE(root.IsAlive(false));
    root.Clear(true);
    EXPECT_FALSE(root.IsAlive(true));
}

TEST_F(ParticleTest, PlayAfterStopStartsAgainFromTheStart)
{
    ParticleSystem& ps = Make("Poof");
    ps.SetRateOverTime(MinMaxCurve{0.0f});
    // With the rate at zero this burst is the only source, so the counts can be compared exactly.
    ps.SetBursts({ParticleBurst{0.0f, 12, 12, 1, 0.01f, 1.0f}});
    ps.SetLoop(false);
    ps.SetDuration(1.0f);
    ps.Play();
    t.Step();
    EXPECT_EQ(ps.ParticleCount(), 12);
    t.Step(10);
    EXPECT_EQ(ps.ParticleCount(), 12) << "one burst per cycle";
    ps.Stop();
    // The first 12 particles are still within their lifetime, so a second burst makes 24. Had Play
    // resumed the old cycle, the burst at time 0 would not have come again.
    ps.Play();
    t.Step();
    EXPECT_EQ(ps.ParticleCount(), 24) << "the burst at time 0 again, the old particles still out";
    EXPECT_LT(ps.Time(), 0.05f);
}

TEST_F(ParticleTest, ANonLoopingSystemStopsEmittingAfterItsDuration)
{
    ParticleSystem& ps = Make("Once");
    ps.SetLoop(false);
    ps.SetDuration(0.5f);
    ps.Play();
    t.StepSeconds(0.6);
    EXPECT_FALSE(ps.IsEmitting());
    const int count = ps.ParticleCount();
    // Half a second at 60 per second gives 30, and none has reached its one second lifetime yet.
    // The margin of 2 allows for where the steps fall.
    EXPECT_NEAR(count, 30, 2);
    // The last particle is born at about 0.5 s and dies at about 1.5 s; by now 1.7 s have passed.
    // The system ends by itself, without a Stop.
    t.StepSeconds(1.1);
    EXPECT_FALSE(ps.IsAlive());
    EXPECT_FALSE(ps.IsPlaying());
}

TEST_F(ParticleTest, RateOverDistanceEmitsAsTheEmitterMoves)
{
    ParticleSystem& ps = Make("Trail");
    ps.SetRateOverTime(MinMaxCurve{0.0f});
    ps.SetRateOverDistance(MinMaxCurve{2.0f});
    ps.Play();
    t.Step();
    EXPECT_EQ(ps.ParticleCount(), 0);
    for (int i = 1; i <= 10; ++i)
    {
        // The emitter starts at the origin and moves one unit per step. Ten units at 2 particles
        // per unit give 20, while the step before the loop, without movement, gave none.
        ps.GetTransform().SetPosition(Vector3{static_cast<float>(i), 0.0f, 0.0f});
        t.Step();
    }
    EXPECT_NEAR(ps.ParticleCount(), 20, 1);
}

TEST_F(ParticleTest, MaxParticlesCapsTheCount)
{
    ParticleSystem& ps = Make("Fountain");
    ps.SetMaxParticles(5);
    ps.Play();
    // The rate asks for 60 particles a second, twelve times the cap.
    t.Step(60);
    EXPECT_EQ(ps.ParticleCount(), 5);
}

TEST_F(ParticleTest, DeactivatingTheObjectClearsIt)
{
    ParticleSystem& ps = Make("Fire");
    ps.Play();
    t.Step(10);
    // The count is read straight after, while the object is inactive: clearing and ending play
    // both happen within SetActive.
    ps.GetGameObject().SetActive(false);
    EXPECT_EQ(ps.ParticleCount(), 0);
    EXPECT_FALSE(ps.IsPlaying());
}

} // namespace
