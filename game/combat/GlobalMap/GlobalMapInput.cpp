/*
 * Turns mouse or touch input into taps, swipes and pinches, and moves and zooms the map's virtual
 * camera to match. A press begins in OnClickStarted, called by the joystick, while Update follows
 * it each frame and decides how it ends. Both input modes feed the same UpdateSwipe and
 * UpdatePinch, which raise their event first and touch the camera only if control is enabled and
 * the scene references are set. CameraInBounds runs last, so it corrects whatever the frame's
 * input did.
 */
#include "game/combat/GlobalMap/GlobalMapInput.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vec.h"
#include "engine/platform/DevicePlatform.h"
#include "engine/render/Camera.h"
#include "engine/serialize/FieldType.h"
#include "game/characters/Player/Joystick.h"
#include "game/core/Camera/Contracts/IMainCameraProvider.h"
#include "game/ui/Input/Contracts/InputCanvas.h"

#include <algorithm>

namespace Quorvane::Map
{

namespace
{
// Compared with a squared length, so it stands for a movement of 0.00001 pixels; a mouse held
// still raises no swipe.
constexpr float MinSwipeSqrMagnitude = 1e-10f;
constexpr float MinOrthographicSize = 0.1f;
// Keeps the view slightly smaller than the bounds, so the position clamp still has a little room
// when the zoom is at its limit.
constexpr float BoundsMargin = 0.001f;
} // namespace

void GlobalMapInput::Initialize()
{
    // A run without input (a service test, a tool) has no mouse either.
    const engine::InputSystem* input = GetEngine().FindModule<engine::InputSystem>();
    _canUseMouse = !engine::DevicePlatform::IsMobile() && input && input->MousePresent();
}

void GlobalMapInput::SetSceneReferences(engine::VirtualCamera& virtualCamera,
                                        CameraStuff::IMainCameraProvider& mainCameraProvider,
                                        UI::InputCanvas& inputCanvas)
{
    // Unsubscribes before subscribing again, so a second call with the same joystick does not make
    // one press arrive twice.
    StopListening();
    _virtualCamera = engine::Ref<engine::VirtualCamera>(virtualCamera);
    _mainCameraProvider = engine::Ref<CameraStuff::IMainCameraProvider>(mainCameraProvider);
    _inputCanvas = engine::Ref<UI::InputCanvas>(inputCanvas);
    Characters::Joystick& joystick = inputCanvas.Joystick();
    _joystick = engine::Ref<Characters::Joystick>(joystick);
    joystick.ClickStarted().Subscribe(this, &GlobalMapInput::OnClickStarted);
}

void GlobalMapInput::StopListening()
{
    if (Characters::Joystick* joystick = _joystick.Get())
        joystick->ClickStarted().Unsubscribe(this, &GlobalMapInput::OnClickStarted);
    // With the reference emptied, a further call, such as the one from OnDestroy, does nothing.
    _joystick = {};
}

void GlobalMapInput::OnDestroy()
{
    StopListening();
}

void GlobalMapInput::SetBounds(engine::Vector2 minBounds, engine::Vector2 maxBounds)
{
    _minBounds = minBounds;
    _maxBounds = maxBounds;
}

void GlobalMapInput::SetOrtographicCameraSize(float newSize)
{
    if (engine::VirtualCamera* camera = _virtualCamera.Get())
        camera->SetOrthographicSize(
            engine::Mathf::Clamp(newSize, _ortographicSizeBounds.Min, _ortographicSizeBounds.Max));
}

void GlobalMapInput::OnClickStarted(Characters::Joystick&, engine::Vector2)
{
    // The position is read from the input system, not from the event's argument, so it is in the
    // same coordinates as the later positions it is compared with.
    engine::Vector2 position = engine::Input::MousePosition();
    if (!MouseModeOn() && engine::Input::TouchCount() > 0)
        position = engine::Input::GetTouch(0).position;
    _touch0StartPosition = position;
    _touch0LastPosition = position;
    _touch0StartTime = engine::Time::TimeSinceStartAsDouble();
    _isTouching = true;
    _onStartTouch.Raise(position);
}

void GlobalMapInput::Update()
{
    if (MouseModeOn())
        UpdateMouse();
    else
        UpdateTouches();
    CameraInBounds();
}

bool GlobalMapInput::IsTap(engine::Vector2 endPosition) const
{
    const double duration = engine::Time::TimeSinceStartAsDouble() - _touch0StartTime;
    // Both limits are inclusive, and only the end points count, not the path between them. With
    // the default 40 pixels, a touch from (100, 100) to (124, 132) is exactly 40 away and is still
    // a tap if it lasted no more than 0.4 seconds.
    return duration <= static_cast<double>(_maxDurationForTap) &&
           engine::Vec::Distance(endPosition, _touch0StartPosition) <= _maxDistanceForTap;
}

void GlobalMapInput::EndTouch(engine::Vector2 position)
{
    // Raised before the flags change, so listeners still see IsTouching as true. Restoring camera
    // control here ends a CancelCamera made during the touch.
    _onEndTouch.Raise(position);
    _isTouching = false;
    _cameraControlEnabled = true;
}

void GlobalMapInput::UpdateMouse()
{
    const engine::Vector2 mouse = engine::Input::MousePosition();
    if (engine::Input::GetMouseButton(0) && _isTouching)
    {
        const engine::Vector2 delta = mouse - _touch0LastPosition;
        _touch0LastPosition = mouse;
        if (engine::Vec::SqrMagnitude(delta) >= MinSwipeSqrMagnitude)
            UpdateSwipe(delta);
    }
    if (engine::Input::GetMouseButtonUp(0) && _isTouching)
    {
        // The tap is raised before the end of the touch, and listeners may rely on that order.
        if (IsTap(mouse))
            _onTap.Raise(mouse);
        EndTouch(mouse);
    }
    const float scroll = engine::Input::MouseScrollDelta().y;
    // Only the wheel's direction counts, not its amount. It is passed as a pinch from distance 1
    // to the factor: with the default 2, scrolling up takes size 4 to 2, and scrolling down would
    // give 8, which is clamped to 5.
    if (scroll != 0.0f)
        UpdatePinch(mouse, 1.0f, scroll > 0.0f ? _mouseScrollSpeed : 1.0f / _mouseScrollSpeed);
}

void GlobalMapInput::UpdateTouches()
{
    const int count = engine::Input::TouchCount();
    if (count == 2)
    {
        const engine::Touch& a = engine::Input::GetTouch(0);
        const engine::Touch& b = engine::Input::GetTouch(1);
        if (a.phase == engine::TouchPhase::Ended || b.phase == engine::TouchPhase::Ended)
            return;
        // Two fingers count as a touch even without a reported start, so when one lifts, the other
        // can go on dragging.
        _isTouching = true;
        // Last frame's distance is rebuilt from the movement deltas, so no finger positions need
        // to be stored between frames.
        const float oldDistance = engine::Vec::Distance(a.position - a.deltaPosition, b.position - b.deltaPosition);
        const float newDistance = engine::Vec::Distance(a.position, b.position);
        if (oldDistance == newDistance)
            return;
        UpdatePinch((a.position + b.position) * 0.5f, oldDistance, newDistance);
        return;
    }
    if (count == 1)
    {
        const engine::Touch& touch = engine::Input::GetTouch(0);
        if (touch.phase == engine::TouchPhase::Ended)
        {
            if (_isTouching && IsTap(touch.position))
                _onTap.Raise(touch.position);
            EndTouch(touch.position);
        }
        else if (touch.phase == engine::TouchPhase::Moved)
        {
            _touch0LastPosition = touch.position;
            if (engine::Vec::SqrMagnitude(touch.deltaPosition) > 0.0f && _isTouching)
                UpdateSwipe(touch.deltaPosition);
        }
        return;
    }
    // No finger, or more than two: whatever touch there was is over.
    if (_isTouching)
    {
        // No single finger is left to give a position, so the last one recorded is reported.
        _onEndTouch.Raise(_touch0LastPosition);
        _isTouching = false;
    }
    _cameraControlEnabled = true;
}

bool GlobalMapInput::HasCameras() const
{
    return _virtualCamera && _mainCameraProvider;
}

engine::Vector3 GlobalMapInput::ScreenToWorldPoint(engine::Vector2 screenPosition) const
{
    const engine::Camera& main = _mainCameraProvider->MainCamera();
    const engine::Vector3 viewport = main.ScreenToViewportPoint({screenPosition.x, screenPosition.y, 0.0f});
    const float size = _virtualCamera->Lens()._orthographicSize;
    // Maps the viewport's 0 to 1 onto -1 to 1, then scales by the half-height and, for x, the
    // aspect. With size 5 and aspect 2, viewport (0.75, 0.5) lies 5 units right of the camera's
    // centre. Callers check HasCameras first, as both references are used unchecked here.
    const engine::Vector3 local{(viewport.x * 2.0f - 1.0f) * size * main.Aspect(), (viewport.y * 2.0f - 1.0f) * size,
                                0.0f};
    const engine::Transform& camera = _virtualCamera->GetTransform();
    return camera.Position() + camera.Rotation() * local;
}

void GlobalMapInput::UpdateSwipe(engine::Vector2 delta)
{
    _onSwipe.Raise(delta);
    if (!_cameraControlEnabled || !HasCameras())
        return;
    // Subtracting the world point of the screen origin cancels the camera's position and leaves a
    // pure movement. On a view 1000 pixels high with size 5, a drag of 100 pixels up is 1 unit;
    // the camera moves 1 down, so the map follows the finger.
    const engine::Vector3 displacement = ScreenToWorldPoint(delta) - ScreenToWorldPoint({0.0f, 0.0f});
    engine::Transform& camera = _virtualCamera->GetTransform();
    camera.SetPosition(camera.Position() - displacement);
}

void GlobalMapInput::UpdatePinch(engine::Vector2 center, float oldDistance, float newDistance)
{
    _onPinch.Raise(oldDistance, newDistance);
    // A new distance of zero would divide by zero below.
    if (!_cameraControlEnabled || !HasCameras() || newDistance == 0.0f)
        return;
    const engine::Vector3 before = ScreenToWorldPoint(center);
    // Fingers spreading from 100 to 200 pixels halve the size, say from 4 to 2, which zooms in.
    const float size = _virtualCamera->Lens()._orthographicSize * oldDistance / newDistance;
    _virtualCamera->SetOrthographicSize(engine::Mathf::Clamp(std::max(size, MinOrthographicSize),
                                                             _ortographicSizeBounds.Min, _ortographicSizeBounds.Max));
    // Measured again after the zoom to see how far the point under the centre slipped. A point 4
    // units right of the camera at size 4 would be 2 units right at size 2; moving the camera by 2
    // puts it back under the fingers.
    const engine::Vector3 after = ScreenToWorldPoint(center);
    engine::Transform& camera = _virtualCamera->GetTransform();
    camera.SetPosition(camera.Position() - (after - before));
}

void GlobalMapInput::CameraInBounds()
{
    if (!_useBounds || !HasCameras())
        return;
    const float width = static_cast<float>(engine::Screen::Width());
    const float height = static_cast<float>(engine::Screen::Height());
    float size = _virtualCamera->Lens()._orthographicSize;
    // The size is half the view's height, so it may not exceed half the bounds' height; the next
    // limit does the same for the width. Bounds of 20 by 20 on a 2000 by 1000 screen allow 9.999
    // by height but 4.999 by width, and the smaller wins. Fitting the bounds takes precedence over
    // the configured minimum size.
    size = std::min(size, (_maxBounds.y - _minBounds.y) / 2.0f - BoundsMargin);
    if (width > 0.0f)
        size = std::min(size, (_maxBounds.x - _minBounds.x) * height / (2.0f * width) - BoundsMargin);
    if (size != _virtualCamera->Lens()._orthographicSize)
        _virtualCamera->SetOrthographicSize(size);

    // Half the view in world units, taken after the size was corrected. With x bounds of -10 to 10
    // and a half-width of 4, the camera's centre is held between -6 and 6.
    const engine::Vector3 half = ScreenToWorldPoint({width / 2.0f, height / 2.0f}) - ScreenToWorldPoint({0.0f, 0.0f});
    engine::Transform& camera = _virtualCamera->GetTransform();
    engine::Vector3 position = camera.Position();
    // std::clamp would be undefined for a view wider than the bounds; the lower bound wins then.
    position.x = std::max(std::min(position.x, _maxBounds.x - half.x), _minBounds.x + half.x);
    position.y = std::max(std::min(position.y, _maxBounds.y - half.y), _minBounds.y + half.y);
    // Only x and y were changed, so the camera keeps its depth.
    camera.SetPosition(position);
}

void GlobalMapInput::Reflect(engine::FieldVisitor& visitor)
{
    // The pan bounds are not reflected; the map supplies them through SetBounds at each opening.
    Component::Reflect(visitor);
    visitor("_maxDistanceForTap", _maxDistanceForTap);
    visitor("_maxDurationForTap", _maxDurationForTap);
    visitor("_useMouse", _useMouse);
    visitor("_mouseScrollSpeed", _mouseScrollSpeed);
    visitor("_ortographicSizeBounds", _ortographicSizeBounds);
    visitor("_useBounds", _useBounds);
}

} // namespace Quorvane::Map
