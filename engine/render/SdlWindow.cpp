#include "engine/render/SdlWindow.h"

#include "engine/core/Log.h"

#include <stdexcept>
#include <string_view>

namespace engine
{

namespace
{
bool IsStandInDriver(const char* driver)
{
    if (!driver)
        return true;
    const std::string_view d(driver);
    return d == "offscreen" || d == "dummy" || d == "evdev";
}

[[noreturn]] void Fail(const std::string& what)
{
    std::string message = what + ": " + SDL_GetError();
    Log::Error(message);
    throw std::runtime_error(message);
}
} // namespace

bool SdlWindow::DisplayAvailable()
{
    const bool wasUp = SDL_WasInit(SDL_INIT_VIDEO) != 0;
    if (!wasUp && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return false;
    const bool real = !IsStandInDriver(SDL_GetCurrentVideoDriver());
    if (!wasUp)
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return real;
}

SdlWindow::SdlWindow(const WindowSettings& settings)
{
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS) != 0)
        Fail("Could not start SDL's video");
    if (IsStandInDriver(SDL_GetCurrentVideoDriver()))
    {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS);
        SDL_SetError("no display");
        Fail("Could not open a window");
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.resizable)
        flags |= SDL_WINDOW_RESIZABLE;
    _window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.width,
                               settings.height, flags);
    if (!_window)
    {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS);
        Fail("Could not open a window");
    }
    _context = SDL_GL_CreateContext(_window);
    if (!_context)
    {
        SDL_DestroyWindow(_window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS);
        Fail("Could not create an OpenGL 3.3 core context");
    }
    SDL_GL_MakeCurrent(_window, _context);
    SDL_GL_SetSwapInterval(settings.vsync ? 1 : 0);
}

SdlWindow::~SdlWindow()
{
    if (_context)
        SDL_GL_DeleteContext(_context);
    if (_window)
        SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS);
}

Vector2Int SdlWindow::DrawableSize() const
{
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(_window, &w, &h);
    return Vector2Int{w, h};
}

void SdlWindow::Swap()
{
    SDL_GL_SwapWindow(_window);
}

} // namespace engine
