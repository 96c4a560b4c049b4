/*
 * Checks physics queries against a small scene with known distances, then the layer names and
 * collision matrix in the settings, and last the loading of physics components from JSON. The
 * query calls name no world, so a test needs its PhysicsFixture alive, with the scene loaded and
 * stepped, before it asks. Queries for several hits fill a buffer of the caller's and return how
 * many entries they wrote; the name helpers turn those entries into lists that can be compared.
 * The registration tests use the same queries to show that loaded fields shape the world.
 */
#include "PhysicsTestScene.h"
#include "engine/math/Quat.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>

namespace engine::testing
{
namespace
{

using Names = std::vector<std::string>;

// Carries nothing; finding it from a hit's collider proves that the hit leads to the right object
// and its other components.
class Marker final : public Component
{
};

// Along +z from the origin: a sphere on "Ignore Raycast" at z 2, a thin trigger pane at z 3, a wall at z 5
// and a water block at z 8; a mesh floor at y = -3.
class PhysicsQueriesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        physics.Load(
            [](Scene& scene)
            {
                // Covers z 1.5 to 2.5, in front of everything else on the ray, so a query that
                // wrongly includes layer 2 shows it in its first hit.
                PhysicsFixture::Sphere(scene, "IgnoreMe", Vector3{0.0f, 0.0f, 2.0f}, 0.5f).SetLayer(2);
                PhysicsFixture::Box(scene, "Glass", Vector3{0.0f, 0.0f, 3.0f}, Vector3{4.0f, 4.0f, 0.2f}, true);
                PhysicsFixture::Box(scene, "Wall", Vector3{0.0f, 0.0f, 5.0f}, Vector3{4.0f, 4.0f, 1.0f})
                    .AddComponent<Marker>();
                PhysicsFixture::Box(scene, "Water", Vector3{0.0f, 0.0f, 8.0f}, Vector3{4.0f, 4.0f, 1.0f}).SetLayer(4);
                GameObject& floor = scene.CreateGameObject("Floor");
                // Two triangles share the diagonal from corner 0 to corner 2. Their winding makes
                // the normal, (b - a) x (c - a), point up, which the downward ray checks.
                floor.AddComponent<MeshCollider>().SetMesh(
                    {{-10.0f, -3.0f, -10.0f}, {-10.0f, -3.0f, 10.0f}, {10.0f, -3.0f, 10.0f}, {10.0f, -3.0f, -10.0f}},
                    {0, 1, 2, 0, 2, 3});
            });
        physics.engine.Step(1);
    }

    // Keeps the order of the hits, since nearest first is part of what the tests check. Entries
    // from `count` on are not read, because they may be left from an earlier query.
    static Names NamesOf(const RaycastHit* hits, int count)
    {
        Names names;
        for (int i = 0; i < count; ++i)
            names.push_back(hits[i].collider->GetGameObject().Name());
        return names;
    }
    // Sorts the names, so that the overlap tests don't depend on the order in which colliders are
    // found.
    static Names SortedNames(Collider* const* colliders, int count)
    {
        Names names;
        for (int i = 0; i < count; ++i)
            names.push_back(colliders[i]->GetGameObject().Name());
        std::sort(names.begin(), names.end());
        return names;
    }

    PhysicsFixture physics;
};

// One query along +z from the origin, run both as RaycastAll and as Raycast so that the two have
// to agree.
struct RayCase
{
    const char* name;
    int layerMask;
    // UseGlobal leaves the choice to the global setting, which in this scene lets triggers be hit,
    // as the first case shows with "Glass".
    QueryTriggerInteraction triggers;
    float maxDistance;
    Names expected; // RaycastAll, nearest first; the first one is what Raycast finds
};

TEST_F(PhysicsQueriesTest, RaysFollowMasksTriggersAndDistance)
{
    const int water = LayerMask::GetMask({"Water"});
    // The last case ends at 4.0, short of the wall's face at 4.5; the glass at 2.9 is within reach
    // but left out as a trigger.
    const std::vector<RayCase> cases{
        {"defaults see triggers but not Ignore Raycast",
         Physics::DefaultRaycastLayers,
         QueryTriggerInteraction::UseGlobal,
         Mathf::Infinity,
         {"Glass", "Wall", "Water"}},
        {"triggers left out",
         Physics::DefaultRaycastLayers,
         QueryTriggerInteraction::Ignore,
         Mathf::Infinity,
         {"Wall", "Water"}},
        {"every layer",
         Physics::AllLayers,
         QueryTriggerInteraction::Ignore,
         Mathf::Infinity,
         {"IgnoreMe", "Wall", "Water"}},
        {"water only", water, QueryTriggerInteraction::Collide, Mathf::Infinity, {"Water"}},
        {"too short to reach", Physics::DefaultRaycastLayers, QueryTriggerInteraction::Ignore, 4.0f, {}},
    };
    for (const RayCase& c : cases)
    {
        // Made anew for each case, so hits from the case before can't be mistaken for new ones.
        std::array<RaycastHit, 8> hits{};
        const int count =
            Physics::RaycastAll(Vector3{0.0f}, Vector3{0.0f, 0.0f, 1.0f}, hits, c.maxDistance, c.layerMask, c.triggers);
        EXPECT_EQ(NamesOf(hits.data(), count), c.expected) << c.name;
        RaycastHit hit;
        const bool found =
            Physics::Raycast(Vector3{0.0f}, Vector3{0.0f, 0.0f, 1.0f}, hit, c.maxDistance, c.layerMask, c.triggers);
        // An empty list means that Raycast must return false as well, and then `hit` is not read.
        ASSERT_EQ(found, !c.expected.empty()) << c.name;
        if (found)
        {
            EXPECT_EQ(hit.collider->GetGameObject().Name(), c.expected.front()) << c.name;
        }
    }
}

TEST_F(PhysicsQueriesTest, RayHitsCarryPointNormalDistanceAndTheHitObject)
{
    RaycastHit hit;
    // The direction has length 2 on purpose: the distance must still come out as 4.5 world units,
    // the wall's centre at 5 less half its thickness, and not as 2.25.
    ASSERT_TRUE(Physics::Raycast(Vector3{0.0f, 0.0f, 0.0f}, Vector3{0.0f, 0.0f, 2.0f}, hit, Mathf::Infinity,
                                 Physics::DefaultRaycastLayers, QueryTriggerInteraction::Ignore));
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    EXPECT_NEAR(hit.point.z, 4.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
    EXPECT_NE(hit.collider->GetComponent<Marker>(), nullptr);

    // Comes down exactly on the diagonal shared by the floor's two triangles, so the seam must not
    // let the ray through. From y = 5 to y = -3 makes 8.
    ASSERT_TRUE(Physics::Raycast(Vector3{0.0f, 5.0f, 0.0f}, Vector3{0.0f, -1.0f, 0.0f}, hit));
    EXPECT_EQ(hit.collider->GetGameObject().Name(), "Floor");
    EXPECT_NEAR(hit.distance, 8.0f, 1e-3f);
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-3f);
}

TEST_F(PhysicsQueriesTest, ABufferKeepsTheNearestHits)
{
    std::array<RaycastHit, 2> hits{};
    // Four colliders lie on this ray, at 1.5, 2.9, 4.5 and 7.5. With room for two, the farther
    // ones must give way, whatever order the search meets them in.
    const int count = Physics::RaycastAll(Vector3{0.0f}, Vector3{0.0f, 0.0f, 1.0f}, hits, Mathf::Infinity,
                                          Physics::AllLayers, QueryTriggerInteraction::Collide);
    EXPECT_EQ(NamesOf(hits.data(), count), (Names{"IgnoreMe", "Glass"}));
}

TEST_F(PhysicsQueriesTest, SphereCastsLeaveOutWhatTheyStartInUnlessAllAreAsked)
{
    RaycastHit hit;
    ASSERT_TRUE(Physics::SphereCast(Vector3{0.0f}, 0.6f, Vector3{0.0f, 0.0f, 1.0f}, hit, Mathf::Infinity,
                                    Physics::DefaultRaycastLayers, QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.collider->GetGameObject().Name(), "Wall");
    // The distance is how far the sphere's centre travels: it touches the wall's face at 4.5 when
    // the centre is at 4.5 - 0.6 = 3.9.
    EXPECT_NEAR(hit.distance, 3.9f, 0.02f);

    // Starting inside the wall: the single cast finds the water behind it...
    ASSERT_TRUE(Physics::SphereCast(Vector3{0.0f, 0.0f, 5.0f}, 0.6f, Vector3{0.0f, 0.0f, 1.0f}, hit, Mathf::Infinity,
                                    Physics::AllLayers, QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.collider->GetGameObject().Name(), "Water");
    // The water's face is at 7.5, so the centre moves 7.5 - 5 - 0.6 = 1.9.
    EXPECT_NEAR(hit.distance, 1.9f, 0.02f);

    // ...and the cast of all hits reports the wall first, at distance 0 against the direction.
    std::array<RaycastHit, 8> hits{};
    const int count = Physics::SphereCastAll(Vector3{0.0f, 0.0f, 5.0f}, 0.6f, Vector3{0.0f, 0.0f, 1.0f}, hits,
                                             Mathf::Infinity, Physics::AllLayers, QueryTriggerInteraction::Ignore);
    ASSERT_EQ(NamesOf(hits.data(), count), (Names{"Wall", "Water"}));
    // Compared exactly, since a shape overlapped at the start gets a fixed distance and normal
    // rather than a computed contact.
    EXPECT_EQ(hits[0].distance, 0.0f);
    EXPECT_EQ(hits[0].normal, (Vector3{0.0f, 0.0f, -1.0f}));

    // A sweep of no length reports only what it starts in.
    const int still = Physics::SphereCastAll(Vector3{0.0f, 0.0f, 5.0f}, 0.6f, Vector3{0.0f}, hits, 0.0f,
                                             Physics::AllLayers, QueryTriggerInteraction::Ignore);
    // The buffer still holds the hits of the cast before, so `still` decides what counts. The
    // water, 1.9 away, must not appear.
    EXPECT_EQ(NamesOf(hits.data(), still), (Names{"Wall"}));
}

TEST_F(PhysicsQueriesTest, OverlapsReportShapesThatReallyOverlap)
{
    std::array<Collider*, 8> found{};
    // Reaches from z 4 to 6, inside the gap between the glass, which ends at 3.1, and the water,
    // which starts at 7.5.
    int count = Physics::OverlapSphere(Vector3{0.0f, 0.0f, 5.0f}, 1.0f, found, Physics::AllLayers,
                                       QueryTriggerInteraction::Ignore);
    EXPECT_EQ(SortedNames(found.data(), count), (Names{"Wall"}));
    // Reaches from z 2.8 to 5.2 and so into both the glass and the wall. The sphere on layer 2
    // ends at 2.5 and stays out, although its layer is asked for.
    count = Physics::OverlapSphere(Vector3{0.0f, 0.0f, 4.0f}, 1.2f, found, Physics::AllLayers,
                                   QueryTriggerInteraction::Collide);
    EXPECT_EQ(SortedNames(found.data(), count), (Names{"Glass", "Wall"}));
    count = Physics::OverlapSphere(Vector3{0.0f, 0.0f, 4.0f}, 1.2f, found, Physics::AllLayers,
                                   QueryTriggerInteraction::Ignore);
    EXPECT_EQ(SortedNames(found.data(), count), (Names{"Wall"}));

    // Beside the wall's side face; turned by 45 degrees its corner reaches into the wall.
    const Vector3 beside{3.2f, 0.0f, 5.0f};
    // The size is in half extents: the box reaches from 3.2 down to x = 2.2, while the wall ends
    // at 2.
    count = Physics::OverlapBox(beside, Vector3{1.0f}, found);
    EXPECT_EQ(count, 0);
    // The turned corner lies 1.41 from the centre, at x = 1.79, and so within the wall.
    count = Physics::OverlapBox(beside, Vector3{1.0f}, found, Quat::Euler(0.0f, 45.0f, 0.0f));
    EXPECT_EQ(SortedNames(found.data(), count), (Names{"Wall"}));

    // A full buffer drops the rest.
    std::array<Collider*, 1> one{};
    // The sphere takes in several colliders, but the result is the number written to the buffer,
    // not the number found.
    EXPECT_EQ(Physics::OverlapSphere(Vector3{0.0f, 0.0f, 4.0f}, 20.0f, one), 1);
}

TEST(PhysicsLayers, NamesAndMasksComeFromTheSettings)
{
    // Layer names are read from the settings that the fixture is built with, so they are filled in
    // before it.
    PhysicsSettings settings;
    settings.layerNames[8] = "Character";
    settings.layerNames[9] = "Static";
    PhysicsFixture physics(settings);
    EXPECT_EQ(LayerMask::NameToLayer("Character"), 8);
    EXPECT_EQ(LayerMask::NameToLayer("Nope"), -1);
    EXPECT_EQ(LayerMask::LayerToName(9), "Static");
    EXPECT_EQ(LayerMask::GetMask({"Default", "Static"}), (1 << 0) | (1 << 9));
    // An unknown name adds no bit and raises a warning; the known name beside it still counts.
    // NameToLayer's -1 must therefore not be used as a shift.
    EXPECT_EQ(LayerMask::GetMask({"Character", "Nope"}), 1 << 8);
    EXPECT_TRUE(physics.engine.HasLogContaining(LogLevel::Warning, "'Nope'"));
}

TEST(PhysicsLayers, UnusableSettingsAreRefused)
{
    TestEngine engine;
    PhysicsSettings twice;
    // Layer 4 already has this name by default, so looking it up would have two answers.
    twice.layerNames[8] = "Water";
    EXPECT_THROW(engine->AddModule<PhysicsWorld>(twice), std::invalid_argument);
    EXPECT_TRUE(engine.HasLog(LogLevel::Error, "Physics layer name 'Water' is used by layers 4 and 8"));

    PhysicsSettings oneSided;
    // Clears layer 5 in the row of layer 3 but not layer 3 in the row of layer 5, so the answer
    // for the pair would depend on which row is asked.
    oneSided.collisionMatrix[3] &= ~(1u << 5);
    // The same engine is used again, so the refusal above must not have left a world module behind
    // that gets in the way.
    EXPECT_THROW(engine->AddModule<PhysicsWorld>(oneSided), std::invalid_argument);
    EXPECT_TRUE(engine.HasLog(LogLevel::Error, "Physics collision matrix is one-sided between layers 3 and 5"));
}

} // namespace
} // namespace engine::testing

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsRegistration.h"
#include "engine/physics/Rigidbody.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/ContentError.h"

namespace engine::testing
{
namespace
{

// Every physics component named as content names it, each designer field set away from its default.
constexpr const char* EveryPhysicsComponent = R"({"objects": [
    {"name": "Crate", "transform": {"position": [0, 0, 5]}, "components": [
        {"type": "BoxCollider", "fields": {"_isTrigger": true, "_center": [1, 0, 0], "_size": [2, 3, 4]}}]},
    {"name": "Ball", "components": [
        {"type": "SphereCollider", "fields": {"_isTrigger": false, "_center": [0, 1, 0], "_radius": 0.75}},
        {"type": "Rigidbody", "fields": {"_mass": 2.5, "_drag": 0.5, "_angularDrag": 0.25, "_useGravity": false,
            "_isKinematic": true, "_interpolation": "Interpolate", "_constraints": 112}}]},
    {"name": "Pill", "components": [
        {"type": "CapsuleCollider", "fields": {"_radius": 0.3, "_height": 1.5, "_direction": 2}}]},
    {"name": "Ground", "components": [
        {"type": "MeshCollider", "fields": {"_vertices": [[-10, -3, -10], [-10, -3, 10], [10, -3, 10], [10, -3, -10]],
            "_triangles": [0, 1, 2, 0, 2, 3]}}]},
    {"name": "Hero", "transform": {"position": [0, 0, -8]}, "components": [
        {"type": "CharacterController", "fields": {"_center": [0, 1, 0], "_radius": 0.4, "_height": 1.8,
            "_slopeLimit": 50, "_stepOffset": 0.4, "_skinWidth": 0.05, "_minMoveDistance": 0.01}}]}]})";

TEST(PhysicsRegistration, ComponentsAreRegisteredByNameWithTheirDesignerFields)
{
    PhysicsFixture physics;
    // Has to come before the load, which finds component types and their fields by the names
    // registered here.
    RegisterPhysicsComponents(physics.engine->Components());
    Scene& scene = physics.engine.LoadSceneFromJson(EveryPhysicsComponent);
    physics.engine.Step(1);

    auto* box = scene.FindRoot("Crate")->GetComponent<BoxCollider>();
    // Stops the test on a missing component, since the checks below dereference the pointer; the
    // other components are guarded the same way.
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->IsTrigger());
    EXPECT_EQ(box->Center(), Vector3(1, 0, 0));
    EXPECT_EQ(box->Size(), Vector3(2, 3, 4));

    GameObject& ball = *scene.FindRoot("Ball");
    auto* sphere = ball.GetComponent<SphereCollider>();
    ASSERT_NE(sphere, nullptr);
    EXPECT_FALSE(sphere->IsTrigger());
    EXPECT_EQ(sphere->Center(), Vector3(0, 1, 0));
    // The fields are written as decimals, and some, such as 0.3, have no exact float, so the
    // scalar checks allow for rounding.
    EXPECT_FLOAT_EQ(sphere->Radius(), 0.75f);
    auto* body = ball.GetComponent<Rigidbody>();
    ASSERT_NE(body, nullptr);
    EXPECT_FLOAT_EQ(body->Mass(), 2.5f);
    EXPECT_FLOAT_EQ(body->Drag(), 0.5f);
    EXPECT_FLOAT_EQ(body->AngularDrag(), 0.25f);
    EXPECT_FALSE(body->UseGravity());
    EXPECT_TRUE(body->IsKinematic());
    EXPECT_EQ(body->Interpolation(), RigidbodyInterpolation::Interpolate);
    EXPECT_EQ(body->Constraints(), 112);

    auto* capsule = scene.FindRoot("Pill")->GetComponent<CapsuleCollider>();
    ASSERT_NE(capsule, nullptr);
    EXPECT_FLOAT_EQ(capsule->Radius(), 0.3f);
    EXPECT_FLOAT_EQ(capsule->Height(), 1.5f);
    EXPECT_EQ(capsule->Direction(), 2);

    auto* mesh = scene.FindRoot("Ground")->GetComponent<MeshCollider>();
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->Vertices().size(), 4u);
    // The indices must keep their order as well as their values, since the order sets which way
    // each triangle faces.
    EXPECT_EQ(mesh->Triangles(), (std::vector<int>{0, 1, 2, 0, 2, 3}));

    auto* controller = scene.FindRoot("Hero")->GetComponent<CharacterController>();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->Center(), Vector3(0, 1, 0));
    EXPECT_FLOAT_EQ(controller->Radius(), 0.4f);
    EXPECT_FLOAT_EQ(controller->Height(), 1.8f);
    EXPECT_FLOAT_EQ(controller->SlopeLimit(), 50.0f);
    EXPECT_FLOAT_EQ(controller->StepOffset(), 0.4f);
    EXPECT_FLOAT_EQ(controller->SkinWidth(), 0.05f);

    // The fields shape what is in the world: the mesh floor at y = -3, the trigger box around x 0..2 at z 5.
    RaycastHit hit;
    // At x = 5 the ray passes clear of the other objects, so the first thing below is the mesh.
    ASSERT_TRUE(Physics::Raycast(Vector3{5.0f, 10.0f, 0.0f}, Vector3{0.0f, -1.0f, 0.0f}, hit));
    EXPECT_EQ(hit.collider, mesh);
    EXPECT_NEAR(hit.point.y, -3.0f, 1e-3f);
    std::array<Collider*, 4> found{};
    // The crate is a trigger, so the overlaps ask for triggers outright instead of relying on the
    // global setting.
    const auto collide = QueryTriggerInteraction::Collide;
    // The crate's centre offset of 1 and width of 2 give x 0 to 2. This probe covers 1.85 to 1.95
    // and the next one -0.15 to -0.05. Without the offset the box would run from -1 to 1 and both
    // results would be reversed.
    ASSERT_EQ(Physics::OverlapSphere(Vector3{1.9f, 0.0f, 5.0f}, 0.05f, found, Physics::AllLayers, collide), 1);
    EXPECT_EQ(found[0], box);
    EXPECT_EQ(Physics::OverlapSphere(Vector3{-0.1f, 0.0f, 5.0f}, 0.05f, found, Physics::AllLayers, collide), 0);
}

TEST(PhysicsRegistration, AMisspeltFieldNamesTheComponentsFields)
{
    PhysicsFixture physics;
    RegisterPhysicsComponents(physics.engine->Components());
    try
    {
        physics.engine.LoadSceneFromJson(
            R"({"objects": [{"name": "Crate", "components": [{"type": "BoxCollider", "fields": {"_sise": [1, 1, 1]}}]}]})",
            "Misspelt", "Misspelt.json");
        // Reached if the load throws nothing; without it the test would pass with the catch block
        // never run.
        ADD_FAILURE() << "the misspelt field was read";
    }
    catch (const ContentError& e)
    {
        // The error names the component type and the field as written in the content, and the
        // problem text lists the accepted names. Adding or renaming a BoxCollider field changes
        // the text expected here.
        EXPECT_EQ(e.Field(), "BoxCollider._sise");
        EXPECT_EQ(e.Problem(), "unknown field (fields: _isTrigger, _center, _size)");
    }
}

} // namespace
} // namespace engine::testing
