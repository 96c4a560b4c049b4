#pragma once

#include "engine/math/Vector.h"

#include <SDL.h>
#include <stdexcept>
#include <string>

namespace engine
{

struct WindowSettings
{
    std::string title = "Quorvane";
    int width = 1280;
    int height = 720;
    bool vsync = true;
    bool resizable = true;
};

// Thrown by SdlWindow where none of SDL's real video drivers starts (only its offscreen or dummy stand-ins
// would): there is no display to open a window on. The text holds SDL's own reason for each driver tried.
class NoDisplayError : public std::runtime_error
{
public:
    explicit NoDisplayError(const std::string& message) : std::runtime_error(message) {}
};

// The game's window with its OpenGL 3.3 core context, of the size asked for, or of the whole usable display
// where that size would not fit on it. Creating it throws NoDisplayError where there is no
// display, and std::runtime_error with SDL's text (after an error log) where a display is there but the window
// or the context can't be made. SDL's video is started once, on the driver SDL_VIDEODRIVER names or else on the
// first of SDL's real drivers that starts.
class SdlWindow
{
public:
    explicit SdlWindow(const WindowSettings& settings);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    SDL_Window* Handle() const { return _window; }
    SDL_GLContext GlContext() const { return _context; }
    // The video driver the window runs on ("x11", "wayland", ...).
    const std::string& VideoDriver() const { return _driver; }
    Vector2Int DrawableSize() const;
    void Swap();

private:
    SDL_Window* _window = nullptr;
    SDL_GLContext _context = nullptr;
    std::string _driver;
};

} // namespace engine
