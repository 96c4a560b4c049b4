#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/core/Camera/Contracts/CameraFollowType.h"
#include "game/core/ServiceLocator/Contracts/ILevelService.h"

namespace engine
{
class Transform;
class VirtualCamera;
} // namespace engine

namespace Quorvane::Characters
{
class CharacterMovementBase;
}

namespace Quorvane::CameraStuff
{

class CameraShake;
class FieldOfViewUpdater;
class GlobalFieldOfViewData;
class IMainCameraProvider;

// The scene's camera rig: which virtual camera is live and what it follows, the shake and the field of view.
class ICameraController : public ILevelService
{
public:
    virtual IMainCameraProvider& MainCameraProvider() const = 0;
    virtual CameraShake& Shake() = 0;
    virtual FieldOfViewUpdater& FovChanger() = 0;
    virtual CameraStuff::GlobalFieldOfViewData& GlobalFieldOfViewData() const = 0;
    virtual bool IsCustomCamera() const = 0;
    // The live virtual camera; empty before the first switch.
    virtual engine::Ref<engine::VirtualCamera> CurrentCamera() const = 0;
    // Raised with the controller and the new live camera.
    virtual engine::Event<ICameraController&, engine::VirtualCamera&>& CameraChanged() = 0;

    virtual void FollowCharacterTarget(Characters::CharacterMovementBase& target, bool jumpImmediate) = 0;
    virtual void FollowTransformTarget(engine::Transform& target) = 0;
    virtual void ChangeCameraType(CameraFollowType followType, float blendTime) = 0;
    virtual void ChangeCameraType(CameraFollowType followType) = 0;
    virtual void ActivateCutsceneCamera() = 0;
    virtual void MoveCutsceneCameraToCurrentActive() = 0;
    virtual void ActivateCustomCamera(engine::VirtualCamera& customCamera, float blendTime, bool inheritLookTarget) = 0;
    virtual void TeleportToTargetPosition() = 0;
};

} // namespace Quorvane::CameraStuff
