#pragma once

#include "engine/core/Event.h"
#include "game/core/ServiceLocator/Contracts/ILevelService.h"

namespace Quorvane::UI
{
class InputCanvas;
}

namespace Quorvane::Characters
{

class IInputBlockerSource;
class Player;

// The player's input: the on-screen joystick (or the keyboard axes while it is idle) steering the hero, a set of
// blockers that stop it from being forwarded, and the joystick's visibility.
class IPlayerInput : public ILevelService
{
public:
    using VisibleChangedEvent = engine::Event<bool>;

    // True exactly when no blocker is registered.
    virtual bool InputIsEnabled() const = 0;
    // Null before Construct.
    virtual Player* MainPlayer() const = 0;
    virtual UI::InputCanvas* InputCanvas() const = 0;
    virtual bool JoystickIsVisible() const = 0;
    virtual VisibleChangedEvent& JoystickVisibleChanged() = 0;
    // Registers the source once; a second registration changes nothing. Blocking only stops the input from being
    // forwarded: a moving hero keeps moving, so the caller stops him itself (ForceStopMovement).
    virtual void AddInputBlocker(IInputBlockerSource& source) = 0;
    // Nothing when the source is not registered.
    virtual void RemoveInputBlocker(IInputBlockerSource& source) = 0;
    // Stores the flag, shows or hides the joystick's images and raises JoystickVisibleChanged.
    virtual void SetJoystickVisible(bool visible) = 0;
};

} // namespace Quorvane::Characters
