/*
 * Walks a character round a circle with the sandbox's own animator content and checks its gait,
 * its footsteps and the camera that follows it. The fixture builds the rig and the cameras, and
 * LoopWalker moves the root each frame and feeds the animator its velocity parameters. The
 * animator then swings the limbs and raises footstep events, which the recorder beside it
 * collects. The virtual camera trails the walker, and the tests read the result from the brain's
 * transform. All of it advances only when a test steps the engine.
 */
#include "AnimationTestRig.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/CameraSystem.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec.h"

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>

namespace engine::testing
{
namespace
{

// Walks its object round a circle, facing along it, and feeds the locomotion parameters, as the sandbox's
// walker does in the window.
class LoopWalker final : public Component
{
public:
    // With these defaults the walker covers 2 * pi * 5 / 20, about 1.57 units a second, and the
    // loop test counts on a lap of 20 s.
    float radius = 5.0f;
    float lapSeconds = 20.0f;

protected:
    // The animator is looked up here and used unchecked, so the object must have one before the
    // first frame.
    void Start() override
    {
        _animator = GetComponent<Animator>();
        _animator->CrossFadeInFixedTime("Moving", 0.15f);
    }
    void Update() override
    {
        // Scaled by the frame time, so a lap takes lapSeconds at any frame rate: at 60 frames a
        // second this adds 0.3 degrees a frame.
        _angle += 2.0f * Mathf::PI / lapSeconds * Time::DeltaTime();
        const Vector3 position{radius * std::cos(_angle), 0.0f, radius * std::sin(_angle)};
        // The derivative of the position by the angle: at angle 0 the walker is at (5, 0, 0) and
        // heads along +Z.
        const Vector3 tangent{-std::sin(_angle), 0.0f, std::cos(_angle)};
        GetTransform().SetPosition(position);
        GetTransform().SetRotation(Quat::LookRotation(tangent));
        // Straight ahead in the walker's own space.
        _animator->SetFloat("VelocityX", 0.0f);
        _animator->SetFloat("VelocityZ", 1.0f);
    }

private:
    Animator* _animator = nullptr;
    float _angle = 0.0f;
};

class SandboxWalkerTest : public AnimationFixture
{
protected:
    SandboxWalkerTest()
    {
        engine->AddModule<CameraSystem>();
        // Read straight from the file, not through the asset database. A missing or malformed file
        // makes the parse throw, which fails the test at once.
        std::ifstream file(std::string(QUORVANE_CONTENT_DIR) + "/animation/SandboxWalker.json");
        controller = AnimatorController::FromJson(nlohmann::json::parse(file));

        // The rig: rigid parts on the bones the clips name.
        GameObject& root = ActiveScene().CreateGameObject("Walker");
        GameObject& hips = ActiveScene().CreateGameObject("Hips", &root.GetTransform());
        hips.GetTransform().SetLocalPosition(Vector3{0, 1, 0});
        ActiveScene()
            .CreateGameObject("LegL", &hips.GetTransform())
            .GetTransform()
            .SetLocalPosition(Vector3{-0.2f, 0, 0});
        ActiveScene()
            .CreateGameObject("LegR", &hips.GetTransform())
            .GetTransform()
            .SetLocalPosition(Vector3{0.2f, 0, 0});
        GameObject& spine = ActiveScene().CreateGameObject("Spine", &hips.GetTransform());
        ActiveScene()
            .CreateGameObject("ArmL", &spine.GetTransform())
            .GetTransform()
            .SetLocalPosition(Vector3{-0.4f, 0.6f, 0});
        ActiveScene()
            .CreateGameObject("ArmR", &spine.GetTransform())
            .GetTransform()
            .SetLocalPosition(Vector3{0.4f, 0.6f, 0});
        // Sits on the animator's own object to receive its clip events.
        steps = &root.AddComponent<EventRecorder>();
        root.AddComponent<Animator>().SetRuntimeAnimatorController(controller.get());
        root.AddComponent<LoopWalker>();
        walker = &root.GetTransform();

        // The follow camera and the main camera's brain.
        GameObject& follow = ActiveScene().CreateGameObject("Follow Camera");
        VirtualCamera& camera = follow.AddComponent<VirtualCamera>();
        camera.SetFollow(walker);
        camera.SetLookAt(walker);
        // The offset is along world axes: the camera test adds it unturned to the walker's
        // position while the walker itself turns.
        camera.SetFollowOffset(Vector3{0, 6, -8});
        camera.SetDamping(Vector3{0.3f, 0.3f, 0.3f});
        brain = &ActiveScene().CreateGameObject("Main Camera").AddComponent<CameraBrain>();
    }

    // Reads the leg's pitch as a signed angle: DeltaAngle brings an Euler angle of 330 to -30, so
    // forward and backward swings can be compared.
    float LegAngle() const
    {
        const Quaternion q = walker->Find("Hips/LegL")->LocalRotation();
        return Mathf::DeltaAngle(0.0f, Quat::ToEuler(q).x);
    }

    std::unique_ptr<AnimatorController> controller;
    Transform* walker = nullptr;
    EventRecorder* steps = nullptr;
    CameraBrain* brain = nullptr;
};

TEST_F(SandboxWalkerTest, WalksALoopWithItsLocomotionCycle)
{
    engine.StepSeconds(1.0); // the cross-fade into walking settles
    EXPECT_TRUE(walker->GetComponent<Animator>()->GetCurrentAnimatorStateInfo(0).IsName("Moving"));
    // Both start beyond the swing of 30 degrees either way, so the first sample replaces them.
    float lowest = 90.0f;
    float highest = -90.0f;
    std::vector<float> cycle;
    // 120 frames are two seconds, enough to compare each frame of the first second with the one 60
    // frames later.
    for (int frame = 0; frame < 120; ++frame)
    {
        engine.Step();
        const float a = LegAngle();
        lowest = std::min(lowest, a);
        highest = std::max(highest, a);
        cycle.push_back(a);
    }
    // Frames sample the swing and may miss its exact peak, hence the margin of a degree.
    EXPECT_NEAR(highest, 30.0f, 1.0f);
    EXPECT_NEAR(lowest, -30.0f, 1.0f);
    for (int frame = 0; frame < 60; ++frame) // one second later the pose repeats
        EXPECT_NEAR(cycle[static_cast<std::size_t>(frame)], cycle[static_cast<std::size_t>(frame + 60)], 0.05f);
    // Arms swing against the legs.
    EXPECT_LE(walker->Find("Hips/Spine/ArmL")->LocalRotation().x * walker->Find("Hips/LegL")->LocalRotation().x, 0.0f);

    // Two footsteps a second, left and right in turn (counted between steps, not on one).
    engine.StepSeconds(0.25);
    // Drops the footsteps recorded so far, so that the count covers just the next two seconds.
    steps->entries.clear();
    engine.StepSeconds(2.0);
    ASSERT_EQ(steps->Count("OnFootstep"), 4);
    // intParameter tells the feet apart, so two equal neighbours would mean the same foot stepped
    // twice.
    for (std::size_t i = 1; i < steps->entries.size(); ++i)
        EXPECT_NE(steps->entries[i].intParameter, steps->entries[i - 1].intParameter);

    // Round the whole loop and back where it began.
    engine.StepSeconds(14.75); // 20 s in all
    // 1 + 2 + 0.25 + 2 + 14.75 = 20 s is one lap, which brings the angle to a full turn and the
    // position to (radius, 0, 0). The walker moves about 0.026 a frame, so the tolerance is less
    // than two frames of walking.
    EXPECT_NEAR(Vec::Distance(walker->Position(), Vector3{5, 0, 0}), 0.0f, 0.05f);
}

TEST_F(SandboxWalkerTest, TheCameraFollowsTheWalker)
{
    engine.Step();
    // After a single frame the camera must already be in place, not gliding in from where it was
    // created.
    EXPECT_NEAR(Vec::Distance(brain->GetTransform().Position(), walker->Position() + Vector3{0, 6, -8}), 0.0f, 0.05f);
    for (int second = 0; second < 10; ++second)
    {
        engine.StepSeconds(1.0);
        const Vector3 camera = brain->GetTransform().Position();
        // Damping keeps the camera a little behind a moving walker, so the bound is wider than on
        // the first frame.
        EXPECT_LT(Vec::Distance(camera, walker->Position() + Vector3{0, 6, -8}), 0.5f)
            << "after " << second + 1 << " s";
        // Measured from where the camera really is, so its lag in position does not count as an
        // aiming error.
        EXPECT_LT(Vec::Angle(brain->GetTransform().Forward(), walker->Position() - camera), 1.0f);
    }
}

} // namespace
} // namespace engine::testing
