#pragma once

#include "engine/math/Vector.h"

#include <SDL.h>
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

// The game's window with its OpenGL 3.3 core context. Creating it throws (after a log) where there is no
// display or no such context.
class SdlWindow
{
public:
    explicit SdlWindow(const WindowSettings& settings);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // True when SDL can reach a real display (not its offscreen or dummy stand-ins). Leaves SDL as it was.
    static bool DisplayAvailable();

    SDL_Window* Handle() const { return _window; }
    SDL_GLContext GlContext() const { return _context; }
    Vector2Int DrawableSize() const;
    void Swap();

private:
    SDL_Window* _window = nullptr;
    SDL_GLContext _context = nullptr;
};

} // namespace engine
