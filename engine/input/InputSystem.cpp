/*
 * Turns the events of a frame into state that stays readable until the next one. OnPhase clears
 * the one-frame data, lets the source and then any separate script driver call the On... methods,
 * and finally steps the axes from the keys and sticks now held. Mouse buttons are stored as key
 * codes in the same bitsets as the keyboard, and the left button also drives an emulated touch.
 * The screen lives in the engine, not here.
 */
#include "engine/input/InputSystem.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/InputDriver.h"
#include "engine/math/Mathf.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace engine
{

namespace
{
// Gives the bit index for a key, or -1 for code 0 and codes outside the bitsets, which then read
// as not pressed and are ignored as events.
int KeyIndex(KeyCode key)
{
    const int i = static_cast<int>(key);
    return i > 0 && i < KeyCodeCount ? i : -1;
}

// Relies on the mouse buttons having consecutive key codes from Mouse0. Callers check the button's
// range first.
KeyCode MouseKey(int button)
{
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + button);
}
} // namespace

InputSystem::InputSystem(Engine& engine, InputSettings settings, std::unique_ptr<IInputSource> source,
                         ScreenInfo screen)
    : _engine(engine), _source(std::move(source))
{
    _engine.ScreenState() = screen;
    if (!_source)
    {
        auto driver = std::make_unique<InputDriver>();
        _driver = driver.get();
        _source = std::move(driver);
    }
    else
    {
        // A source that is itself a driver is used directly, so its queue is polled once. Any
        // other source gets a separate driver beside it, and _driver is a plain pointer to
        // whichever one applies.
        _driver = dynamic_cast<InputDriver*>(_source.get());
        if (!_driver)
        {
            _scriptedDriver = std::make_unique<InputDriver>();
            _driver = _scriptedDriver.get();
        }
    }
    SetSettings(std::move(settings));
}

// Defined here because the header only forward-declares InputDriver, and unique_ptr needs the
// complete type to delete it.
InputSystem::~InputSystem() = default;

void InputSystem::SetSettings(InputSettings settings)
{
    _settings = std::move(settings);
    _axes.clear();
    _axes.reserve(_settings.axes.size());
    for (const InputAxis& a : _settings.axes)
        _axes.push_back(AxisState{a, 0.0f, 0.0f});
}

void InputSystem::OnPhase(FramePhase phase)
{
    if (phase != FramePhase::FrameBegin)
        return;
    // The order matters: clearing after the poll would erase the new presses, and stepping the
    // axes before it would make them lag a frame behind the keys.
    BeginFrame();
    _source->Poll(*this);
    // What a script queued comes after the window's events of the same frame.
    if (_scriptedDriver)
        _scriptedDriver->Poll(*this);
    StepAxes(Time::UnscaledDeltaTime());
}

void InputSystem::BeginFrame()
{
    _down.reset();
    _up.reset();
    _scroll = Vector2{0.0f};

    // Lifted fingers leave; the others stand still until an event moves them.
    int out = 0;
    for (int i = 0; i < _touchCount; ++i)
    {
        Touch& t = _touches[static_cast<std::size_t>(i)];
        if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled)
            continue;
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = Vector2{0.0f};
        // Surviving touches close the gaps in order, and the mouse flag must move with its touch.
        // If the middle one of three has ended, the third moves from index 2 to 1.
        _touchFromMouse[static_cast<std::size_t>(out)] = _touchFromMouse[static_cast<std::size_t>(i)];
        _touches[static_cast<std::size_t>(out++)] = t;
    }
    _touchCount = out;

    // Delayed lifts are applied after the loop above, which would otherwise drop them unseen. A
    // tap within frame N shows Began in N, Ended in N+1 and is gone in N+2.
    const int pending = _pendingEndCount;
    _pendingEndCount = 0;
    for (int i = 0; i < pending; ++i)
    {
        const Touch& e = _pendingEnds[static_cast<std::size_t>(i)];
        if (Touch* t = FindTouch(e.fingerId))
        {
            t->deltaPosition = e.position - t->position;
            t->position = e.position;
            t->phase = e.phase;
        }
    }
}

void InputSystem::StepAxes(float deltaTime)
{
    for (AxisState& s : _axes)
    {
        const InputAxis& c = s.config;
        if (c.type == InputAxisType::JoystickAxis)
        {
            float v = c.axis >= 0 && c.axis < GamepadAxisCount ? _gamepadAxes[static_cast<std::size_t>(c.axis)] : 0.0f;
            // Sensitivity is applied before the dead zone. With sensitivity 2 and a dead zone of
            // 0.19, a stick at 0.08 gives 0.16 and reads 0, while 0.6 gives 1.2 and is clamped to
            // 1.
            v = Mathf::Clamp(v * c.sensitivity, -1.0f, 1.0f);
            if (std::abs(v) < c.deadZone)
                v = 0.0f;
            s.raw = v == 0.0f ? 0.0f : Mathf::Sign(v);
            s.value = v;
        }
        else
        {
            const bool positive = GetKey(c.positiveButton) || GetKey(c.altPositiveButton);
            const bool negative = GetKey(c.negativeButton) || GetKey(c.altNegativeButton);
            // Holding both directions cancels to 0, so the value then falls back by gravity as if
            // nothing were held.
            const float target = (positive ? 1.0f : 0.0f) - (negative ? 1.0f : 0.0f);
            s.raw = target;
            if (target != 0.0f)
            {
                // Suppose the value is 0.6, the target -1 and the step 0.3. With snap the value
                // goes to 0 and then -0.3 in this frame; without it, only down to 0.3.
                if (c.snap && s.value != 0.0f && Mathf::Sign(s.value) != Mathf::Sign(target))
                    s.value = 0.0f;
                s.value = Mathf::MoveTowards(s.value, target, c.sensitivity * deltaTime);
            }
            else
                s.value = Mathf::MoveTowards(s.value, 0.0f, c.gravity * deltaTime);
        }
        if (c.invert)
        {
            s.value = -s.value;
            s.raw = -s.raw;
        }
    }
}

bool InputSystem::GetKey(KeyCode key) const
{
    const int i = KeyIndex(key);
    return i >= 0 && _held.test(static_cast<std::size_t>(i));
}

bool InputSystem::GetKeyDown(KeyCode key) const
{
    const int i = KeyIndex(key);
    return i >= 0 && _down.test(static_cast<std::size_t>(i));
}

bool InputSystem::GetKeyUp(KeyCode key) const
{
    const int i = KeyIndex(key);
    return i >= 0 && _up.test(static_cast<std::size_t>(i));
}

bool InputSystem::GetMouseButton(int button) const
{
    // Without the range check, another number would read the state of some unrelated key code.
    return button >= 0 && button < 3 && GetKey(MouseKey(button));
}
bool InputSystem::GetMouseButtonDown(int button) const
{
    return button >= 0 && button < 3 && GetKeyDown(MouseKey(button));
}
bool InputSystem::GetMouseButtonUp(int button) const
{
    return button >= 0 && button < 3 && GetKeyUp(MouseKey(button));
}

// Indices are not stable between frames, since touches move down when others leave; follow a
// finger by its fingerId.
const Touch& InputSystem::GetTouch(int index) const
{
    if (index < 0 || index >= _touchCount)
    {
        std::string message =
            "Index out of bounds: touch " + std::to_string(index) + " of " + std::to_string(_touchCount);
        Log::Error(message);
        throw std::out_of_range(message);
    }
    return _touches[static_cast<std::size_t>(index)];
}

void InputSystem::ThrowUnknownAxis(std::string_view name) const
{
    std::string message = "Input Axis " + std::string(name) + " is not setup.";
    Log::Error(message);
    throw std::invalid_argument(message);
}

bool InputSystem::HasAxis(std::string_view name) const
{
    for (const AxisState& s : _axes)
        if (s.config.name == name)
            return true;
    return false;
}

float InputSystem::GetAxis(std::string_view name) const
{
    // A separate flag is needed because 0 is also the normal value of a known axis at rest.
    bool found = false;
    float best = 0.0f;
    for (const AxisState& s : _axes)
    {
        if (s.config.name != name)
            continue;
        found = true;
        const float v = std::abs(s.value) < s.config.deadZone ? 0.0f : s.value;
        // The strict comparison lets the earlier entry win a tie: 1 from the keys and -1 from a
        // later stick entry give 1. Values of 0.5 and -0.8 give -0.8.
        if (std::abs(v) > std::abs(best))
            best = v;
    }
    if (!found)
        ThrowUnknownAxis(name);
    return best;
}

float InputSystem::GetAxisRaw(std::string_view name) const
{
    bool found = false;
    float best = 0.0f;
    for (const AxisState& s : _axes)
    {
        if (s.config.name != name)
            continue;
        found = true;
        // No dead zone is applied here. Raw values are -1, 0 or 1, so the first entry that is not
        // at rest decides.
        if (std::abs(s.raw) > std::abs(best))
            best = s.raw;
    }
    if (!found)
        ThrowUnknownAxis(name);
    return best;
}

const ScreenInfo& InputSystem::Screen() const
{
    return _engine.ScreenState();
}

Rect InputSystem::SafeArea() const
{
    return _engine.ScreenState().UsableArea();
}

void InputSystem::OnKey(KeyCode key, bool down)
{
    const int i = KeyIndex(key);
    if (i < 0)
        return;
    const auto bit = static_cast<std::size_t>(i);
    if (down)
    {
        // Repeated down events while a key is held do not count as new presses. A key pressed and
        // released within one frame ends with both _down and _up set but not held.
        if (!_held.test(bit))
            _down.set(bit);
        _held.set(bit);
    }
    else if (_held.test(bit))
    {
        _held.reset(bit);
        _up.set(bit);
    }
}

void InputSystem::OnMouseMoved(Vector2 position)
{
    _mousePosition = position;
    // Only a drag with the left button moves the emulated touch; a plain move just updates the
    // position.
    if (_realFingers == 0 && GetMouseButton(0))
        ApplyTouch(0, TouchPhase::Moved, position, true);
}

void InputSystem::OnMouseButton(int button, bool down)
{
    if (button < 0 || button >= 3)
        return;
    // Read before OnKey changes it, so that a repeated event neither starts nor ends a touch. The
    // touch uses the last reported position, so a source should send the move before the button.
    const bool was = GetMouseButton(button);
    OnKey(MouseKey(button), down);
    if (button == 0 && _realFingers == 0 && was != down)
        ApplyTouch(0, down ? TouchPhase::Began : TouchPhase::Ended, _mousePosition, true);
}

void InputSystem::OnMouseWheel(Vector2 delta)
{
    // Several wheel events in one frame add up; BeginFrame resets the sum.
    _scroll += delta;
}

void InputSystem::OnTouch(int fingerId, TouchPhase phase, Vector2 position)
{
    if (phase == TouchPhase::Began)
    {
        // A real finger takes over from the mouse's emulated touch.
        for (int i = 0; i < _touchCount; ++i)
            if (_touchFromMouse[static_cast<std::size_t>(i)] &&
                _touches[static_cast<std::size_t>(i)].phase != TouchPhase::Ended)
                _touches[static_cast<std::size_t>(i)].phase = TouchPhase::Canceled;
        ++_realFingers;
    }
    else if ((phase == TouchPhase::Ended || phase == TouchPhase::Canceled) && FindTouch(fingerId))
        _realFingers = _realFingers > 0 ? _realFingers - 1 : 0;
    // Must follow the cancelling above: FindTouch skips cancelled touches, so a real finger 0 can
    // begin although the mouse was also finger 0.
    ApplyTouch(fingerId, phase, position, false);
}

Touch* InputSystem::FindTouch(int fingerId)
{
    for (int i = 0; i < _touchCount; ++i)
        if (_touches[static_cast<std::size_t>(i)].fingerId == fingerId &&
            _touches[static_cast<std::size_t>(i)].phase != TouchPhase::Canceled)
            return &_touches[static_cast<std::size_t>(i)];
    return nullptr;
}

void InputSystem::ApplyTouch(int fingerId, TouchPhase phase, Vector2 position, bool fromMouse)
{
    Touch* t = FindTouch(fingerId);
    switch (phase)
    {
    case TouchPhase::Began:
        if (t && t->phase != TouchPhase::Ended)
            return; // already down
        // Touches beyond the array's size are dropped, and their later moves and lifts find no
        // entry.
        if (_touchCount >= MaxTouches)
            return;
        _touchFromMouse[static_cast<std::size_t>(_touchCount)] = fromMouse;
        _touches[static_cast<std::size_t>(_touchCount++)] =
            Touch{fingerId, position, Vector2{0.0f}, TouchPhase::Began, 1};
        return;
    case TouchPhase::Moved:
    case TouchPhase::Stationary:
        if (!t || t->phase == TouchPhase::Ended)
            return;
        // The delta adds up over the frame's events: moves from 10 to 14 and then 17 give 4 + 3 =
        // 7. A touch that began this frame keeps Began, so the game does not miss its start.
        t->deltaPosition += position - t->position;
        t->position = position;
        if (t->phase != TouchPhase::Began)
            t->phase = TouchPhase::Moved;
        return;
    case TouchPhase::Ended:
    case TouchPhase::Canceled:
        if (!t)
            return;
        if (t->phase == TouchPhase::Began)
        {
            // The game must see the finger down for one frame before it lifts.
            if (_pendingEndCount < MaxTouches)
                _pendingEnds[static_cast<std::size_t>(_pendingEndCount++)] =
                    Touch{fingerId, position, Vector2{0.0f}, phase, 1};
            return;
        }
        t->deltaPosition += position - t->position;
        t->position = position;
        t->phase = phase;
        return;
    }
}

void InputSystem::OnGamepadAxis(int axis, float value)
{
    // The value holds until the next event for that axis, because BeginFrame does not clear
    // sticks.
    if (axis >= 0 && axis < GamepadAxisCount)
        _gamepadAxes[static_cast<std::size_t>(axis)] = Mathf::Clamp(value, -1.0f, 1.0f);
}

void InputSystem::OnScreenChanged(const ScreenInfo& screen)
{
    _engine.ScreenState() = screen;
}

} // namespace engine
