#pragma once

#include "game/characters/Player/Joystick.h"

namespace Quorvane::Characters
{

// A joystick whose ring is hidden until a touch, then appears under the finger and stays there until release.
class FloatingJoystick final : public Joystick
{
public:
    void OnClickStarted(engine::Vector2 pixelPosition) override;
    void OnClickEnded(engine::Vector2 pixelPosition) override;

protected:
    void OnInitialized() override;
};

} // namespace Quorvane::Characters
