/*
 * Queues scripted events and replays them, in the order queued, into an InputSystem when it polls.
 * Three buffers rotate: one collects events for the next poll, one holds releases for the poll
 * after it, and one is being replayed. Queuing alone changes no input state.
 */
#include "engine/input/InputDriver.h"

#include "engine/input/InputSystem.h"

namespace engine
{

InputDriver::InputDriver()
{
    _queue.reserve(32);
    _nextFrame.reserve(32);
    _applying.reserve(32);
}

void InputDriver::Poll(InputSystem& input)
{
    // _applying is empty here, so the two swaps hand over this frame's events, promote the delayed
    // ones and leave _nextFrame empty. After PressKey, the first poll replays the down while the
    // up moves into _queue, and the second replays the up. An event queued during the replay goes
    // to _queue, not to the vector being iterated.
    _applying.swap(_queue);
    _queue.swap(_nextFrame);
    for (const QueuedEvent& e : _applying)
    {
        switch (e.kind)
        {
        case Kind::Key: input.OnKey(static_cast<KeyCode>(e.code), e.down); break;
        case Kind::MouseMove: input.OnMouseMoved(e.position); break;
        case Kind::MouseButton: input.OnMouseButton(e.code, e.down); break;
        case Kind::Scroll: input.OnMouseWheel(e.position); break;
        case Kind::Touch: input.OnTouch(e.code, e.phase, e.position); break;
        case Kind::GamepadAxis: input.OnGamepadAxis(e.code, e.value); break;
        case Kind::Screen: input.OnScreenChanged(e.screen); break;
        }
    }
    _applying.clear();
}

void InputDriver::KeyDown(KeyCode key)
{
    _queue.push_back({Kind::Key, static_cast<int>(key), true});
}
void InputDriver::KeyUp(KeyCode key)
{
    _queue.push_back({Kind::Key, static_cast<int>(key), false});
}

void InputDriver::PressKey(KeyCode key)
{
    KeyDown(key);
    // A release in the same poll would clear the held state before the game could read it with
    // GetKey.
    _nextFrame.push_back({Kind::Key, static_cast<int>(key), false});
}

void InputDriver::MouseMove(Vector2 position)
{
    QueuedEvent e{Kind::MouseMove};
    e.position = position;
    _queue.push_back(e);
}

void InputDriver::MouseDown(int button)
{
    _queue.push_back({Kind::MouseButton, button, true});
}
void InputDriver::MouseUp(int button)
{
    _queue.push_back({Kind::MouseButton, button, false});
}

void InputDriver::Scroll(Vector2 delta)
{
    QueuedEvent e{Kind::Scroll};
    // The scroll amount travels in the position field, and Poll passes it on as the wheel delta.
    e.position = delta;
    _queue.push_back(e);
}

void InputDriver::TouchDown(int fingerId, Vector2 position)
{
    _queue.push_back({Kind::Touch, fingerId, true, TouchPhase::Began, position});
}
void InputDriver::TouchMove(int fingerId, Vector2 position)
{
    _queue.push_back({Kind::Touch, fingerId, true, TouchPhase::Moved, position});
}
void InputDriver::TouchUp(int fingerId, Vector2 position)
{
    _queue.push_back({Kind::Touch, fingerId, false, TouchPhase::Ended, position});
}
void InputDriver::TouchCancel(int fingerId, Vector2 position)
{
    _queue.push_back({Kind::Touch, fingerId, false, TouchPhase::Canceled, position});
}

void InputDriver::SetGamepadAxis(int axis, float value)
{
    QueuedEvent e{Kind::GamepadAxis, axis};
    e.value = value;
    _queue.push_back(e);
}

void InputDriver::SetScreen(const ScreenInfo& screen)
{
    QueuedEvent e{Kind::Screen};
    e.screen = screen;
    _queue.push_back(e);
}

} // namespace engine
