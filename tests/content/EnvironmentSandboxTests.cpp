// The environment sandbox from content, run headless as the game runs it: its roads and pedestal swept at the
// start and taking rays, the rope hanging from its post to the swung box, the door shut for the worker until
// its step completes at 2 s, and the level-design switches following the step and the cut-scene at 6 s.

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/math/Vec.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Mesh.h"
#include "game/level/Doors/Contracts/Door.h"
#include "game/level/Doors/Contracts/SubDoor.h"
#include "game/level/Environment/Rope/Cable.h"
#include "game/level/Progression/Contracts/ProgressTarget.h"
#include "game/level/Splines/Contracts/SplineRoad.h"
#include "game/level/Splines/SplinePedestal.h"
#include "tests/content/ContentFixture.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

namespace QuorvaneTests
{
namespace
{

class EnvironmentSandboxTest : public ContentFixture
{
protected:
    EnvironmentSandboxTest() { t.LoadFirstScene("EnvironmentSandbox"); }

    engine::GameObject& Find(const std::string& path)
    {
        engine::Transform* found = nullptr;
        const auto slash = path.find('/');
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
    ASSERT_TRUE(pair && pair->BuiltMesh() && ring && ring->BuiltMesh() && pedestal && pedestal->BuiltMesh())
        << t.DumpLogs();
    // Ten segments a spline, four strips across, four corners each; the pedestal's outline once on top and four
    // corners a side of its skirt.
    EXPECT_EQ(pair->BuiltMesh()->VertexCount(), 2 * 10 * 4 * 4);
    EXPECT_EQ(ring->BuiltMesh()->VertexCount(), 10 * 4 * 4);
    const int outline = static_cast<int>(pedestal->Points().size());
    EXPECT_GE(outline, 15);
    EXPECT_EQ(pedestal->BuiltMesh()->VertexCount(), 5 * outline);

    struct Probe
    {
        const char* object;
        engine::Vector3 from;
        float height;
    };
    for (const Probe& probe :
         {Probe{"Road Pair", {-4.5f, 5.0f, -1.0f}, 0.13f}, Probe{"Road Pair", {-7.0f, 5.0f, -8.5f}, 0.13f},
          Probe{"Ring Road", {7.5f, 5.0f, 1.5f}, 0.13f}, Probe{"Pedestal", {6.0f, 5.0f, -6.0f}, 0.5f}})
    {
        engine::RaycastHit hit;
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
    float leftmost = 100.0f, rightmost = -100.0f;
    for (int sample = 0; sample < 16; ++sample)
    {
        t.StepSeconds(0.25);
        const engine::Vector3 start = rope.Particles().front().Position();
        const engine::Vector3 end = rope.Particles().back().Position();
        const engine::Vector3 middle = rope.Particles()[rope.Particles().size() / 2].Position();
        deepestSag = std::max(deepestSag, (start.y + end.y) * 0.5f - middle.y);
        EXPECT_LT(glm::distance(end, box.Position()), 0.15f) << "at sample " << sample;
        EXPECT_EQ(start, rope.GetTransform().Position());
        leftmost = std::min(leftmost, end.x);
        rightmost = std::max(rightmost, end.x);
    }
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
    const float doorZ = door.GetTransform().Position().z;

    bool passedShut = false; // inside the doorway while the step was open
    double openedAt = -1.0, closedAt = -1.0;
    float workerZWhenOpened = 0.0f, leafZWhenOpen = 0.0f;
    for (int frame = 1; frame <= 60 * 8; ++frame)
    {
        t.Step();
        const double time = frame / 60.0;
        if (!step.IsOpened())
        {
            EXPECT_FALSE(door.Opened()) << "at " << time;
            passedShut = passedShut || std::abs(worker.Position().z - doorZ) < 0.3f;
        }
        if (door.Opened() && openedAt < 0.0)
        {
            openedAt = time;
            workerZWhenOpened = worker.Position().z;
        }
        if (openedAt > 0.0 && time > openedAt + 0.8 && door.Opened() && leafZWhenOpen == 0.0f)
            leafZWhenOpen = leaf.Position().z;
        if (openedAt > 0.0 && !door.Opened() && closedAt < 0.0)
            closedAt = time;
    }
    EXPECT_TRUE(passedShut) << "the worker walked through the doorway before its step was done";
    EXPECT_TRUE(step.IsOpened()) << "completed by the sandbox's clock";
    ASSERT_GT(openedAt, 2.0);
    EXPECT_GT(workerZWhenOpened, doorZ) << "he comes back from beyond it";
    EXPECT_LT(leafZWhenOpen, doorZ - 0.3f) << "the leaf swings away from him";
    ASSERT_GT(closedAt, openedAt);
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

} // namespace
} // namespace QuorvaneTests
