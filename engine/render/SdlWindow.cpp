#include "engine/render/SdlWindow.h"

#include "engine/core/Log.h"

#include <string_view>

namespace engine
{

namespace
{
constexpr Uint32 OtherSubsystems = SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS;

bool IsStandInDriver(const char* driver)
{
    if (!driver)
        return true;
    const std::string_view d(driver);
    return d == "offscreen" || d == "dummy" || d == "evdev";
}

// `reason` is SDL's text, read before any clean-up call can overwrite it.
[[noreturn]] void Fail(const std::string& what, const std::string& reason)
{
    std::string message = what + ": " + reason;
    Log::Error(message);
    throw std::runtime_error(message);
}

// Starts SDL's video on one driver and returns its name, or throws NoDisplayError with SDL's reasons. Video is
// started once and never probed first: an X server resets when its last client leaves, so a probe that
// connects, leaves and connects again can meet the server mid-reset, and SDL then quietly falls through to its
// offscreen stand-in. Trying the real drivers one by one keeps SDL's own text for each that fails.
std::string StartVideo()
{
    std::string reasons;
    if (const char* chosen = SDL_GetHint(SDL_HINT_VIDEODRIVER); chosen && *chosen)
    {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            throw NoDisplayError("no display: SDL_VIDEODRIVER=" + std::string(chosen) + ": " + SDL_GetError());
        const char* driver = SDL_GetCurrentVideoDriver();
        if (!IsStandInDriver(driver))
            return driver;
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw NoDisplayError("no display: SDL_VIDEODRIVER names the stand-in driver '" + std::string(chosen) + "'");
    }
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i)
    {
        const char* driver = SDL_GetVideoDriver(i);
        if (IsStandInDriver(driver))
            continue;
        SDL_SetHint(SDL_HINT_VIDEODRIVER, driver);
        const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        const std::string error = SDL_GetError();
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        if (started)
            return driver;
        reasons += (reasons.empty() ? "" : "; ") + std::string(driver) + ": " + error;
    }
    throw NoDisplayError("no display (" + (reasons.empty() ? std::string("SDL has no real video driver") : reasons) +
                         ")");
}
// The size asked for, or the whole usable display where that size does not fit on it (a phone-shaped or small
// screen), so that no part of the picture lies off the screen.
Vector2Int FitToDisplay(int width, int height)
{
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0)
        return Vector2Int{width, height};
    if (width <= usable.w && height <= usable.h)
        return Vector2Int{width, height};
    return Vector2Int{usable.w, usable.h};
}
} // namespace

SdlWindow::SdlWindow(const WindowSettings& settings)
{
    if (SDL_InitSubSystem(OtherSubsystems) != 0)
        Fail("Could not start SDL's events", SDL_GetError());
    try
    {
        _driver = StartVideo();
    }
    catch (const NoDisplayError&)
    {
        SDL_QuitSubSystem(OtherSubsystems);
        throw;
    }
    constexpr Uint32 all = SDL_INIT_VIDEO | OtherSubsystems;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.resizable)
        flags |= SDL_WINDOW_RESIZABLE;
    const Vector2Int size = FitToDisplay(settings.width, settings.height);
    _window =
        SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
    if (!_window)
    {
        const std::string reason = SDL_GetError();
        SDL_QuitSubSystem(all);
        Fail("Could not open a window on " + _driver, reason);
    }
    _context = SDL_GL_CreateContext(_window);
    if (!_context)
    {
        const std::string reason = SDL_GetError();
        SDL_DestroyWindow(_window);
        _window = nullptr;
        SDL_QuitSubSystem(all);
        Fail("Could not create an OpenGL 3.3 core context", reason);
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
    SDL_QuitSubSystem(SDL_INIT_VIDEO | OtherSubsystems);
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
