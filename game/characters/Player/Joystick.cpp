/*
 * Turns pointer positions into a two-axis input and moves the knob to match. Initialize prepares
 * the rectangles; pointer events then go to the virtual click methods, which derived joysticks can
 * extend. OnClickHold does the main work: it computes `_input` from the ring's centre and size,
 * lets HandleInput apply the limits, and places the knob from the result. Horizontal and Vertical
 * read that stored input and snap it on request, so the raw value is kept.
 */
#include "game/characters/Player/Joystick.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vec.h"
#include "engine/render/Camera.h"
#include "engine/serialize/FieldType.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

#include <algorithm>
#include <cmath>

namespace Quorvane::Characters
{

namespace
{
constexpr engine::Vector2 Center{0.5f, 0.5f};
// Below this length a drag has no direction.
constexpr float MinNormalisableLength = 0.00001f;
} // namespace

void Joystick::Initialize()
{
    // A negative range would move the knob against the finger.
    _handleRange = std::abs(_handleRange);
    _deadZone = std::abs(_deadZone);
    _baseRect = GetComponent<engine::RectTransform>();
    _canvas = GetComponentInParent<engine::Canvas>();
    if (!_canvas)
        engine::Log::Error("The Joystick is not placed inside a canvas", this);
    // Conversions meet a screen canvas in the screen plane; only a canvas in the world is seen through a camera.
    _cam = _canvas ? _canvas->EventCamera() : nullptr;

    // With the pivot in the middle, the ring's position is its centre, which OnClickHold takes as
    // the zero point of the input.
    if (engine::RectTransform* background = _background.Get())
        background->SetPivot(Center);
    if (engine::RectTransform* handle = _handle.Get())
    {
        // With anchors and pivot centred, an anchored position of zero is the middle of the knob's
        // parent, so an offset from the centre can be assigned directly.
        handle->SetAnchorMin(Center);
        handle->SetAnchorMax(Center);
        handle->SetPivot(Center);
        handle->SetAnchoredPosition(engine::Vec2::Zero);
    }
    // Runs last, so that a variant finds the canvas, camera and rectangles ready.
    OnInitialized();
}

float Joystick::Horizontal() const
{
    return _snapX ? SnapFloat(_input.x, AxisOptions::Horizontal) : _input.x;
}

float Joystick::Vertical() const
{
    return _snapY ? SnapFloat(_input.y, AxisOptions::Vertical) : _input.y;
}

float Joystick::SnapFloat(float value, AxisOptions snapAxis) const
{
    // A zero part stays zero instead of snapping to -1, and a joystick at rest is not asked for
    // the angle of a zero vector.
    if (value == 0.0f)
        return value;
    if (_axisOptions == AxisOptions::Both)
    {
        // The angle from straight up decides which axes count: a near-vertical drag has no horizontal part, a
        // near-horizontal one no vertical part, a diagonal both.
        const float angle = engine::Vec::Angle(_input, engine::Vec2::Up);
        if (snapAxis == AxisOptions::Horizontal)
        {
            // Input (0.3, 0.9) lies about 18 degrees from up, so the horizontal part is 0 and the
            // vertical one 1. Input (0.5, 0.6), at about 40 degrees, gives 1 on both axes when
            // both snap, a direction longer than 1.
            if (angle < 22.5f || angle > 157.5f)
                return 0.0f;
            return value > 0.0f ? 1.0f : -1.0f;
        }
        if (snapAxis == AxisOptions::Vertical)
        {
            // The band around 90 degrees is the sideways one: (0.9, 0.3), at about 72 degrees,
            // loses its vertical part.
            if (angle > 67.5f && angle < 112.5f)
                return 0.0f;
            return value > 0.0f ? 1.0f : -1.0f;
        }
        return value;
    }
    // With a single axis in use, OnClickHold has already zeroed the other one, so the sign is
    // enough.
    return value > 0.0f ? 1.0f : -1.0f;
}

void Joystick::SetVisible(bool visible)
{
    // Switches the images and not the game objects, so the input and the knob's position are left
    // as they are.
    SetImageEnabled(_background.Get(), visible);
    SetImageEnabled(_handle.Get(), visible);
}

void Joystick::SetOpacity(float opacity)
{
    const float alpha = std::clamp(opacity, 0.0f, 1.0f);
    SetImageAlpha(_background.Get(), alpha);
    SetImageAlpha(_handle.Get(), alpha);
}

void Joystick::SetImageEnabled(engine::RectTransform* rect, bool enabled) const
{
    if (!rect)
        return;
    if (engine::Image* image = rect->GetComponent<engine::Image>())
        image->SetEnabled(enabled);
}

void Joystick::SetImageAlpha(engine::RectTransform* rect, float alpha) const
{
    if (!rect)
        return;
    if (engine::Image* image = rect->GetComponent<engine::Image>())
    {
        // Starts from the image's present colour, so that red, green and blue are kept.
        engine::Color color = image->GetColor();
        color.a = alpha;
        image->SetColor(color);
    }
}

void Joystick::OnPointerDown(engine::PointerEventData& eventData)
{
    OnClickStarted(eventData.position);
}

void Joystick::OnDrag(engine::PointerEventData& eventData)
{
    OnClickHold(eventData.position);
}

void Joystick::OnPointerUp(engine::PointerEventData& eventData)
{
    OnClickEnded(eventData.position);
}

void Joystick::OnClickStarted(engine::Vector2 pixelPosition)
{
    // The hold step comes first, so ClickStarted listeners already see the input of this press.
    OnClickHold(pixelPosition);
    _clickStarted.Raise(*this, pixelPosition);
}

void Joystick::OnClickHold(engine::Vector2 pixelPosition)
{
    engine::RectTransform* background = _background.Get();
    engine::Canvas* canvas = _canvas.Get();
    if (!background || !canvas)
        return;
    const engine::Camera* cam = _cam.Get();
    const engine::Vector2 centre =
        engine::RectTransformUtility::WorldToScreenPoint(cam, background->GetTransform().Position());
    // The rectangles' laid-out sizes: a size delta is the size only for rectangles not stretched by their anchors.
    const engine::Vector2 radius = background->GetRect().Size() / 2.0f;
    // The pointer is in pixels and the radius in canvas units, so the scale factor brings them
    // together. For a ring 200 units wide at scale 2, the radius is 100 units or 200 pixels, and a
    // touch 100 pixels right of the centre gives 0.5.
    const engine::Vector2 scaled = radius * canvas->ScaleFactor();
    // A ring of no size gives no input rather than an infinite one.
    _input.x = scaled.x != 0.0f ? (pixelPosition.x - centre.x) / scaled.x : 0.0f;
    _input.y = scaled.y != 0.0f ? (pixelPosition.y - centre.y) / scaled.y : 0.0f;
    // The unused axis is cleared before the length is taken, so it counts neither toward the dead
    // zone nor toward the clamp.
    if (_axisOptions == AxisOptions::Horizontal)
        _input.y = 0.0f;
    else if (_axisOptions == AxisOptions::Vertical)
        _input.x = 0.0f;
    const float magnitude = engine::Vec::Magnitude(_input);
    const engine::Vector2 normalised = magnitude > MinNormalisableLength ? _input / magnitude : engine::Vec2::Zero;
    // HandleInput may change `_input`, so the knob is placed after it; the other way round, the
    // knob would show the unlimited drag.
    HandleInput(magnitude, normalised, radius, cam);
    if (engine::RectTransform* handle = _handle.Get())
        handle->SetAnchoredPosition(_input * radius * _handleRange);
}

void Joystick::HandleInput(float magnitude, engine::Vector2 normalised, engine::Vector2, const engine::Camera*)
{
    // With a dead zone of 0.2, a length of 0.2 gives zero, 0.5 stays 0.5 without rescaling, and
    // 1.5 is cut to length 1 in the same direction.
    if (magnitude > _deadZone)
    {
        if (magnitude > 1.0f)
            _input = normalised;
    }
    else
        _input = engine::Vec2::Zero;
}

void Joystick::OnClickEnded(engine::Vector2 pixelPosition)
{
    // Cleared before ClickEnded is raised, so its listeners read a joystick at rest.
    _input = engine::Vec2::Zero;
    if (engine::RectTransform* handle = _handle.Get())
        handle->SetAnchoredPosition(engine::Vec2::Zero);
    _clickEnded.Raise(*this, pixelPosition);
}

engine::Vector2 Joystick::ScreenPointToAnchoredPosition(engine::Vector2 screenPosition) const
{
    engine::RectTransform* baseRect = _baseRect.Get();
    engine::RectTransform* background = _background.Get();
    if (!baseRect || !background)
        return engine::Vec2::Zero;
    engine::Vector2 localPoint{0.0f, 0.0f};
    if (!engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*baseRect, screenPosition, _cam.Get(),
                                                                          localPoint))
        return engine::Vec2::Zero;
    const engine::Vector2 size = baseRect->GetRect().Size();
    // The local point is measured from the rectangle's pivot. Adding pivot * size measures it from
    // the bottom-left corner, and subtracting anchor * size measures it from the ring's anchor. In
    // a 1000 x 500 rectangle with a centred pivot and the anchor at (0, 0), local (100, 50)
    // becomes (600, 300).
    return localPoint - background->AnchorMax() * size + baseRect->Pivot() * size;
}

void Joystick::OnDestroy()
{
    _clickStarted.Clear();
    _clickEnded.Clear();
}

void Joystick::Reflect(engine::FieldVisitor& visitor)
{
    visitor("handleRange", _handleRange);
    visitor("deadZone", _deadZone);
    visitor("axisOptions", _axisOptions);
    visitor("snapX", _snapX);
    visitor("snapY", _snapY);
    visitor("background", _background);
    visitor("handle", _handle);
}

} // namespace Quorvane::Characters
