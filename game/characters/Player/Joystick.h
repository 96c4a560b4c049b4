#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/ui/PointerEvents.h"
#include "game/characters/Player/AxisOptions.h"

namespace engine
{
class Camera;
class Canvas;
class RectTransform;
} // namespace engine

namespace Quorvane::Characters
{

// The on-screen joystick, on a UI rectangle that takes pointer events: a press, drag and release on it move the
// knob (`handle`) inside the ring (`background`) and give the input, each axis -1..1, 0 at rest.
//
// Positions are screen pixels from the bottom-left corner. The variants change where the ring stands (see the
// derived classes); the input is worked out alike for all.
class Joystick : public engine::Component,
                 public engine::IPointerDownHandler,
                 public engine::IDragHandler,
                 public engine::IPointerUpHandler
{
public:
    using ClickEvent = engine::Event<Joystick&, engine::Vector2>;

    // Called by the input canvas: makes the range and dead zone absolute, finds its rectangle and canvas (none:
    // an error is logged and the joystick stays inert), centres the ring's pivot and the knob, then the variant's
    // own set-up.
    void Initialize();

    // The input's parts, snapped to -1, 0 or 1 when the axis snaps.
    float Horizontal() const;
    float Vertical() const;
    engine::Vector2 Direction() const { return {Horizontal(), Vertical()}; }
    // The raw input, before snapping.
    const engine::Vector2& Input() const { return _input; }

    // Knob travel as a fraction of the ring's radius. [Limit: made >= 0 at Initialize]
    float HandleRange() const { return _handleRange; }
    // Drags at or below this length of the input give zero. [Limit: made >= 0 at Initialize] [Units: ring radii]
    float DeadZone() const { return _deadZone; }
    AxisOptions GetAxisOptions() const { return _axisOptions; }

    // Enables or disables the images of the ring and of the knob.
    void SetVisible(bool visible);
    // The alpha of both images. [Limit: clamped to 0..1]
    void SetOpacity(float opacity);

    // The ring the knob moves in; where a scripted drag starts. Null before Initialize when unset.
    const engine::RectTransform* Background() const { return _background.Get(); }

    // With the joystick and the press's screen position.
    ClickEvent& ClickStarted() { return _clickStarted; }
    ClickEvent& ClickEnded() { return _clickEnded; }

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

    // A press at a screen point as a real touch would make it: the hold step, then ClickStarted.
    virtual void OnClickStarted(engine::Vector2 pixelPosition);
    // The knob dragged toward a screen point.
    virtual void OnClickHold(engine::Vector2 pixelPosition);
    // Input zero, knob back in the centre, then ClickEnded.
    virtual void OnClickEnded(engine::Vector2 pixelPosition);

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    virtual void OnInitialized() {}
    // The dead zone and the unit clamp; `radius` is half the ring's size. [Units: canvas units]
    virtual void HandleInput(float magnitude, engine::Vector2 normalised, engine::Vector2 radius,
                             const engine::Camera* cam);
    // A screen point as the ring's anchored position inside the joystick's rectangle; zero when the point does not
    // fall on the rectangle's plane.
    engine::Vector2 ScreenPointToAnchoredPosition(engine::Vector2 screenPosition) const;

    void OnDestroy() override;

    float _handleRange = 1.0f;
    float _deadZone = 0.0f;
    AxisOptions _axisOptions = AxisOptions::Both;
    bool _snapX = false;
    bool _snapY = false;
    engine::Ref<engine::RectTransform> _background;
    engine::Ref<engine::RectTransform> _handle;
    engine::Ref<engine::RectTransform> _baseRect;
    engine::Ref<engine::Canvas> _canvas;
    engine::Ref<engine::Camera> _cam;
    engine::Vector2 _input{0.0f, 0.0f};

private:
    float SnapFloat(float value, AxisOptions snapAxis) const;
    void SetImageEnabled(engine::RectTransform* rect, bool enabled) const;
    void SetImageAlpha(engine::RectTransform* rect, float alpha) const;

    ClickEvent _clickStarted;
    ClickEvent _clickEnded;
};

} // namespace Quorvane::Characters
