#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/core/Camera/CameraShake.h"
#include "game/core/Camera/Contracts/ICameraController.h"

#include <stdexcept>

namespace QuorvaneTests
{

// The level's camera rig with nothing behind it: its shake is real, following, switching and the cut-scene camera
// do nothing, no custom camera is live, and what a rig has no stand-in for (the main camera provider, the field of
// view) throws. A test's rig derives from it and overrides what its test reads.
class StubCameraController : public engine::Component, public Quorvane::CameraStuff::ICameraController
{
public:
    Quorvane::CameraStuff::IMainCameraProvider& MainCameraProvider() const override
    {
        throw std::logic_error("this test's rig has no main camera provider");
    }
    Quorvane::CameraStuff::CameraShake& Shake() override { return shake; }
    Quorvane::CameraStuff::FieldOfViewUpdater& FovChanger() override
    {
        throw std::logic_error("this test's rig has no field of view");
    }
    Quorvane::CameraStuff::GlobalFieldOfViewData& GlobalFieldOfViewData() const override
    {
        throw std::logic_error("this test's rig has no field of view");
    }
    bool IsCustomCamera() const override { return false; }
    engine::Ref<engine::VirtualCamera> CurrentCamera() const override { return {}; }
    engine::Event<ICameraController&, engine::VirtualCamera&>& CameraChanged() override { return cameraChanged; }
    void FollowCharacterTarget(Quorvane::Characters::CharacterMovementBase&, bool) override {}
    void FollowTransformTarget(engine::Transform&) override {}
    void ChangeCameraType(Quorvane::CameraStuff::CameraFollowType, float) override {}
    void ChangeCameraType(Quorvane::CameraStuff::CameraFollowType) override {}
    void ActivateCutsceneCamera() override {}
    void MoveCutsceneCameraToCurrentActive() override {}
    void ActivateCustomCamera(engine::VirtualCamera&, float, bool) override {}
    void TeleportToTargetPosition() override {}

    Quorvane::CameraStuff::CameraShake shake;
    engine::Event<ICameraController&, engine::VirtualCamera&> cameraChanged;
};

} // namespace QuorvaneTests
