/*
 * Copies the main camera's pose into fields that the pose getters read, so callers see the last
 * cached pose and not the live transform. Initialize has to come first, since it finds the
 * transform and the camera that later calls dereference. After that the pose is refreshed in the
 * component's own late step and again each time a brain on the same object reports an update.
 */
#include "game/core/Camera/DefaultMainCameraProvider.h"

#include "engine/camera/CameraBrain.h"
#include "engine/core/ConfigurationError.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec.h"
#include "engine/render/Camera.h"

#include <stdexcept>

namespace Quorvane::CameraStuff
{

void DefaultMainCameraProvider::Initialize()
{
    _cachedTransform = GetTransform();
    _mainCamera = GetComponent<engine::Camera>();
    if (!_mainCamera)
    {
        const std::string message = GetGameObject().Name() + ": DefaultMainCameraProvider needs a Camera on its object";
        engine::Log::Error(message, this);
        throw engine::ConfigurationError(message);
    }
    // A repeated call keeps the brain it already has, so the handler is not subscribed twice.
    if (!_brain)
        if ((_brain = GetComponent<engine::CameraBrain>()))
            _brain->CameraUpdated.Subscribe(this, &DefaultMainCameraProvider::OnBrainUpdated);
    CachePose();
}

void DefaultMainCameraProvider::SetPositionAndRotation(const engine::Vector3& position,
                                                       const engine::Quaternion& rotation)
{
    // The getters keep returning the old pose until the next refresh.
    GetTransform().SetPositionAndRotation(position, rotation);
}

engine::Transform& DefaultMainCameraProvider::MainTransform() const
{
    return *_cachedTransform;
}

engine::Camera& DefaultMainCameraProvider::MainCamera() const
{
    return *_mainCamera;
}

bool DefaultMainCameraProvider::PointInCameraView(const engine::Vector3& worldPoint) const
{
    // Viewport x and y run from 0 to 1 across the view: x = 0.5 is the middle, x = 1.2 lies beyond
    // the right edge.
    const engine::Vector3 viewport = _mainCamera->WorldToViewportPoint(worldPoint);
    // A point behind the camera projects mirrored into the view; it is not on screen.
    return viewport.z > 0.0f && viewport.x >= MIN_VIEWPORT && viewport.x <= MAX_VIEWPORT &&
           viewport.y >= MIN_VIEWPORT && viewport.y <= MAX_VIEWPORT;
}

void DefaultMainCameraProvider::AfterAnimationUpdate()
{
    // Before Initialize there is no transform to read.
    if (_cachedTransform)
        CachePose();
}

void DefaultMainCameraProvider::OnBrainUpdated(engine::CameraBrain&)
{
    CachePose();
}

void DefaultMainCameraProvider::OnDestroy()
{
    // The brain may be destroyed before this component, so the reference is checked first.
    if (engine::CameraBrain* brain = _brain.Get())
        brain->CameraUpdated.Unsubscribe(this, &DefaultMainCameraProvider::OnBrainUpdated);
}

void DefaultMainCameraProvider::CachePose()
{
    const engine::Transform& transform = *_cachedTransform;
    // Stored ahead of the early return below, because a camera can move without turning.
    _cachedPosition = transform.Position();
    const engine::Quaternion rotation = transform.Rotation();
    // The angles cost trigonometry: worked out again only when the camera turned.
    if (_poseCached && rotation == _cachedRotation)
        return;
    // Without this flag, a camera whose first rotation equals the field's initial value would skip
    // the first computation.
    _poseCached = true;
    _cachedRotation = rotation;
    _cachedForward = rotation * engine::Vec3::Forward;
    _cachedEulerAngles = engine::Quat::ToEuler(rotation);
}

} // namespace Quorvane::CameraStuff
