/*
 * Forwards each static call to the InputSystem of the current engine and keeps no state of its
 * own. The system is looked up again on every call, so results follow whichever engine is current
 * at that moment.
 */
#include "engine/input/Input.h"

#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"

namespace engine
{

InputSystem& Input::System()
{
    return Engine::Current().Module<InputSystem>();
}

bool Input::GetKey(KeyCode key)
{
    return System().GetKey(key);
}
bool Input::GetKeyDown(KeyCode key)
{
    return System().GetKeyDown(key);
}
bool Input::GetKeyUp(KeyCode key)
{
    return System().GetKeyUp(key);
}
bool Input::AnyKey()
{
    return System().AnyKey();
}
bool Input::AnyKeyDown()
{
    return System().AnyKeyDown();
}
float Input::GetAxis(std::string_view name)
{
    return System().GetAxis(name);
}
float Input::GetAxisRaw(std::string_view name)
{
    return System().GetAxisRaw(name);
}
bool Input::MousePresent()
{
    return System().MousePresent();
}
Vector2 Input::MousePosition()
{
    return System().MousePosition();
}
Vector2 Input::MouseScrollDelta()
{
    return System().MouseScrollDelta();
}
bool Input::GetMouseButton(int button)
{
    return System().GetMouseButton(button);
}
bool Input::GetMouseButtonDown(int button)
{
    return System().GetMouseButtonDown(button);
}
bool Input::GetMouseButtonUp(int button)
{
    return System().GetMouseButtonUp(button);
}
int Input::TouchCount()
{
    return System().TouchCount();
}
// The reference points into the InputSystem's own touch array, whose slots are rewritten as frames
// advance, so copy the touch to keep it. An index outside 0 to TouchCount() - 1 throws.
const Touch& Input::GetTouch(int index)
{
    return System().GetTouch(index);
}

} // namespace engine
