#pragma once

#include "game/characters/Player/Joystick.h"

namespace Quorvane::Characters
{

// A floating joystick whose ring also follows the finger once the drag goes past `moveThreshold`.
class DynamicJoystick final : public Joystick
{
public:
    // [Limit: made >= 0 at Initialize] [Units: ring radii]
    float MoveThreshold() const { return _moveThreshold; }

    void OnClickStarted(engine::Vector2 pixelPosition) override;
    void OnClickEnded(engine::Vector2 pixelPosition) override;

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void OnInitialized() override;
    void HandleInput(float magnitude, engine::Vector2 normalised, engine::Vector2 radius,
                     const engine::Camera* cam) override;

private:
    float _moveThreshold = 1.0f;
};

} // namespace Quorvane::Characters
