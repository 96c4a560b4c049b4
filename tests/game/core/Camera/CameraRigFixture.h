/*
 * Builds the camera rig that the camera tests derive from, so a test starts with an initialized
 * controller and nothing followed yet. The constructor creates the scene objects, writes the
 * references into the components' fields by name, and only then calls Initialize on the
 * controller. Tests act through the controller, the provider or the stub hero, advance time with
 * the engine member, and read the results from the raw pointers kept here. The hero and the target
 * are created but not handed to the controller; a test does that itself.
 */
#pragma once

#include "engine/camera/CameraBrain.h"
#include "engine/camera/CameraNoise.h"
#include "engine/camera/CameraSystem.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/testing/TestEngine.h"
#include "game/characters/Movement/Contracts/CharacterMovementBase.h"
#include "game/core/Camera/CameraController.h"
#include "game/core/Camera/CameraGhostTarget.h"
#include "game/core/Camera/DefaultMainCameraProvider.h"
#include "game/core/Camera/GlobalFieldOfViewData.h"
#include "game/core/Camera/LocalFOVData.h"
#include "tests/game/characters/support/NeutralMovement.h"
#include "tests/game/core/support/Fields.h"

#include <gtest/gtest.h>
#include <memory>

namespace Quorvane::CameraStuff::Tests
{

// A character that heads where the test says and sprints on demand.
class StubMovement final : public QuorvaneTests::NeutralMovement
{
public:
    engine::Vector3 MoveDirection() const override { return direction; }
    // Only raises the event and keeps no sprint state, so a test may raise starts and ends in
    // whatever order it needs.
    void StartSprint() { SprintingStarted.Invoke(*this); }
    void EndSprint() { SprintingEnded.Invoke(*this); }
    engine::Vector3 direction{0.0f};
};

// One scene with the rig: the main camera (render camera, brain, provider), the look-ahead target and the four
// own cameras (the follow camera shakes), a default field of view of 40 over 0.2 s and a sprint one of 60
// over 0.4 s.
class CameraRigFixture : public ::testing::Test
{
protected:
    // The different times let a test tell which data drove a change: 0.2 s towards the default 40,
    // 0.4 s towards the sprint 60.
    CameraRigFixture() : defaultFov(40.0f, 0.2f), sprintFov(60.0f, 0.4f)
    {
        engine->AddModule<engine::CameraSystem>();
        engine->Scenes().RegisterScene("Test", [](engine::Scene&) {});
        // Must come before the first Scene() call, which dereferences the active scene without a
        // check.
        engine.LoadScene("Test");

        engine::GameObject& main = Scene().CreateGameObject("Main Camera");
        mainCamera = &main.AddComponent<engine::Camera>();
        brain = &main.AddComponent<engine::CameraBrain>();
        provider = &main.AddComponent<DefaultMainCameraProvider>();
        ghost = &Scene().CreateGameObject("Ghost").AddComponent<CameraGhostTarget>();
        follow = &Camera("Follow", engine::Vector3{0, 5, -10});
        // The noise starts silent, so an amplitude read later comes from a shake.
        follow->GetGameObject().AddComponent<engine::CameraNoise>().SetAmplitudeGain(0.0f);
        showTarget = &Camera("ShowTarget", engine::Vector3{0, 5, -10});
        bridge = &Camera("Bridge", engine::Vector3{0, 5, -10});
        cutscene = &Camera("Cutscene", engine::Vector3{0, 5, -10});

        // SetField finds the field by its name, so renaming a field in the component means
        // changing the string here too.
        QuorvaneTests::SetField(fovData, "_defaultFOV", engine::Ref<LocalFOVData>(defaultFov));
        QuorvaneTests::SetField(fovData, "_sprintFOV", engine::Ref<LocalFOVData>(sprintFov));

        controller = &Scene().CreateGameObject("Camera Controller").AddComponent<CameraController>();
        QuorvaneTests::SetField(*controller, "_mainCameraProvider", engine::Ref<DefaultMainCameraProvider>(provider));
        QuorvaneTests::SetField(*controller, "_cameraBrain", engine::Ref<engine::CameraBrain>(brain));
        QuorvaneTests::SetField(*controller, "_cameraGhostTarget", engine::Ref<CameraGhostTarget>(ghost));
        QuorvaneTests::SetField(*controller, "_followCharacterCamera", engine::Ref<engine::VirtualCamera>(follow));
        QuorvaneTests::SetField(*controller, "_showTargetCamera", engine::Ref<engine::VirtualCamera>(showTarget));
        QuorvaneTests::SetField(*controller, "_bridgeForwardCamera", engine::Ref<engine::VirtualCamera>(bridge));
        QuorvaneTests::SetField(*controller, "_timelineCutsceneCamera", engine::Ref<engine::VirtualCamera>(cutscene));
        QuorvaneTests::SetField(*controller, "_fovData", engine::Ref<GlobalFieldOfViewData>(fovData));
        // Has to follow the SetField calls above, since the references it works with are put in
        // place there.
        controller->Initialize();

        hero = &Scene().CreateGameObject("Hero").AddComponent<StubMovement>();
        target = &Scene().CreateGameObject("Target").GetTransform();
        // Away from the hero's place at the origin, so switching between the two gives the camera
        // a real distance to cover.
        target->SetPosition(engine::Vector3{20, 0, 0});
    }

    engine::Scene& Scene() { return *engine->Scenes().ActiveScene(); }

    // Switched off until the controller makes it live.
    engine::VirtualCamera& Camera(const char* name, const engine::Vector3& position)
    {
        engine::GameObject& go = Scene().CreateGameObject(name);
        go.GetTransform().SetPosition(position);
        auto& camera = go.AddComponent<engine::VirtualCamera>();
        // Without damping the camera does not lag behind its follow target plus the offset below.
        camera.SetDamping(engine::Vector3{0.0f});
        camera.SetFollowOffset(engine::Vector3{0, 5, -10});
        // An enabled camera could be picked up by the brain before the controller has chosen one,
        // and the first follow would no longer be a first activation.
        camera.SetEnabled(false);
        return camera;
    }

    // Reads a cut as 0 without looking at its stored time, so tests can compare one number: a cut
    // gives 0, EaseInOut(7) gives 7.
    float BlendTime() const { return brain->DefaultBlend().IsCut() ? 0.0f : brain->DefaultBlend()._time; }

    // The member shares its name with the engine namespace. Names before :: are looked up among
    // namespaces and types only, so engine::Vector3 still means the namespace, while engine.Step()
    // means this object.
    engine::testing::TestEngine engine;
    LocalFOVData defaultFov;
    LocalFOVData sprintFov;
    GlobalFieldOfViewData fovData;
    // From here on the pointers refer to objects in the scene and own nothing. Once a test
    // destroys such an object, as one does with the controller, its pointer must not be used
    // again.
    engine::Camera* mainCamera = nullptr;
    engine::CameraBrain* brain = nullptr;
    DefaultMainCameraProvider* provider = nullptr;
    CameraGhostTarget* ghost = nullptr;
    engine::VirtualCamera* follow = nullptr;
    engine::VirtualCamera* showTarget = nullptr;
    engine::VirtualCamera* bridge = nullptr;
    engine::VirtualCamera* cutscene = nullptr;
    CameraController* controller = nullptr;
    StubMovement* hero = nullptr;
    engine::Transform* target = nullptr;
};

} // namespace Quorvane::CameraStuff::Tests
