#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "game/core/Helpers/RangeFloat.h"

namespace engine
{
class VirtualCamera;
}

namespace Quorvane::CameraStuff
{
class IMainCameraProvider;
}

namespace Quorvane::Characters
{
class Joystick;
}

namespace Quorvane::UI
{
class InputCanvas;
}

namespace Quorvane::Map
{

// The world map's camera control while the map is open (the component is enabled only then): one finger drags
// the map, two pinch-zoom it, and a short, nearly still touch is a tap (OnTap) that the map resolves to a
// point. Where a mouse exists and the device is no phone, the left button drags, the wheel zooms and a short
// click taps instead. After each frame's input the camera is held inside the bounds.
//
// A touch counts only when the input canvas's joystick reported its start (ClickStarted); a press it did not
// report neither drags nor taps, though its end is still reported.
//
// It moves the map's virtual camera (orthographic, looking along +z at the map's x–y plane). Screen points
// become world points through the map camera's own pose and size with the main camera's screen, since the rig
// copies the virtual camera onto the main camera only later in the frame: so a pinch keeps the point under
// its centre within the same frame. Screen positions are pixels from the bottom-left corner.
class GlobalMapInput final : public engine::Component
{
public:
    using PositionEvent = engine::Event<engine::Vector2>;
    using PinchEvent = engine::Event<float, float>;

    // Whether the mouse mode may ever be used: not on Android or iOS, else whether a mouse is present (none in
    // a run without input). Called once by the map at its start.
    void Initialize();
    // The current scene's map camera, main camera and input canvas; starts listening to that canvas's
    // joystick (and stops listening to the previous scene's, if it is still there). Called by the map in every
    // gameplay scene.
    void SetSceneReferences(engine::VirtualCamera& virtualCamera, CameraStuff::IMainCameraProvider& mainCameraProvider,
                            UI::InputCanvas& inputCanvas);
    // The pannable rectangle in the map plane's x and y. [Units: world units]
    void SetBounds(engine::Vector2 minBounds, engine::Vector2 maxBounds);

    engine::Vector2 TouchPosition() const { return _touch0LastPosition; }
    bool IsTouching() const { return _isTouching; }
    bool MouseModeOn() const { return _useMouse && _canUseMouse; }
    engine::Vector2 MinBounds() const { return _minBounds; }
    engine::Vector2 MaxBounds() const { return _maxBounds; }

    // Drags and pinches leave the camera alone until the current touch ends.
    void CancelCamera() { _cameraControlEnabled = false; }
    // The map camera's orthographic size, clamped to the size bounds. [Units: world units, half the view's
    // height]
    void SetOrtographicCameraSize(float newSize);
    void InvokeOnTap(engine::Vector2 position) { _onTap.Raise(position); }

    PositionEvent& OnStartTouch() { return _onStartTouch; }
    PositionEvent& OnEndTouch() { return _onEndTouch; }
    PositionEvent& OnTap() { return _onTap; }
    // The drag's movement this frame. [Units: pixels]
    PositionEvent& OnSwipe() { return _onSwipe; }
    // The old and the new distance between the two fingers (1 and the wheel's factor for the mouse).
    PinchEvent& OnPinch() { return _onPinch; }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void OnClickStarted(Characters::Joystick& joystick, engine::Vector2 pixelPosition);
    void UpdateMouse();
    void UpdateTouches();
    void EndTouch(engine::Vector2 position);
    bool IsTap(engine::Vector2 endPosition) const;
    void UpdateSwipe(engine::Vector2 delta);
    void UpdatePinch(engine::Vector2 center, float oldDistance, float newDistance);
    void CameraInBounds();
    // The world point at a screen point as the map camera sees it now (depth 0).
    engine::Vector3 ScreenToWorldPoint(engine::Vector2 screenPosition) const;
    bool HasCameras() const;
    void StopListening();

    float _maxDistanceForTap = 40.0f; // pixels
    float _maxDurationForTap = 0.4f;  // seconds of game time
    bool _useMouse = true;
    float _mouseScrollSpeed = 2.0f; // zoom factor of one wheel step
    Helpers::RangeFloat _ortographicSizeBounds{1.0f, 5.0f};
    bool _useBounds = true;
    engine::Vector2 _minBounds{0.0f};
    engine::Vector2 _maxBounds{0.0f};

    engine::Vector2 _touch0StartPosition{0.0f};
    engine::Vector2 _touch0LastPosition{0.0f};
    // Game time as a double, so that a tap's length stays exact however long the game has run.
    double _touch0StartTime = 0.0;
    bool _cameraControlEnabled = true;
    bool _canUseMouse = false;
    bool _isTouching = false;

    engine::Ref<engine::VirtualCamera> _virtualCamera;
    engine::Ref<CameraStuff::IMainCameraProvider> _mainCameraProvider;
    engine::Ref<UI::InputCanvas> _inputCanvas;
    engine::Ref<Characters::Joystick> _joystick;

    PositionEvent _onStartTouch;
    PositionEvent _onEndTouch;
    PositionEvent _onTap;
    PositionEvent _onSwipe;
    PinchEvent _onPinch;
};

} // namespace Quorvane::Map
