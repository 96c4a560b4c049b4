/*
 * These tests run virtual cameras through a real engine frame and read the result off the main
 * camera. Each test places cameras in a scene and changes their enabled state, priority, targets
 * or blend. Most then step the engine and check the transform and lens that the brain wrote to its
 * own object. A frame is 1/60 s, so positions partway through a blend can be worked out by hand. A
 * test of a blend first steps once with a camera live, because the first camera ever shown is cut
 * to, leaving nothing to blend from.
 */
#include "engine/camera/CameraBrain.h"
#include "engine/camera/CameraNoise.h"
#include "engine/camera/CameraSystem.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec.h"
#include "engine/render/ICameraLensTarget.h"
#include "engine/testing/AllocationCounter.h"
#include "engine/testing/TestEngine.h"

#include <gtest/gtest.h>

namespace engine::testing
{
namespace
{

// Stands in for the renderer's camera: records the lens the brain gives it.
class LensRecorder final : public Component, public ICameraLensTarget
{
public:
    void ApplyCameraLens(const CameraLens& lens) override
    {
        last = lens;
        ++applied;
    }
    // Holds only the newest lens. The count beside it lets a test tell one write per frame from
    // several.
    CameraLens last;
    int applied = 0;
};

class CameraRigTest : public ::testing::Test
{
protected:
    // The recorder and the brain share one object, so a lens the brain applies lands in the
    // recorder. Scene() dereferences the active scene unchecked, so the scene has to be loaded
    // before anything is created in it.
    CameraRigTest()
    {
        engine->AddModule<CameraSystem>();
        engine->Scenes().RegisterScene("Test", [](engine::Scene&) {});
        engine.LoadScene("Test");
        GameObject& main = Scene().CreateGameObject("Main Camera");
        lens = &main.AddComponent<LensRecorder>();
        brain = &main.AddComponent<CameraBrain>();
    }

    // The return type is written engine::Scene because this method's own name hides the type
    // inside the class. The member called engine does not get in the way, since lookup before ::
    // skips objects.
    engine::Scene& Scene() { return *engine->Scenes().ActiveScene(); }

    // A camera without targets, standing where it is put.
    VirtualCamera& Camera(const char* name, const Vector3& position, bool enabled = true)
    {
        // A new camera is added enabled and only then switched to the requested state. Cameras of
        // equal priority are ranked by when they were last enabled, so the order of calls to this
        // helper decides which one is live.
        GameObject& go = Scene().CreateGameObject(name);
        go.GetTransform().SetPosition(position);
        VirtualCamera& camera = go.AddComponent<VirtualCamera>();
        camera.SetEnabled(enabled);
        return camera;
    }

    Vector3 MainPosition() const { return brain->GetTransform().Position(); }

    TestEngine engine;
    // Both pointers are borrowed from the components made in the constructor. They stay valid only
    // as long as the scene loaded there does.
    CameraBrain* brain = nullptr;
    LensRecorder* lens = nullptr;
};

TEST_F(CameraRigTest, FirstCameraTakesOverAtOnce)
{
    Camera("A", Vector3{3, 0, 0});
    engine.Step();
    // With nothing shown before, there is no pose to blend from, so the position is exact after a
    // single step. The lens is applied once in that frame.
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_EQ(MainPosition(), (Vector3{3, 0, 0}));
    EXPECT_EQ(lens->applied, 1);
}

struct BlendCase
{
    const char* name;
    CameraBlendDefinition blend;
    // Main camera x after 0.5, 1 and 2 s of a blend from x = 0 to x = 10.
    float x[3];
};

class CameraBlendTest : public CameraRigTest, public ::testing::WithParamInterface<BlendCase>
{
};

TEST_P(CameraBlendTest, FollowsTheBlendCurve)
{
    const BlendCase& c = GetParam();
    brain->SetDefaultBlend(c.blend);
    VirtualCamera& a = Camera("A", Vector3{0, 0, 0});
    VirtualCamera& b = Camera("B", Vector3{10, 0, 0}, false);
    // This step makes A the shown camera. Without it B would be the first camera and would be cut
    // to, whatever the blend says.
    engine.Step();
    // As the game's rig does it: the old camera off, the new one on.
    a.SetEnabled(false);
    b.SetEnabled(true);
    // Times count from the start of the blend, while StepSeconds takes the time still to run, so
    // the loop steps 0.5, 0.5 and then 1.0 s.
    const double times[3] = {0.5, 1.0, 2.0};
    double done = 0.0;
    for (int i = 0; i < 3; ++i)
    {
        engine.StepSeconds(times[i] - done);
        done = times[i];
        EXPECT_NEAR(MainPosition().x, c.x[i], 1e-3f) << c.name << " at " << times[i];
    }
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_EQ(brain->ActiveVirtualCamera().Get(), &b);
}

// At 0.5 s of a 2 s blend t is 0.25. Easing gives 3t² - 2t³ = 0.1875 - 0.03125 = 0.15625, so x is
// 1.5625, while linear gives 2.5. A cut and a blend of zero length are both at 10 by the first
// sample, so a zero time must not end in a division by it. The names may hold only letters, digits
// and underscores, as gtest requires.
INSTANTIATE_TEST_SUITE_P(
    Styles, CameraBlendTest,
    ::testing::Values(BlendCase{"ease_in_out_2s", CameraBlendDefinition::EaseInOut(2.0f), {1.5625f, 5.0f, 10.0f}},
                      BlendCase{"linear_2s", {CameraBlendStyle::Linear, 2.0f, {}}, {2.5f, 5.0f, 10.0f}},
                      BlendCase{"cut", CameraBlendDefinition::Cut(), {10.0f, 10.0f, 10.0f}},
                      BlendCase{"zero_time", CameraBlendDefinition::EaseInOut(0.0f), {10.0f, 10.0f, 10.0f}}),
    [](const ::testing::TestParamInfo<BlendCase>& info) { return std::string(info.param.name); });

TEST_F(CameraRigTest, HardCutIsInPlaceInTheSameFrame)
{
    brain->SetDefaultBlend(CameraBlendDefinition::EaseInOut(2.0f));
    Camera("A", Vector3{0, 0, 0});
    engine.Step();
    // The long blend is replaced before Map goes live. Were it still used, the camera would be
    // close to A after one frame rather than at y = 50.
    brain->SetDefaultBlend(CameraBlendDefinition::Cut());
    Camera("Map", Vector3{0, 50, 0}).SetPriority(20);
    engine.Step();
    EXPECT_EQ(MainPosition(), (Vector3{0, 50, 0}));
    EXPECT_FALSE(brain->IsBlending());
}

TEST_F(CameraRigTest, BrainSwitchedOffAndOnCutsToTheNextCamera)
{
    Camera("A", Vector3{0, 0, 0});
    engine.Step();
    Camera("B", Vector3{5, 0, 0}).SetPriority(11);
    // Switching the brain off makes it forget what it was showing. The next step then treats B
    // like a first camera and lands on x = 5 at once, though A had been live.
    brain->SetEnabled(false);
    brain->SetEnabled(true);
    engine.Step();
    EXPECT_EQ(MainPosition(), (Vector3{5, 0, 0}));
}

TEST_F(CameraRigTest, BlendFromACameraStillOnFollowsItsMotion)
{
    brain->SetDefaultBlend({CameraBlendStyle::Linear, 1.0f, {}});
    VirtualCamera& a = Camera("A", Vector3{0, 0, 0});
    engine.Step();
    Camera("B", Vector3{10, 0, 0}).SetPriority(11); // A stays on below it
    engine.Step();
    a.GetTransform().SetPosition(Vector3{-10, 0, 0});
    // The step that made B live already used one frame of the blend, so this brings it to 0.5 s in
    // all. With A moved to -10 and B at 10, halfway is 0; a start pose frozen when the blend began
    // would give 5.
    engine.StepSeconds(0.5 - 1.0 / 60.0);
    // Halfway between A's new place and B.
    EXPECT_NEAR(MainPosition().x, 0.0f, 1e-3f);
    EXPECT_TRUE(brain->IsLive(a));
}

TEST_F(CameraRigTest, ChangeDuringABlendStartsFromWhatIsShown)
{
    brain->SetDefaultBlend({CameraBlendStyle::Linear, 1.0f, {}});
    VirtualCamera& a = Camera("A", Vector3{0, 0, 0});
    VirtualCamera& b = Camera("B", Vector3{10, 0, 0}, false);
    VirtualCamera& c = Camera("C", Vector3{10, 10, 0}, false);
    engine.Step();
    a.SetEnabled(false);
    b.SetEnabled(true);
    engine.StepSeconds(0.5);
    // The second blend has to start from this point, about (5, 0, 0), not from B. Half a second
    // later the camera should be near (7.5, 5, 0); starting from B would put it at (10, 5, 0).
    const Vector3 shown = MainPosition();
    EXPECT_NEAR(shown.x, 5.0f, 1e-3f);
    b.SetEnabled(false);
    c.SetEnabled(true);
    engine.StepSeconds(0.5);
    EXPECT_NEAR(Vec::Distance(MainPosition(), Vec::Lerp(shown, Vector3{10, 10, 0}, 0.5f)), 0.0f, 1e-3f);
}

TEST_F(CameraRigTest, LensBlendsAndReachesTheMainCamera)
{
    brain->SetDefaultBlend({CameraBlendStyle::Linear, 1.0f, {}});
    VirtualCamera& a = Camera("A", Vector3{0, 0, 0});
    a.SetFieldOfView(40.0f);
    engine.Step();
    VirtualCamera& map = Camera("Map", Vector3{0, 30, 0});
    CameraLens ortho;
    ortho._fieldOfView = 60.0f;
    ortho._orthographic = true;
    ortho._orthographicSize = 3.0f;
    map.SetLens(ortho);
    map.SetPriority(11);
    engine.StepSeconds(0.25);
    // A quarter of the way from 40 to 60 degrees is 45. The projection flag cannot be mixed, and
    // this early it still has the outgoing camera's value.
    EXPECT_NEAR(lens->last._fieldOfView, 45.0f, 0.2f);
    EXPECT_FALSE(lens->last._orthographic);
    engine.StepSeconds(1.0);
    // After 1.25 s the 1 s blend is over, so the lens must equal the target in every field, with
    // no rounding left from the mixing.
    EXPECT_EQ(lens->last, ortho);
    EXPECT_EQ(brain->OutputLens(), ortho);
}

TEST_F(CameraRigTest, PriorityPicksTheLiveCameraAndTiesGoToTheLastEnabled)
{
    VirtualCamera& a = Camera("A", Vector3{1, 0, 0});
    VirtualCamera& b = Camera("B", Vector3{2, 0, 0});
    auto& system = engine->Module<CameraSystem>();
    // The system answers straight from priorities and enable order, with no step in between. B
    // wins the tie because it was added later.
    EXPECT_EQ(system.LiveCamera(), &b);
    a.SetPriority(12);
    EXPECT_EQ(system.LiveCamera(), &a);
    a.SetPriority(10);
    // Going back to priority 10 is not what wins here; switching A off and on makes it the most
    // recently enabled of the two.
    a.SetEnabled(false);
    a.SetEnabled(true);
    EXPECT_EQ(system.LiveCamera(), &a);
    // Pairs of incoming and outgoing camera. The changes of choice made above are not reported,
    // because the brain has not run yet. Its first event therefore has no outgoing camera, and
    // exactly two events are expected.
    std::vector<std::pair<VirtualCamera*, VirtualCamera*>> changes;
    brain->CameraActivated.Subscribe([&](VirtualCamera* in, VirtualCamera* out) { changes.emplace_back(in, out); });
    engine.Step();
    b.SetPriority(30);
    engine.Step();
    ASSERT_EQ(changes.size(), 2u);
    // The cast gives the pair the same element types as the stored ones, where a bare nullptr
    // would make a pair of another type.
    EXPECT_EQ(changes[0], std::make_pair(&a, static_cast<VirtualCamera*>(nullptr)));
    EXPECT_EQ(changes[1], std::make_pair(&b, &a));
}

TEST_F(CameraRigTest, FollowWithDampingAndJumpWhenSwitchedOnAgain)
{
    GameObject& hero = Scene().CreateGameObject("Hero");
    VirtualCamera& follow = Camera("Follow", Vector3{0, 0, 0});
    follow.SetFollow(&hero.GetTransform());
    follow.SetFollowOffset(Vector3{0, 10, -10});
    follow.SetDamping(Vector3{1, 0, 0});
    engine.Step();
    EXPECT_EQ(MainPosition(), (Vector3{0, 10, -10})); // the first update jumps

    hero.GetTransform().SetPosition(Vector3{10, 0, 0});
    engine.StepSeconds(1.0);
    // After 1 s at a damping of 1, the camera has covered 99% of the 10 units, which is 9.9.
    EXPECT_NEAR(MainPosition().x, 9.9f, 0.01f); // 99% of the way in the damping time
    hero.GetTransform().SetPosition(Vector3{20, 0, 5});
    engine.Step();
    // The hero's z of 5 plus the offset of -10 is reached in one frame. On x, 10.1 units remain
    // and a frame covers roughly 7% of them, so x is near 10.65 and stays under 11.
    EXPECT_FLOAT_EQ(MainPosition().z, -5.0f); // no damping on z
    EXPECT_LT(MainPosition().x, 11.0f);

    // Switching off and on drops the damping history, so the camera jumps to the hero plus the
    // offset, (20, 10, -5), instead of easing there.
    follow.SetEnabled(false);
    follow.SetEnabled(true);
    engine.Step();
    EXPECT_NEAR(Vec::Distance(MainPosition(), Vector3{20, 10, -5}), 0.0f, 1e-4f);
}

TEST_F(CameraRigTest, LookAtTurnsTheCameraTowardItsTarget)
{
    GameObject& target = Scene().CreateGameObject("Target");
    target.GetTransform().SetPosition(Vector3{0, 0, 10});
    VirtualCamera& camera = Camera("A", Vector3{0, 10, 0});
    camera.SetLookAt(&target.GetTransform());
    engine.Step();
    // Read from the main camera, so this also covers the brain copying the rotation across.
    const Vector3 forward = brain->GetTransform().Forward();
    EXPECT_NEAR(Vec::Distance(forward, Vec::Normalized(Vector3{0, -10, 10})), 0.0f, 1e-4f);
}

TEST_F(CameraRigTest, NoiseShakesTheOutputByItsAmplitudeGain)
{
    auto shaken = [&](const char* name, float gain) -> VirtualCamera&
    {
        VirtualCamera& c = Camera(name, Vector3{0, 0, 0});
        CameraNoise& noise = c.GetGameObject().AddComponent<CameraNoise>();
        noise.SetAmplitudeGain(gain);
        noise.SetPositionAmplitude(Vector3{1, 1, 1});
        return c;
    };
    VirtualCamera& still = shaken("Still", 0.0f);
    VirtualCamera& one = shaken("One", 1.0f);
    // Only one of the three can be live, yet each one's State() is read every frame, so cameras
    // that are not live must be evaluated too.
    VirtualCamera& two = shaken("Two", 2.0f);
    float largest = 0.0f;
    for (int frame = 0; frame < 120; ++frame)
    {
        engine.Step();
        EXPECT_EQ(still.State().position, (Vector3{0, 0, 0}));
        const Vector3 a = one.State().position;
        const Vector3 b = two.State().position;
        // Doubling the gain has to double the offset exactly, which holds only if both cameras
        // sample the same noise at the same moment.
        EXPECT_NEAR(Vec::Distance(b, a * 2.0f), 0.0f, 1e-4f);
        EXPECT_LE(std::fabs(a.x), 1.0f + 1e-5f);
        largest = std::max(largest, Vec::Magnitude(a));
        // The shake moves the output, not the camera.
        EXPECT_EQ(one.GetTransform().Position(), (Vector3{0, 0, 0}));
    }
    // The limits above would also pass for noise that never moves, so some visible shake is
    // required over the 120 frames.
    EXPECT_GT(largest, 0.1f);
}

TEST_F(CameraRigTest, CopyFromTakesPoseLensAndOnlyOptionallyTargets)
{
    GameObject& hero = Scene().CreateGameObject("Hero");
    VirtualCamera& source = Camera("Source", Vector3{1, 2, 3});
    source.GetTransform().SetRotation(Quat::Euler(10, 20, 0));
    source.SetFieldOfView(33.0f);
    source.SetFollow(&hero.GetTransform());
    VirtualCamera& cutscene = Camera("Cutscene", Vector3{0, 0, 0}, false);
    // Copying works on a disabled camera and takes effect without a step. With false the follow
    // target is left alone, here still unset.
    cutscene.CopyFrom(source, false);
    EXPECT_EQ(cutscene.GetTransform().Position(), (Vector3{1, 2, 3}));
    EXPECT_NEAR(Quat::Angle(cutscene.GetTransform().Rotation(), Quat::Euler(10, 20, 0)), 0.0f, 1e-3f);
    EXPECT_FLOAT_EQ(cutscene.Lens()._fieldOfView, 33.0f);
    EXPECT_FALSE(cutscene.Follow());
    cutscene.CopyFrom(source, true);
    EXPECT_EQ(cutscene.Follow().Get(), &hero.GetTransform());
}

TEST_F(CameraRigTest, CameraUpdatedIsRaisedAfterThePoseIsWritten)
{
    Camera("A", Vector3{4, 0, 0});
    Vector3 seen{0.0f};
    // The vector starts at zero, so a handler called before the pose is written would not see x =
    // 4.
    brain->CameraUpdated.Subscribe([&](CameraBrain& b) { seen = b.GetTransform().Position(); });
    engine.Step();
    EXPECT_EQ(seen, (Vector3{4, 0, 0}));
}

TEST_F(CameraRigTest, SteadyStateFramesAllocateNothing)
{
    GameObject& hero = Scene().CreateGameObject("Hero");
    VirtualCamera& follow = Camera("Follow", Vector3{0, 0, 0});
    follow.SetFollow(&hero.GetTransform());
    follow.SetLookAt(&hero.GetTransform());
    follow.GetGameObject().AddComponent<CameraNoise>();
    VirtualCamera& other = Camera("Other", Vector3{5, 5, 5});
    engine.Step(2); // warm up, with every component started once
    // Both states of the other camera, and the change between them, are run before counting
    // starts, so storage that grows on first use has already grown.
    other.SetEnabled(false);
    engine.Step(2);
    AllocationScope scope;
    for (int i = 0; i < 120; ++i)
    {
        hero.GetTransform().SetPosition(Vector3{static_cast<float>(i) * 0.1f, 0, 0});
        // The toggles put camera changes inside the counted frames, so switching live cameras must
        // not allocate either.
        if (i == 30)
            other.SetEnabled(true);
        if (i == 60)
            other.SetEnabled(false);
        engine.Step();
    }
    EXPECT_EQ(scope.Count(), 0u);
}

} // namespace
} // namespace engine::testing
