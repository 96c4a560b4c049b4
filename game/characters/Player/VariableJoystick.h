#pragma once

#include "game/characters/Player/Joystick.h"
#include "game/characters/Player/JoystickType.h"

namespace Quorvane::Characters
{

// A joystick that behaves as a fixed, floating or dynamic one by its `joystickType`, switchable while running.
class VariableJoystick final : public Joystick
{
public:
    JoystickType GetJoystickType() const { return _joystickType; }
    // [Limit: >= 0] [Units: ring radii]
    float MoveThreshold() const { return _moveThreshold; }
    // Fixed puts the ring back where it stood at Initialize and shows it; the other modes hide it until a touch.
    void SetMode(JoystickType joystickType);

    void OnClickStarted(engine::Vector2 pixelPosition) override;
    void OnClickEnded(engine::Vector2 pixelPosition) override;

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void OnInitialized() override;
    void HandleInput(float magnitude, engine::Vector2 normalised, engine::Vector2 radius,
                     const engine::Camera* cam) override;

private:
    float _moveThreshold = 1.0f;
    JoystickType _joystickType = JoystickType::Fixed;
    engine::Vector2 _fixedPosition{0.0f, 0.0f};
};

} // namespace Quorvane::Characters
