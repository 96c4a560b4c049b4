#pragma once

namespace engine
{

class InputSystem;

// Where input comes from: the window's event queue, or a driver that tests and headless runs script.
class IInputSource
{
public:
    virtual ~IInputSource() = default;
    // Feeds the events that arrived since the last call into `input` (OnKey, OnTouch, ...).
    virtual void Poll(InputSystem& input) = 0;
};

} // namespace engine
