/*
 * Chooses which virtual camera is enabled and lets the camera brain blend to it. The public calls
 * prepare a camera's targets and then end in ActivateCamera, the one place that switches cameras,
 * records the current one, moves the shake over and raises the change event. The follow camera
 * looks at a ghost object that trails the character, and the character's sprint events drive the
 * field of view. Initialize must succeed before any of these calls, as they use the references
 * without checking them.
 */
#include "game/core/Camera/CameraController.h"

#include "engine/camera/CameraBlendDefinition.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/ConfigurationError.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/serialize/FieldType.h"
#include "game/characters/Movement/Contracts/CharacterMovementBase.h"
#include "game/core/Maker/Extensions.h"

#include <stdexcept>
#include <string>

namespace Quorvane::CameraStuff
{

namespace
{
// Logs and throws on an empty reference, naming the object and the field so that the faulty setup
// can be found.
template <class T> void Require(const engine::Ref<T>& reference, const char* field, const engine::Component& owner)
{
    if (reference)
        return;
    const std::string message = owner.GetGameObject().Name() + ": CameraController has no " + field;
    engine::Log::Error(message, &owner);
    throw engine::ConfigurationError(message);
}
} // namespace

CameraController::CameraController() = default;
CameraController::~CameraController() = default;

void CameraController::Initialize()
{
    if (_initialized)
        return;
    Require(_mainCameraProvider, "_mainCameraProvider", *this);
    Require(_cameraBrain, "_cameraBrain", *this);
    Require(_cameraGhostTarget, "_cameraGhostTarget", *this);
    Require(_followCharacterCamera, "_followCharacterCamera", *this);
    Require(_showTargetCamera, "_showTargetCamera", *this);
    Require(_bridgeForwardCamera, "_bridgeForwardCamera", *this);
    Require(_timelineCutsceneCamera, "_timelineCutsceneCamera", *this);
    Require(_fovData, "_fovData", *this);
    // This comes after the check of _fovData itself, which it reads through.
    Require(_fovData->DefaultFOV(), "_fovData._defaultFOV", *this);
    Require(_fovData->SprintFOV(), "_fovData._sprintFOV", *this);
    _initialized = true;

    // The list must be filled before the field of view is first set, because OnFovChanged walks
    // through it.
    _allVirtualCameras = {_followCharacterCamera, _showTargetCamera, _bridgeForwardCamera, _timelineCutsceneCamera};
    // The bound actions are kept as members so that the same ones can later be removed from a
    // character's events.
    _onSprintingStarted =
        Helpers::Action<Characters::CharacterMovementBase&>::Bind<&CameraController::OnSprintingStarted>(*this);
    _onSprintingEnded =
        Helpers::Action<Characters::CharacterMovementBase&>::Bind<&CameraController::OnSprintingEnded>(*this);

    _shake.Initialize();

    _fovChanger = std::make_unique<FieldOfViewUpdater>(*_fovData);
    // Subscribed before the first value is set, so that a change raised by that call already
    // reaches the cameras.
    _fovChangedToken = _fovChanger->FovChanged.Subscribe([this](float fov) { OnFovChanged(fov); });
    _fovChanger->SetFovImmediate(*_fovData->DefaultFOV());

    Extensions::SetToParent(GetTransform(), nullptr);
    _mainCameraProvider->GetTransform().SetParent(nullptr, true);
    _cameraGhostTarget->GetTransform().SetParent(nullptr, true);
    for (const auto& camera : _allVirtualCameras)
        camera->GetTransform().SetParent(nullptr, true);

    _mainCameraProvider->Initialize();
}

engine::Ref<engine::Transform> CameraController::CurrentFollowTarget() const
{
    const engine::VirtualCamera* current = _currentVirtualCamera.Get();
    return current ? current->Follow() : engine::Ref<engine::Transform>{};
}

// Gives zero, meaning no blend, when nothing is live yet or the live camera is orthographic;
// otherwise the default time.
float CameraController::BlendTimeFromPreviousCamera() const
{
    const engine::VirtualCamera* live = _cameraBrain->ActiveVirtualCamera().Get();
    if (!live || live->Lens()._orthographic)
        return 0.0f;
    return _defaultBlendTime;
}

bool CameraController::IsOwnCamera(const engine::VirtualCamera& camera) const
{
    for (const auto& own : _allVirtualCameras)
        if (own.Get() == &camera)
            return true;
    return false;
}

void CameraController::ActivateCamera(engine::VirtualCamera& camera, float blendTime)
{
    _cameraBrain->SetDefaultBlend(engine::CameraBlendDefinition::EaseInOut(blendTime));

    // A custom camera isn't in the own list, so the loop below would leave it enabled beside the
    // new one.
    if (engine::VirtualCamera* current = _currentVirtualCamera.Get(); _isCustomCamera && current && current != &camera)
        current->SetEnabled(false);
    for (const auto& own : _allVirtualCameras)
        if (own.Get() != &camera)
            own->SetEnabled(false);
    camera.SetEnabled(true);

    _currentVirtualCamera = camera;
    // Remembered for the next switch, which has to turn a custom camera off separately.
    _isCustomCamera = !IsOwnCamera(camera);

    // Shake and listeners come last, when the new camera is enabled and already recorded as
    // current.
    _shake.SetNewVirtualCamera(camera);
    _cameraChanged.Raise(*this, camera);
}

void CameraController::FollowCharacterTarget(Characters::CharacterMovementBase& target, bool jumpImmediate)
{
    // Taken before anything is switched, since it depends on the camera that is live now.
    const float blendTime = BlendTimeFromPreviousCamera();
    CameraGhostTarget& ghost = *_cameraGhostTarget;
    // The old character's sprints must no longer change the view. When the same character is
    // followed again, removing first keeps the handlers from being added twice.
    if (Characters::CharacterMovementBase* previous = ghost.MoveTarget())
    {
        previous->SprintingStarted.Remove(_onSprintingStarted);
        previous->SprintingEnded.Remove(_onSprintingEnded);
    }
    ghost.SetTarget(&target);
    target.SprintingStarted.Add(_onSprintingStarted);
    target.SprintingEnded.Add(_onSprintingEnded);

    // The previous character may have been sprinting, and its end event no longer arrives here, so
    // the view is returned to default.
    _fovChanger->AnimateToFov(*_fovData->DefaultFOV());
    _followCharacterCamera->SetFollow(ghost.GetTransform());
    _followCharacterCamera->SetLookAt(ghost.GetTransform());
    // The ghost jumps before the follow camera is activated, so the camera starts at the new
    // character.
    if (jumpImmediate)
        TeleportToTargetPosition();
    ActivateCamera(*_followCharacterCamera, blendTime);
}

void CameraController::FollowTransformTarget(engine::Transform& target)
{
    const float blendTime = BlendTimeFromPreviousCamera();
    _showTargetCamera->SetFollow(target);
    _showTargetCamera->SetLookAt(target);
    ActivateCamera(*_showTargetCamera, blendTime);
}

void CameraController::ChangeCameraType(CameraFollowType followType, float blendTime)
{
    engine::VirtualCamera* camera = nullptr;
    switch (followType)
    {
    case CameraFollowType::BridgeForwardCamera: camera = _bridgeForwardCamera.Get(); break;
    case CameraFollowType::ShowTargetCamera: camera = _showTargetCamera.Get(); break;
    default: camera = _followCharacterCamera.Get(); break;
    }
    // Asking for the current camera changes nothing, neither its targets nor the blend time.
    if (camera == _currentVirtualCamera.Get())
        return;
    // Read while the outgoing camera is still current; ActivateCamera replaces it. With no current
    // camera the target is empty.
    const engine::Ref<engine::Transform> followTarget = CurrentFollowTarget();
    camera->SetFollow(followTarget);
    camera->SetLookAt(followTarget);
    ActivateCamera(*camera, blendTime);
}

void CameraController::ActivateCutsceneCamera()
{
    engine::VirtualCamera& cutscene = *_timelineCutsceneCamera;
    // Copies the outgoing camera, so that the cutscene starts from its view; the check avoids
    // copying the cutscene camera onto itself.
    if (const engine::VirtualCamera* current = _currentVirtualCamera.Get(); current && current != &cutscene)
        cutscene.CopyFrom(*current, true);
    ActivateCamera(cutscene, 0.0f);
}

void CameraController::MoveCutsceneCameraToCurrentActive()
{
    // Uses the camera the brain reports as live, not the last one activated here, and leaves the
    // enabled camera as it is.
    engine::VirtualCamera& cutscene = *_timelineCutsceneCamera;
    if (const engine::VirtualCamera* live = _cameraBrain->ActiveVirtualCamera().Get(); live && live != &cutscene)
        cutscene.CopyFrom(*live, false);
}

void CameraController::ActivateCustomCamera(engine::VirtualCamera& customCamera, float blendTime,
                                            bool inheritLookTarget)
{
    if (inheritLookTarget)
    {
        const engine::Ref<engine::Transform> followTarget = CurrentFollowTarget();
        customCamera.SetFollow(followTarget);
        customCamera.SetLookAt(followTarget);
        // A cut has no blend to hide the ghost still catching up, so it is moved to its target
        // first.
        if (blendTime <= 0.0f)
            TeleportToTargetPosition();
    }
    ActivateCamera(customCamera, blendTime);
    if (blendTime <= 0.0f)
    {
        // A hard cut: the main camera is in place in this very frame, and the brain starts afresh from there.
        engine::CameraBrain& brain = *_cameraBrain;
        brain.SetEnabled(false);
        customCamera.SetEnabled(false);
        const engine::Transform& pose = customCamera.GetTransform();
        // Written while the brain is off, so that it doesn't drive the main camera in between.
        _mainCameraProvider->SetPositionAndRotation(pose.Position(), pose.Rotation());
        brain.SetEnabled(true);
        customCamera.SetEnabled(true);
    }
}

void CameraController::TeleportToTargetPosition()
{
    engine::VirtualCamera& follow = *_followCharacterCamera;
    // The follow camera may be off when this is called, for example before its activation, and
    // must then stay off.
    const bool wasEnabled = follow.Enabled();
    // Switched on again, the camera takes up the new position at once instead of travelling there.
    follow.SetEnabled(false);
    _cameraGhostTarget->TeleportToTarget();
    follow.SetEnabled(wasEnabled);
}

void CameraController::OnSprintingStarted(Characters::CharacterMovementBase&)
{
    // The handlers stay attached while another camera is shown, so a sprint starting then must not
    // widen or narrow that view.
    if (_currentVirtualCamera.Get() == _followCharacterCamera.Get())
        _fovChanger->AnimateToFov(*_fovData->SprintFOV());
}

void CameraController::OnSprintingEnded(Characters::CharacterMovementBase&)
{
    if (_currentVirtualCamera.Get() == _followCharacterCamera.Get())
        _fovChanger->AnimateToFov(*_fovData->DefaultFOV());
}

void CameraController::OnFovChanged(float fov)
{
    // Custom cameras keep their own lens.
    for (const auto& camera : _allVirtualCameras)
        camera->SetFieldOfView(fov);
}

void CameraController::AfterAnimationUpdate()
{
    // Before Initialize there is no field of view changer to call.
    if (!_initialized)
        return;
    const float deltaTime = engine::Time::DeltaTime();
    _shake.UpdateShake(deltaTime);
    _fovChanger->UpdateFovChange(deltaTime);
    if (_cameraGhostTarget->HasTarget())
        _cameraGhostTarget->UpdatePosition(deltaTime);
}

void CameraController::OnDestroy()
{
    _cameraChanged.Clear();
    // The actions are bound to this object, so a character that outlives it would otherwise call
    // into a destroyed controller. The ghost is checked because destruction can come without a
    // successful Initialize.
    if (Characters::CharacterMovementBase* followed = _cameraGhostTarget ? _cameraGhostTarget->MoveTarget() : nullptr)
    {
        followed->SprintingStarted.Remove(_onSprintingStarted);
        followed->SprintingEnded.Remove(_onSprintingEnded);
    }
}

// The required references carry the same names here as in the error messages of Initialize, so a
// message points straight to the field to fill in.
void CameraController::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_mainCameraProvider", _mainCameraProvider);
    visitor("_cameraBrain", _cameraBrain);
    visitor("_defaultBlendTime", _defaultBlendTime);
    visitor("_cameraGhostTarget", _cameraGhostTarget);
    visitor("_followCharacterCamera", _followCharacterCamera);
    visitor("_showTargetCamera", _showTargetCamera);
    visitor("_bridgeForwardCamera", _bridgeForwardCamera);
    visitor("_timelineCutsceneCamera", _timelineCutsceneCamera);
    visitor("_fovData", _fovData);
    visitor("_shake", _shake);
}

} // namespace Quorvane::CameraStuff
