#pragma once

#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

#include <string_view>

namespace engine
{

class InputSystem;

// The game's view of input; every call reads the current engine's InputSystem.
class Input
{
public:
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool AnyKey();
    static bool AnyKeyDown();

    static float GetAxis(std::string_view name);
    static float GetAxisRaw(std::string_view name);

    // Whether the device has a mouse (InputSystem::MousePresent).
    static bool MousePresent();
    static Vector2 MousePosition();
    static Vector2 MouseScrollDelta();
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);

    static int TouchCount();
    static const Touch& GetTouch(int index);
    static bool TouchSupported() { return true; }

private:
    static InputSystem& System();
};

} // namespace engine
