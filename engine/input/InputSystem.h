#pragma once

#include "engine/core/EngineModule.h"
#include "engine/input/IInputSource.h"
#include "engine/input/InputSettings.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

#include <array>
#include <bitset>
#include <memory>
#include <string_view>
#include <vector>

namespace engine
{

class Engine;
class InputDriver;

// The engine's input state: keys, mouse, touches, named axes, gamepad sticks and the screen. At the start of
// each frame it forgets last frame's presses, takes the new events from its source and steps the axes.
class InputSystem final : public EngineModule
{
public:
    static constexpr int MaxTouches = 10;
    static constexpr int GamepadAxisCount = 6;

    // Without a source it reads from an InputDriver of its own (headless runs and tests). With a source that is
    // not a driver (the window's events) it also keeps a driver of its own, polled after the source, so that a
    // scripted run can play a game that has a window. `screen` becomes the engine's screen until the source
    // reports another.
    explicit InputSystem(Engine& engine, InputSettings settings = InputSettings::Defaults(),
                         std::unique_ptr<IInputSource> source = nullptr, ScreenInfo screen = {});
    ~InputSystem() override;

    void OnPhase(FramePhase phase) override;
    int Order() const override { return -1000; }

    // The engine this system belongs to.
    Engine& GetEngine() const { return _engine; }
    // The scripted driver: the source itself, or the one polled after the window's events. Never null.
    InputDriver* Driver() const { return _driver; }
    IInputSource& Source() const { return *_source; }

    const InputSettings& Settings() const { return _settings; }
    // Replaces the axes (the project settings are read after the engine starts); current values restart at 0.
    void SetSettings(InputSettings settings);

    bool GetKey(KeyCode key) const;
    bool GetKeyDown(KeyCode key) const;
    bool GetKeyUp(KeyCode key) const;
    bool AnyKey() const { return _held.any(); }
    bool AnyKeyDown() const { return _down.any(); }

    // Whether the device has a mouse: true on the desktop the game is built for, until set otherwise (a test
    // or a port playing a phone). Only reports; mouse events that arrive are applied either way.
    bool MousePresent() const { return _mousePresent; }
    void SetMousePresent(bool present) { _mousePresent = present; }

    Vector2 MousePosition() const { return _mousePosition; }
    Vector2 MouseScrollDelta() const { return _scroll; }
    bool GetMouseButton(int button) const;
    bool GetMouseButtonDown(int button) const;
    bool GetMouseButtonUp(int button) const;

    int TouchCount() const { return _touchCount; }
    // The touch at an index below TouchCount(); throws (after a log) for any other index.
    const Touch& GetTouch(int index) const;

    // Smoothed and raw values of a named axis; an unknown name is a configuration error: it throws after a log.
    float GetAxis(std::string_view name) const;
    float GetAxisRaw(std::string_view name) const;
    bool HasAxis(std::string_view name) const;

    const ScreenInfo& Screen() const;
    Rect SafeArea() const;

    // Events, as sources report them. Positions in pixels from the bottom-left corner.
    void OnKey(KeyCode key, bool down);
    void OnMouseMoved(Vector2 position);
    void OnMouseButton(int button, bool down);
    void OnMouseWheel(Vector2 delta);
    // A finger going down (Began), moving (Moved) or lifting (Ended / Canceled). The mouse is finger 0 while
    // no real finger touches the screen.
    void OnTouch(int fingerId, TouchPhase phase, Vector2 position);
    void OnGamepadAxis(int axis, float value);
    void OnScreenChanged(const ScreenInfo& screen);

private:
    struct AxisState
    {
        InputAxis config;
        float value = 0.0f;
        float raw = 0.0f;
    };

    void BeginFrame();
    void StepAxes(float deltaTime);
    Touch* FindTouch(int fingerId);
    void ApplyTouch(int fingerId, TouchPhase phase, Vector2 position, bool fromMouse);
    [[noreturn]] void ThrowUnknownAxis(std::string_view name) const;

    Engine& _engine;
    InputSettings _settings;
    std::unique_ptr<IInputSource> _source;
    // Only beside a source that is not a driver.
    std::unique_ptr<InputDriver> _scriptedDriver;
    InputDriver* _driver = nullptr;
    std::vector<AxisState> _axes;

    std::bitset<KeyCodeCount> _held;
    std::bitset<KeyCodeCount> _down;
    std::bitset<KeyCodeCount> _up;
    bool _mousePresent = true;
    Vector2 _mousePosition{0.0f};
    Vector2 _scroll{0.0f};
    std::array<float, GamepadAxisCount> _gamepadAxes{};

    std::array<Touch, MaxTouches> _touches{};
    int _touchCount = 0;
    std::array<bool, MaxTouches> _touchFromMouse{};
    // Lifts of fingers that went down in the same frame, reported the frame after.
    std::array<Touch, MaxTouches> _pendingEnds{};
    int _pendingEndCount = 0;
    int _realFingers = 0;
};

} // namespace engine
