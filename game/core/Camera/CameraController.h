#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/core/Camera/CameraGhostTarget.h"
#include "game/core/Camera/CameraShake.h"
#include "game/core/Camera/Contracts/ICameraController.h"
#include "game/core/Camera/DefaultMainCameraProvider.h"
#include "game/core/Camera/FieldOfViewUpdater.h"
#include "game/core/Camera/GlobalFieldOfViewData.h"
#include "game/core/Events/Action.h"

#include <array>
#include <memory>

namespace engine
{
class CameraBrain;
class VirtualCamera;
} // namespace engine

namespace Quorvane::CameraStuff
{

// The scene's camera rig. Exactly one of its virtual cameras is on at a time (four of its own, or a custom one
// that a scene part hands it), and the brain on the main camera blends from the previous one. After the
// frame's other work it advances the shake, the field of view and the look-ahead point.
class CameraController final : public engine::Component, public ICameraController
{
public:
    CameraController();
    ~CameraController() override;

    // Called by the scene bootstrap; nothing works before it.
    void Initialize();

    IMainCameraProvider& MainCameraProvider() const override { return *_mainCameraProvider; }
    CameraShake& Shake() override { return _shake; }
    FieldOfViewUpdater& FovChanger() override { return *_fovChanger; }
    CameraStuff::GlobalFieldOfViewData& GlobalFieldOfViewData() const override { return *_fovData; }
    CameraStuff::GlobalFieldOfViewData& FovData() const { return *_fovData; }
    bool IsCustomCamera() const override { return _isCustomCamera; }
    engine::Ref<engine::VirtualCamera> CurrentCamera() const override { return _currentVirtualCamera; }
    engine::Event<ICameraController&, engine::VirtualCamera&>& CameraChanged() override { return _cameraChanged; }
    // The live camera's follow target.
    engine::Ref<engine::Transform> CurrentFollowTarget() const;

    void FollowCharacterTarget(Characters::CharacterMovementBase& target, bool jumpImmediate) override;
    void FollowTransformTarget(engine::Transform& target) override;
    void ChangeCameraType(CameraFollowType followType, float blendTime) override;
    void ChangeCameraType(CameraFollowType followType) override { ChangeCameraType(followType, _defaultBlendTime); }
    void ActivateCutsceneCamera() override;
    void MoveCutsceneCameraToCurrentActive() override;
    void ActivateCustomCamera(engine::VirtualCamera& customCamera, float blendTime, bool inheritLookTarget) override;
    void TeleportToTargetPosition() override;

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void AfterAnimationUpdate() override;
    void OnDestroy() override;

private:
    // No blend for the first camera of a scene or away from an orthographic one (the world map).
    float BlendTimeFromPreviousCamera() const;
    void ActivateCamera(engine::VirtualCamera& camera, float blendTime);
    bool IsOwnCamera(const engine::VirtualCamera& camera) const;
    void OnFovChanged(float fov);
    void OnSprintingStarted(Characters::CharacterMovementBase& movement);
    void OnSprintingEnded(Characters::CharacterMovementBase& movement);

    engine::Ref<DefaultMainCameraProvider> _mainCameraProvider;
    engine::Ref<engine::CameraBrain> _cameraBrain;
    float _defaultBlendTime = 2.0f;
    engine::Ref<CameraGhostTarget> _cameraGhostTarget;
    engine::Ref<engine::VirtualCamera> _followCharacterCamera;
    engine::Ref<engine::VirtualCamera> _showTargetCamera;
    engine::Ref<engine::VirtualCamera> _bridgeForwardCamera;
    engine::Ref<engine::VirtualCamera> _timelineCutsceneCamera;
    engine::Ref<CameraStuff::GlobalFieldOfViewData> _fovData;
    CameraShake _shake;
    std::unique_ptr<FieldOfViewUpdater> _fovChanger;
    bool _isCustomCamera = false;
    engine::Ref<engine::VirtualCamera> _currentVirtualCamera;
    std::array<engine::Ref<engine::VirtualCamera>, 4> _allVirtualCameras;
    Helpers::Action<Characters::CharacterMovementBase&> _onSprintingStarted;
    Helpers::Action<Characters::CharacterMovementBase&> _onSprintingEnded;
    engine::EventToken _fovChangedToken;
    bool _initialized = false;

    engine::Event<ICameraController&, engine::VirtualCamera&> _cameraChanged;
};

} // namespace Quorvane::CameraStuff
