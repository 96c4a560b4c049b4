// The environment sandbox from content, run headless as the game runs it: its roads and pedestal swept at the
// start and taking rays, the rope hanging from its post to the swung box, the rain blended in from 1 s to 4 s,
// the door shut for the worker until its step completes at 2 s, and the level-design switches following the step
// and the cut-scene at 6 s.

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/math/Vec.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Shader.h"
#include "engine/serialize/AssetDatabase.h"
#include "game/characters/Characters/LevelCharacters.h"
#include "game/level/Doors/Contracts/Door.h"
#include "game/level/Doors/Contracts/SubDoor.h"
#include "game/level/Environment/ObjectsFollowSpline.h"
#include "game/level/Environment/Rope/Cable.h"
#include "game/level/Environment/Surroundings/BendingFoliage.h"
#include "game/level/Environment/Water/WaterRipple.h"
#include "game/level/Environment/Water/WaterRipplesZone.h"
#include "game/level/Progression/Contracts/ProgressTarget.h"
#include "game/level/Splines/Contracts/SplineRoad.h"
#include "game/level/Splines/SplinePedestal.h"
#include "game/level/Weather/ColorTintVisualUpdater.h"
#include "game/level/Weather/Contracts/WeatherData.h"
#include "game/level/Weather/LevelWeather.h"
#include "game/level/Weather/WaterVisualUpdater.h"
#include "game/level/Weather/WindVisualUpdater.h"
#include "tests/content/ContentFixture.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace QuorvaneTests
{
namespace
{

// The constructor loads the sandbox's scene, so every test starts from a fresh load and its
// seconds count from there. A test then advances the game with Step or StepSeconds, looks objects
// up by path and compares what their components report with the content's timeline or assets.
// Since the events are tied to fixed moments, the amount of time stepped before a check is part of
// the expectation. Most tests end with ExpectQuiet.
class EnvironmentSandboxTest : public ContentFixture
{
protected:
    EnvironmentSandboxTest() { t.LoadFirstScene("EnvironmentSandbox"); }

    // The part before the first slash names a root object and the rest is looked up below it:
    // "World/Door/Hinge/Leaf" finds the root "World", then "Door/Hinge/Leaf". A missing object
    // throws with its path, which fails the test at once, so callers can use the reference without
    // a check.
    engine::GameObject& Find(const std::string& path)
    {
        engine::Transform* found = nullptr;
        const auto slash = path.find('/');
        // Without a slash, find gives npos and substr returns the whole path as the root's name.
        engine::GameObject* root = t->Scenes().ActiveScene()->FindRoot(path.substr(0, slash));
        if (root)
            found =
                slash == std::string::npos ? &root->GetTransform() : root->GetTransform().Find(path.substr(slash + 1));
        if (!found)
            throw std::logic_error("no object " + path);
        return found->GetGameObject();
    }
};

TEST_F(EnvironmentSandboxTest, TheRoadsAndThePedestalAreSweptAtTheStartAndTakeRays)
{
    t.Step();
    using Quorvane::Splines::SplineRoad;
    const auto* pair = Find("Roads/Road Pair").GetComponent<SplineRoad>();
    const auto* ring = Find("Roads/Ring Road").GetComponent<SplineRoad>();
    const auto* pedestal = Find("Pedestal").GetComponent<Quorvane::Splines::SplinePedestal>();
    // Fatal, because the checks below dereference all three components and their meshes.
    ASSERT_TRUE(pair && pair->BuiltMesh() && ring && ring->BuiltMesh() && pedestal && pedestal->BuiltMesh())
        << t.DumpLogs();
    // Ten segments a spline, four strips across, four corners each; the pedestal's outline once on top and four
    // corners a side of its skirt.
    EXPECT_EQ(pair->BuiltMesh()->VertexCount(), 2 * 10 * 4 * 4);
    // One spline here against the pair's two: 160 vertices, where the pair has 320.
    EXPECT_EQ(ring->BuiltMesh()->VertexCount(), 10 * 4 * 4);
    const int outline = static_cast<int>(pedestal->Points().size());
    EXPECT_GE(outline, 15);
    // With the smallest accepted outline of 15 points this makes 75 vertices: 15 on top and 60 in
    // the skirt.
    EXPECT_EQ(pedestal->BuiltMesh()->VertexCount(), 5 * outline);

    struct Probe
    {
        // The name of the object whose collider the ray must hit first, so something lying over
        // the road fails the probe.
        const char* object;
        engine::Vector3 from;
        float height;
    };
    for (const Probe& probe :
         {Probe{"Road Pair", {-4.5f, 5.0f, -1.0f}, 0.13f}, Probe{"Road Pair", {-7.0f, 5.0f, -8.5f}, 0.13f},
          Probe{"Ring Road", {7.5f, 5.0f, 1.5f}, 0.13f}, Probe{"Pedestal", {6.0f, 5.0f, -6.0f}, 0.5f}})
    {
        engine::RaycastHit hit;
        // Rays start at a height of 5 and reach 10 down, so they end at -5, well below the
        // expected surfaces at 0.13 and 0.5.
        ASSERT_TRUE(engine::Physics::Raycast(probe.from, engine::Vec3::Down, hit, 10.0f)) << probe.object;
        EXPECT_EQ(hit.collider->GetGameObject().Name(), probe.object);
        EXPECT_NEAR(hit.point.y, probe.height, 0.05f) << probe.object;
    }
}

TEST_F(EnvironmentSandboxTest, TheRopeSagsBelowItsEndsAndFollowsTheSwungBox)
{
    const auto& rope = *Find("RopePost/Top").GetComponent<Quorvane::Environment::Cable>();
    const engine::Transform& box = Find("SwingBox").GetTransform();
    float deepestSag = 0.0f;
    // Start values far outside the swing, so that the first sample replaces both.
    float leftmost = 100.0f, rightmost = -100.0f;
    // Sixteen samples a quarter of a second apart cover four seconds of swinging.
    for (int sample = 0; sample < 16; ++sample)
    {
        t.StepSeconds(0.25);
        const engine::Vector3 start = rope.Particles().front().Position();
        const engine::Vector3 end = rope.Particles().back().Position();
        const engine::Vector3 middle = rope.Particles()[rope.Particles().size() / 2].Position();
        // The sag is the height halfway between the ends less the height of the middle particle.
        // Ends at 3 and 1 with the middle at 1.2 give 2 - 1.2 = 0.8; a negative value would mean
        // the rope bulges upwards.
        deepestSag = std::max(deepestSag, (start.y + end.y) * 0.5f - middle.y);
        EXPECT_LT(glm::distance(end, box.Position()), 0.15f) << "at sample " << sample;
        // Compared exactly: the first particle is pinned to the cable's own transform, while the
        // last one may trail the box a little.
        EXPECT_EQ(start, rope.GetTransform().Position());
        leftmost = std::min(leftmost, end.x);
        rightmost = std::max(rightmost, end.x);
    }
    // Holds the deepest of the samples, so the rope may be tighter at other moments of the swing.
    EXPECT_GT(deepestSag, 0.5f);
    EXPECT_GT(rightmost - leftmost, 2.0f) << "its end swings with the box";
    EXPECT_TRUE(rope.Enabled()) << "in the view";
}

TEST_F(EnvironmentSandboxTest, TheDoorStaysShutForTheWorkerUntilItsStepThenOpensAwayFromHimAndClosesBehindHim)
{
    const auto& door = *Find("World/Door").GetComponent<Quorvane::Environment::Doors::Door>();
    const auto& step = *Find("Steps/DoorStep").GetComponent<Quorvane::Level::Progression::ProgressTarget>();
    const engine::Transform& worker = Find("Worker").GetTransform();
    const engine::Transform& leaf = Find("World/Door/Hinge/Leaf").GetTransform();
    // The doorway's plane; the worker and the leaf are judged by which side of this z they are on.
    const float doorZ = door.GetTransform().Position().z;

    bool passedShut = false; // inside the doorway while the step was open
    // Negative means the event has not been seen yet; each time is written once, at its first
    // frame.
    double openedAt = -1.0, closedAt = -1.0;
    float workerZWhenOpened = 0.0f, leafZWhenOpen = 0.0f;
    // Eight seconds at 60 frames a second, stepped singly so that the door is checked in every
    // frame.
    for (int frame = 1; frame <= 60 * 8; ++frame)
    {
        t.Step();
        const double time = frame / 60.0;
        if (!step.IsOpened())
        {
            EXPECT_FALSE(door.Opened()) << "at " << time;
            // Without this the shut door would prove little: the worker has to come within 0.3 of
            // its plane while the step is still open.
            passedShut = passedShut || std::abs(worker.Position().z - doorZ) < 0.3f;
        }
        if (door.Opened() && openedAt < 0.0)
        {
            openedAt = time;
            workerZWhenOpened = worker.Position().z;
        }
        // The leaf needs time to swing, so it is read once, more than 0.8 s after the opening and
        // only while the door is still open. A door opened at 3.0 s is read just after 3.8 s.
        if (openedAt > 0.0 && time > openedAt + 0.8 && door.Opened() && leafZWhenOpen == 0.0f)
            leafZWhenOpen = leaf.Position().z;
        if (openedAt > 0.0 && !door.Opened() && closedAt < 0.0)
            closedAt = time;
    }
    EXPECT_TRUE(passedShut) << "the worker walked through the doorway before its step was done";
    EXPECT_TRUE(step.IsOpened()) << "completed by the sandbox's clock";
    // The step completes at 2 s, so the door may open only later. The -1 of a door that never
    // opened fails here too.
    ASSERT_GT(openedAt, 2.0);
    EXPECT_GT(workerZWhenOpened, doorZ) << "he comes back from beyond it";
    // He comes from the side of larger z, so a leaf swinging away from him ends at a smaller z
    // than the doorway.
    EXPECT_LT(leafZWhenOpen, doorZ - 0.3f) << "the leaf swings away from him";
    ASSERT_GT(closedAt, openedAt);
    // Read at the end of the eight seconds, not at the moment the door closed.
    EXPECT_LT(worker.Position().z, doorZ - 1.0f) << "closed once he has passed";
    ExpectQuiet("the door's walk");
}

TEST_F(EnvironmentSandboxTest, TheSwitchesFollowTheStepTheVariantChoiceAndTheCutscene)
{
    struct Moment
    {
        double at;
        bool hiddenAfterStep, shownBetweenSteps, shownWithAVariant, shownInCutscene;
    };
    double now = 0.0;
    // Moments must be in rising order, since each step covers only the difference from the one
    // before: 1, 2, 3.5 and 1 seconds. They fall before the step completes at 2 s, after it,
    // inside the cut-scene that begins at 6 s, and after its end.
    for (const Moment& m : {Moment{1.0, true, false, false, false}, Moment{3.0, false, true, false, false},
                            Moment{6.5, false, true, false, true}, Moment{7.5, false, true, false, false}})
    {
        t.StepSeconds(m.at - now);
        now = m.at;
        EXPECT_EQ(Find("Switches/HiddenAfterStep").ActiveSelf(), m.hiddenAfterStep) << "at " << m.at;
        EXPECT_EQ(Find("Switches/ShownBetweenSteps").ActiveSelf(), m.shownBetweenSteps) << "at " << m.at;
        EXPECT_EQ(Find("Switches/ShownWithAVariant").ActiveSelf(), m.shownWithAVariant) << "at " << m.at;
        EXPECT_EQ(Find("Switches/ShownInCutscene").ActiveSelf(), m.shownInCutscene) << "at " << m.at;
    }
    ExpectQuiet("the switches");
}

// Colours compared to a thousandth: the blend ends on the preset's.
void ExpectColor(const engine::Color& actual, const engine::Color& expected, const char* what)
{
    EXPECT_NEAR(actual.r, expected.r, 1e-3f) << what;
    EXPECT_NEAR(actual.g, expected.g, 1e-3f) << what;
    EXPECT_NEAR(actual.b, expected.b, 1e-3f) << what;
    EXPECT_NEAR(actual.a, expected.a, 1e-3f) << what;
}

TEST_F(EnvironmentSandboxTest, ByFourSecondsTheWeatherHasBlendedToRainAndItsSplashesHavePlayed)
{
    using namespace Quorvane::Level::Weather;
    // Just past the end of the blend at 4 s, so the colours can be compared with the preset itself
    // and not with a mixture.
    t.StepSeconds(4.1);
    // Expected values come from the preset asset, so retuning the rain's colours or wind needs no
    // change here.
    const WeatherData& rain = *engine::AssetDatabase::Current().Load<WeatherData>("weather/Rain");
    const WeatherColors& colors = rain.WeatherColors();
    auto& weather = *Find("Level").GetComponent<LevelWeather>();
    ExpectColor(weather.SunColor(), colors.SunColor, "the weather's sun");
    ExpectColor(Find("Sun").GetComponent<engine::Light>()->GetColor(), colors.SunColor, "the sun light");
    ExpectColor(engine::RenderSettings::AmbientLight(), colors.AmbientColor, "the ambient light");

    const auto& toon = *Find("Weather/Toon").GetComponent<ColorTintVisualUpdater>();
    ASSERT_EQ(toon.MaterialsCount(), 1u);
    // The untinted colour is taken from the material asset, and the updater's material must show
    // it multiplied by the sun's: a channel of 0.5 under a sun of 0.8 gives 0.4. This relies on
    // the asset keeping its own colour while the updater tints the material it holds.
    const engine::Color hut = engine::AssetDatabase::Current()
                                  .Load<engine::Material>("weather/materials/Toon")
                                  ->GetColor("_BaseColor", engine::Color::White());
    ExpectColor(toon.MaterialAt(0).GetColor("_BaseColor"), hut * colors.SunColor, "the hut's tint");
    const auto& water = *Find("Weather/Water").GetComponent<WaterVisualUpdater>();
    ASSERT_EQ(water.MaterialsCount(), 1u);
    // The pond takes the preset's colours as they are, without the multiplication used for the
    // hut.
    ExpectColor(water.MaterialAt(0).GetColor("_ShallowWater"), colors.ShallowWaterColor, "the pond's shallows");
    ExpectColor(water.MaterialAt(0).GetColor("_DeepWater"), colors.DeepWaterColor, "the pond's depth");
    const auto& trees = *Find("Weather/Trees").GetComponent<WindVisualUpdater>();
    ASSERT_EQ(trees.MaterialsCount(), 1u);
    EXPECT_FLOAT_EQ(trees.MaterialAt(0).GetFloat("_WindStrength"), rain.TreesWindData().Strength);
    EXPECT_FLOAT_EQ(trees.MaterialAt(0).GetFloat("_WindSpeed"), rain.TreesWindData().Speed);

    const auto& characters = *Find("Characters").GetComponent<Quorvane::Characters::LevelCharacters>();
    engine::Color tint;
    // Fails if the block has no such property; otherwise the colour is written to tint.
    ASSERT_TRUE(characters.CharactersPropertyBlock().TryGetColor(
        engine::Shader::PropertyToID(Quorvane::Characters::LevelCharacters::VertexTintColorProperty), tint));
    ExpectColor(tint, colors.SunColor, "the characters' tint");

    // Splashes: copies of the pooled splash placed and played on the pond and what stands around it.
    std::vector<engine::ParticleSystem*> systems;
    Find("Level").GetComponentsInChildren(systems, true);
    int splashes = 0;
    // The name is matched by its beginning, so copies with a suffix count too. A system still at
    // the origin is taken as not yet placed and is left out.
    for (const engine::ParticleSystem* system : systems)
        if (system->GetGameObject().Name().starts_with("WaterSplashSmall") &&
            system->GetTransform().Position() != engine::Vec3::Zero)
            ++splashes;
    EXPECT_GT(splashes, 0) << "no splash has played";
    ExpectQuiet("the rain");
}

TEST_F(EnvironmentSandboxTest, TheHeroWadesWithARippleTheReedBendsAwayFromHimAndTheBoatsLoopRoundThePond)
{
    t.StepSeconds(2.0);
    const auto& pond = *Find("Props/PondRipples").GetComponent<Quorvane::Environment::Water::WaterRipplesZone>();
    // Fatal, because the ripple at index 0 is read next.
    ASSERT_EQ(pond.ActiveRipplesCount(), 1) << "the hero stands in the pond from the start";
    const auto& ripple = *pond.ActiveRipple(0);
    const engine::Transform& hero = Find("Hero").GetTransform();
    EXPECT_EQ(ripple.Target(), &hero);
    // The ripple takes its x from the hero but its height from the pond, so it stays on the water
    // whatever the hero's own height.
    EXPECT_NEAR(ripple.GetTransform().Position().x, hero.Position().x, 1e-3f);
    EXPECT_NEAR(ripple.GetTransform().Position().y, pond.GetTransform().Position().y, 1e-4f);
    EXPECT_GT(ripple.GetGameObject().GetComponentInChildren<engine::ParticleSystem>()->ParticleCount(), 0);

    const auto& reed = *Find("Props/Reed").GetComponent<Quorvane::Environment::Surroundings::BendingFoliage>();
    EXPECT_GT(reed.CurrentAngle(), 25.0f);
    // The stem's top leans away from the hero.
    const engine::Transform& stem = Find("Props/Reed/Stem").GetTransform();
    const engine::Vector3 lean = stem.TransformDirection(engine::Vec3::Up);
    const engine::Vector3 fromHero = reed.GetTransform().Position() - hero.Position();
    // The horizontal dot product of the stem's lean and the direction from hero to reed; height is
    // left out. A lean of 0.5 along x with the reed 2 further along x gives 1, and leaning towards
    // him would give -1.
    EXPECT_GT(lean.x * fromHero.x + lean.z * fromHero.z, 0.0f);

    const auto& boats = *Find("Props/PondBoats").GetComponent<Quorvane::Environment::ObjectsFollowSpline>();
    ASSERT_EQ(boats.MovingObjects().size(), 3u);
    std::vector<float> before;
    for (const auto& boat : boats.MovingObjects())
        before.push_back(boat._passedDistance);
    t.StepSeconds(1.0);
    for (std::size_t i = 0; i < before.size(); ++i)
    {
        // Tests for a change and not for growth, so a distance that starts over on the loop passes
        // as well.
        EXPECT_NE(boats.MovingObjects()[i]._passedDistance, before[i]) << "boat " << i;
        // Exactly zero: the boats move without leaving their parent's plane.
        EXPECT_EQ(boats.MovingObjects()[i]._transform->LocalPosition().y, 0.0f);
    }
    ExpectQuiet("the props");
}

} // namespace
} // namespace QuorvaneTests
