#pragma once

#include "engine/input/IInputSource.h"
#include "engine/math/Vector.h"

#include <SDL.h>
#include <array>
#include <functional>
#include <map>

namespace engine
{

// Reads the SDL event queue: keys, mouse, fingers, game controllers, window size, focus and the close button.
// The window must exist (the GL backend creates it) before the first Poll.
class SdlInputSource final : public IInputSource
{
public:
    // Sees every event first; true means it took the event (the debug console over the game), so keys and
    // pointer events go no further.
    using RawEventHook = std::function<bool(const SDL_Event&)>;

    explicit SdlInputSource(SDL_Window* window);
    ~SdlInputSource() override;

    void Poll(InputSystem& input) override;
    void SetRawEventHook(RawEventHook hook) { _hook = std::move(hook); }

private:
    void ReportScreen(InputSystem& input);
    Vector2 ToPixels(int x, int y) const;

    SDL_Window* _window;
    RawEventHook _hook;
    std::map<SDL_JoystickID, SDL_GameController*> _controllers;
    // Finger slot i holds the SDL finger reported to the game as finger i.
    std::array<SDL_FingerID, 10> _fingerSlots{};
    std::array<bool, 10> _slotUsed{};
    int _drawableWidth = 0;
    int _drawableHeight = 0;
    int _windowWidth = 0;
    int _windowHeight = 0;
    bool _reported = false;
};

} // namespace engine
