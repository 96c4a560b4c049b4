#pragma once

#include "engine/core/GameObject.h"
#include "engine/math/Vector.h"

#include <span>
#include <string_view>

namespace engine
{
class Engine;
class GameObject;
class Button;
class InputDriver;
class RectTransform;
} // namespace engine

namespace Quorvane::Characters
{
class Joystick;
class Player;
} // namespace Quorvane::Characters

namespace Quorvane::Tools::Autoplay
{

// The autoplay's hands: it plays through the engine's input driver as a finger would, so the game sees the same
// touches a player makes. It finds the hero, his joystick and the camera through the current scene's services
// every time it is asked, so it follows the game across scene changes.
class AutoplayInput
{
public:
    // The finger that drags the joystick; presses use another one.
    static constexpr int JoystickFinger = 0;
    static constexpr int PressFinger = 1;
    // How far past the ring's edge the finger is dragged, so the hero walks at full speed. [Units: ring radii]
    static constexpr float DragReach = 1.2f;

    explicit AutoplayInput(engine::Engine& engine);

    // The scene's hero; null while no scene with one is running.
    Characters::Player* Hero() const;
    // Whether the scene changer's overlay is up: it takes every touch while it is, so a press or a drag started
    // then never reaches the scene.
    bool ScreenCovered() const;
    // The hero's ground distance to a point; a large number without a hero. [Units: wu]
    float HeroDistanceTo(const engine::Vector3& point) const;

    // Drags the on-screen joystick toward a ground point, aimed in the camera's yaw: the finger goes down on the
    // ring's centre first, then, from the next frame on, is moved each frame toward the point as the hero moves.
    // False while there is no hero or joystick to drag.
    bool SteerHeroToward(const engine::Vector3& point);
    // Lifts the joystick finger, when it is down.
    void ReleaseJoystick();
    bool JoystickHeld() const { return _joystickDown; }

    // A finger down on the centre of the element's rectangle and up again in the next frame.
    void Press(const engine::RectTransform& element);
    // The same on the object at a path of names from a root of the loaded scenes ("Canvas/Panel/Button"); false
    // while there is no active element there.
    bool Press(std::string_view path);
    // Presses the button as Press does the element, while it is active and interactable; false (and no touch)
    // otherwise.
    bool Press(const engine::Button* button);

    // Where the scene's main camera shows a world point, as the map's tap ray reads it back; false without a main
    // camera, or when the point is behind it or off the screen. [Units: px from the bottom-left]
    bool ScreenPointOf(const engine::Vector3& point, engine::Vector2& screen) const;
    // A tap on a world point: down on its screen position and up at the same place in the next frame, well within
    // the map's 0.4 s and 40 px. It taps as the device's player does: with the left mouse button where a mouse
    // is present and the device is no phone (as the map reads its taps then), else with a finger. False, and no
    // touch, while ScreenPointOf finds no position.
    bool TapWorldPoint(const engine::Vector3& point);
    // Whether taps are mouse clicks on this device.
    bool TapsWithTheMouse() const;
    // Once a frame, before the steps act: lifts a mouse button pressed in the last frame.
    void BeginFrame();

    // The object at a path of names from a root of the loaded scenes; null when there is none.
    engine::GameObject* Find(std::string_view path) const;
    // The component of that object; null when there is none.
    template <class T> T* FindComponent(std::string_view path) const
    {
        engine::GameObject* found = Find(path);
        return found ? found->GetComponent<T>() : nullptr;
    }

    // The first component of that type on an object of the active scene (an active one, unless
    // `includeInactive`), roots and their children in order; null when there is none.
    template <class T> T* FindInScene(bool includeInactive = false) const
    {
        for (engine::GameObject* root : ActiveRoots())
            if (T* found = root->GetComponentInChildren<T>(includeInactive))
                return found;
        return nullptr;
    }

    // The screen position of the centre of an element's rectangle. [Units: px from the bottom-left]
    static engine::Vector2 ScreenCentre(const engine::RectTransform& element);

private:
    // The active scene's roots; none while no scene is active.
    std::span<engine::GameObject* const> ActiveRoots() const;
    engine::InputDriver& Driver() const;
    Characters::Joystick* HeroJoystick() const;

    engine::Engine& _engine;
    bool _joystickDown = false;
    bool _mouseUpPending = false;
    engine::Vector2 _lastFingerPosition{0.0f};
};

} // namespace Quorvane::Tools::Autoplay
