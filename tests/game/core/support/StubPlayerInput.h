#pragma once

#include "engine/core/Component.h"
#include "game/characters/Player/Contracts/IPlayerInput.h"

namespace QuorvaneTests
{

// The level's player input without a joystick: counts its blockers, keeps what it is told of the joystick's
// visibility and hands out the hero it is given. A test's input derives from it to watch the calls.
class StubPlayerInput : public engine::Component, public Quorvane::Characters::IPlayerInput
{
public:
    bool InputIsEnabled() const override { return blockers == 0; }
    Quorvane::Characters::Player* MainPlayer() const override { return hero; }
    Quorvane::UI::InputCanvas* InputCanvas() const override { return nullptr; }
    bool JoystickIsVisible() const override { return joystickVisible; }
    VisibleChangedEvent& JoystickVisibleChanged() override { return _visibleChanged; }
    void AddInputBlocker(Quorvane::Characters::IInputBlockerSource&) override { ++blockers; }
    void RemoveInputBlocker(Quorvane::Characters::IInputBlockerSource&) override { --blockers; }
    void SetJoystickVisible(bool visible) override { joystickVisible = visible; }

    Quorvane::Characters::Player* hero = nullptr;
    int blockers = 0;
    bool joystickVisible = true;

private:
    VisibleChangedEvent _visibleChanged;
};

} // namespace QuorvaneTests
