/*
 * Drains the SDL event queue and forwards it to InputSystem and Engine as key codes, pixel
 * positions, finger slots and gamepad axes. Poll is the entry point: it reports the screen once
 * before handling events, offers each event to the hook, then translates what the hook left.
 * ReportScreen caches the window and drawable sizes, which ToPixels and the finger code use for
 * scaling, so it must run before any position is converted. Controllers and finger slots live from
 * their added or down event to the matching removed or up event.
 */
#include "engine/input/SdlInputSource.h"

#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"

namespace engine
{

namespace
{
// Maps an SDL key to a KeyCode, or to None when there is no counterpart. Keypad Enter and Return
// give the same code, so the game can't tell them apart.
KeyCode FromSdl(SDL_Keycode k)
{
    // Letters, digits and printable punctuation share their ASCII codes.
    if ((k >= SDLK_a && k <= SDLK_z) || (k >= SDLK_0 && k <= SDLK_9))
        return static_cast<KeyCode>(k);
    switch (k)
    {
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return KeyCode::Return;
    case SDLK_ESCAPE: return KeyCode::Escape;
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_QUOTE: return KeyCode::Quote;
    case SDLK_COMMA: return KeyCode::Comma;
    case SDLK_MINUS: return KeyCode::Minus;
    case SDLK_PERIOD: return KeyCode::Period;
    case SDLK_SLASH: return KeyCode::Slash;
    case SDLK_SEMICOLON: return KeyCode::Semicolon;
    case SDLK_EQUALS: return KeyCode::Equals;
    case SDLK_LEFTBRACKET: return KeyCode::LeftBracket;
    case SDLK_BACKSLASH: return KeyCode::Backslash;
    case SDLK_RIGHTBRACKET: return KeyCode::RightBracket;
    case SDLK_BACKQUOTE: return KeyCode::BackQuote;
    case SDLK_DELETE: return KeyCode::Delete;
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_INSERT: return KeyCode::Insert;
    case SDLK_HOME: return KeyCode::Home;
    case SDLK_END: return KeyCode::End;
    case SDLK_PAGEUP: return KeyCode::PageUp;
    case SDLK_PAGEDOWN: return KeyCode::PageDown;
    case SDLK_RSHIFT: return KeyCode::RightShift;
    case SDLK_LSHIFT: return KeyCode::LeftShift;
    case SDLK_RCTRL: return KeyCode::RightControl;
    case SDLK_LCTRL: return KeyCode::LeftControl;
    case SDLK_RALT: return KeyCode::RightAlt;
    case SDLK_LALT: return KeyCode::LeftAlt;
    default: break;
    }
    // Relies on F1 to F12 being consecutive on both sides: SDLK_F5 is SDLK_F1 + 4 and becomes
    // KeyCode::F1 + 4.
    if (k >= SDLK_F1 && k <= SDLK_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (k - SDLK_F1));
    return KeyCode::None;
}

// SDL numbers the middle button before the right one; here right is 1 and middle is 2, so the
// values can't be had by subtracting one.
int MouseButtonIndex(Uint8 button)
{
    switch (button)
    {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return -1;
    }
}

// Gives the game's axis index for a stick axis. Triggers give -1, which Poll drops. Poll also
// flips the vertical axes by these numbers, so changing 1 or 4 here means changing them there.
int StickAxis(Uint8 axis)
{
    switch (axis)
    {
    case SDL_CONTROLLER_AXIS_LEFTX: return 0;
    case SDL_CONTROLLER_AXIS_LEFTY: return 1;
    case SDL_CONTROLLER_AXIS_RIGHTX: return 3;
    case SDL_CONTROLLER_AXIS_RIGHTY: return 4;
    default: return -1;
    }
}
} // namespace

SdlInputSource::SdlInputSource(SDL_Window* window) : _window(window)
{
    // Touches reach the game as fingers; SDL's mouse copies of them would count twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
}

// The map owns the open controllers. Poll erases an entry when it closes one on removal, so none
// is closed twice.
SdlInputSource::~SdlInputSource()
{
    for (auto& [id, controller] : _controllers)
        SDL_GameControllerClose(controller);
}

// Converts window coordinates, with y down from the top, to drawable pixels with y up from the
// bottom. With an 800x600 window and a 1600x1200 drawable, (100, 50) becomes (200, 1100). A window
// size of zero falls back to a scale of 1 and avoids a division by zero.
Vector2 SdlInputSource::ToPixels(int x, int y) const
{
    const float sx = _windowWidth > 0 ? static_cast<float>(_drawableWidth) / static_cast<float>(_windowWidth) : 1.0f;
    const float sy = _windowHeight > 0 ? static_cast<float>(_drawableHeight) / static_cast<float>(_windowHeight) : 1.0f;
    return Vector2{static_cast<float>(x) * sx, static_cast<float>(_drawableHeight) - static_cast<float>(y) * sy};
}

void SdlInputSource::ReportScreen(InputSystem& input)
{
    // On high-density displays the drawable has more pixels than the window has units, so both
    // sizes are needed to scale mouse positions.
    SDL_GL_GetDrawableSize(_window, &_drawableWidth, &_drawableHeight);
    SDL_GetWindowSize(_window, &_windowWidth, &_windowHeight);
    // Starting from the current values keeps the previous dpi when the display query below fails
    // or yields zero.
    ScreenInfo screen = input.Screen();
    screen.width = _drawableWidth;
    screen.height = _drawableHeight;
    float ddpi = 0.0f;
    const int display = SDL_GetWindowDisplayIndex(_window);
    if (display >= 0 && SDL_GetDisplayDPI(display, &ddpi, nullptr, nullptr) == 0 && ddpi > 0.0f)
        screen.dpi = ddpi;
    screen.safeArea = Rect{};
    input.OnScreenChanged(screen);
    _reported = true;
}

void SdlInputSource::Poll(InputSystem& input)
{
    // Until the first report the cached sizes are zero, and finger positions would all collapse to
    // the origin.
    if (!_reported)
        ReportScreen(input);
    SDL_Event e;
    while (SDL_PollEvent(&e))
    {
        if (_hook && _hook(e))
            continue;
        switch (e.type)
        {
        case SDL_QUIT: input.GetEngine().RequestQuit(); break;
        case SDL_WINDOWEVENT:
            switch (e.window.event)
            {
            case SDL_WINDOWEVENT_SIZE_CHANGED:
            case SDL_WINDOWEVENT_RESIZED: ReportScreen(input); break;
            case SDL_WINDOWEVENT_FOCUS_GAINED: input.GetEngine().NotifyFocus(true); break;
            case SDL_WINDOWEVENT_FOCUS_LOST: input.GetEngine().NotifyFocus(false); break;
            case SDL_WINDOWEVENT_MINIMIZED: input.GetEngine().NotifyPause(true); break;
            case SDL_WINDOWEVENT_RESTORED: input.GetEngine().NotifyPause(false); break;
            default: break;
            }
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // SDL marks auto-repeated key downs with a nonzero repeat; dropping them makes a held
            // key count as one press.
            if (e.key.repeat == 0)
                input.OnKey(FromSdl(e.key.keysym.sym), e.type == SDL_KEYDOWN);
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID)
                input.OnMouseMoved(ToPixels(e.motion.x, e.motion.y));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.which != SDL_TOUCH_MOUSEID)
            {
                // The position goes first, so a click is handled at the place where it happened
                // even if no motion event came before it.
                input.OnMouseMoved(ToPixels(e.button.x, e.button.y));
                input.OnMouseButton(MouseButtonIndex(e.button.button), e.type == SDL_MOUSEBUTTONDOWN);
            }
            break;
        case SDL_MOUSEWHEEL:
            input.OnMouseWheel(Vector2{static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y)});
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
        {
            // SDL gives finger positions as fractions of the window with y down. On a 1000x500
            // drawable, (0.25, 0.2) becomes (250, 400).
            const Vector2 p{e.tfinger.x * static_cast<float>(_drawableWidth),
                            (1.0f - e.tfinger.y) * static_cast<float>(_drawableHeight)};
            if (e.type == SDL_FINGERDOWN)
            {
                // Fingers get the lowest free small id, as the game counts them.
                for (std::size_t slot = 0; slot < _slotUsed.size(); ++slot)
                    if (!_slotUsed[slot])
                    {
                        _slotUsed[slot] = true;
                        _fingerSlots[slot] = e.tfinger.fingerId;
                        input.OnTouch(static_cast<int>(slot), TouchPhase::Began, p);
                        break;
                    }
                // Leaves the switch. Without it a new finger would go on to the loop below and be
                // reported as ended at once.
                break;
            }
            for (std::size_t slot = 0; slot < _slotUsed.size(); ++slot)
            {
                // The used flag must be tested as well as the id, because a freed slot still holds
                // its old finger id.
                if (!_slotUsed[slot] || _fingerSlots[slot] != e.tfinger.fingerId)
                    continue;
                if (e.type == SDL_FINGERMOTION)
                    input.OnTouch(static_cast<int>(slot), TouchPhase::Moved, p);
                else
                {
                    input.OnTouch(static_cast<int>(slot), TouchPhase::Ended, p);
                    _slotUsed[slot] = false;
                }
                break;
            }
            break;
        }
        case SDL_CONTROLLERDEVICEADDED:
            // For an added device, which is a device index; for a removed one it is the instance
            // id. Storing under the instance id lets the removal find its controller.
            if (SDL_GameController* c = SDL_GameControllerOpen(e.cdevice.which))
                _controllers[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c))] = c;
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
        {
            auto it = _controllers.find(e.cdevice.which);
            if (it != _controllers.end())
            {
                SDL_GameControllerClose(it->second);
                _controllers.erase(it);
                // A removed controller sends no more motion, so its axes are returned to rest
                // here.
                for (int axis = 0; axis < InputSystem::GamepadAxisCount; ++axis)
                    input.OnGamepadAxis(axis, 0.0f);
            }
            break;
        }
        case SDL_CONTROLLERAXISMOTION:
        {
            const int axis = StickAxis(e.caxis.axis);
            if (axis < 0)
                break;
            // Scales SDL's 16-bit value so that 32767 becomes 1. A left stick pushed fully up
            // reads about -1 and is flipped to 1 below.
            float v = static_cast<float>(e.caxis.value) / 32767.0f;
            // SDL's sticks point down for positive Y; the game's axes point up.
            if (axis == 1 || axis == 4)
                v = -v;
            input.OnGamepadAxis(axis, v);
            break;
        }
        default: break;
        }
    }
}

} // namespace engine
