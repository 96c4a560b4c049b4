#pragma once

#include "engine/input/IInputSource.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

#include <vector>

namespace engine
{

// Scripted input for tests and headless runs: what is queued reaches the game at the start of the next
// frame, through the same InputSystem calls as the window's events.
class InputDriver final : public IInputSource
{
public:
    InputDriver();

    void Poll(InputSystem& input) override;

    void KeyDown(KeyCode key);
    void KeyUp(KeyCode key);
    // Down in the next frame, up in the one after.
    void PressKey(KeyCode key);

    void MouseMove(Vector2 position);
    void MouseDown(int button = 0);
    void MouseUp(int button = 0);
    void Scroll(Vector2 delta);

    void TouchDown(int fingerId, Vector2 position);
    void TouchMove(int fingerId, Vector2 position);
    void TouchUp(int fingerId, Vector2 position);
    void TouchCancel(int fingerId, Vector2 position);

    // A gamepad stick axis (see InputAxis::axis), -1 to 1.
    void SetGamepadAxis(int axis, float value);
    void SetScreen(const ScreenInfo& screen);

private:
    enum class Kind
    {
        Key,
        MouseMove,
        MouseButton,
        Scroll,
        Touch,
        GamepadAxis,
        Screen,
    };
    struct QueuedEvent
    {
        Kind kind;
        int code = 0;
        bool down = false;
        TouchPhase phase = TouchPhase::Began;
        Vector2 position{0.0f};
        float value = 0.0f;
        ScreenInfo screen{};
    };

    std::vector<QueuedEvent> _queue;
    std::vector<QueuedEvent> _nextFrame;
    std::vector<QueuedEvent> _applying;
};

} // namespace engine
