#pragma once

#include "engine/math/Vector.h"

#include <string_view>

namespace engine
{

class Engine;
class GameObject;
class InputDriver;

// Works the UI the way a finger would, for tests and headless runs: it finds elements by their path of
// object names ("Canvas/Panel/Button", from a root of the loaded scenes), puts a finger down on their centre
// through the input driver and steps the engine's frames. What lies over the element gets the touch instead,
// as it would on a screen.
class UiDriver
{
public:
    explicit UiDriver(Engine& engine, float frameTime = 1.0f / 60.0f);

    // Throws (after a log) when no object has that path.
    GameObject& Find(std::string_view path) const;
    // The screen position of the centre of the element's rectangle.
    Vector2 ScreenCenter(std::string_view path) const;

    // Finger down and up on the element's centre, a frame each.
    void Click(std::string_view path, int fingerId = 0);
    void ClickAt(Vector2 screenPoint, int fingerId = 0);
    // Finger down on the element, moved by `delta` pixels over `steps` frames, then lifted.
    void Drag(std::string_view path, Vector2 delta, int steps = 5, int fingerId = 0);
    void DragAt(Vector2 from, Vector2 delta, int steps = 5, int fingerId = 0);
    void Press(Vector2 screenPoint, int fingerId = 0);
    void MoveTo(Vector2 screenPoint, int fingerId = 0);
    void Release(Vector2 screenPoint, int fingerId = 0);

private:
    InputDriver& Input() const;
    void Step();

    Engine& _engine;
    float _frameTime;
};

} // namespace engine
