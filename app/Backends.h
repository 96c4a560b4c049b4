#pragma once

#include "engine/render/IRenderBackend.h"

#include <memory>
#include <string>

namespace engine
{
class Engine;
class RenderSystem;
} // namespace engine

namespace Quorvane::App
{

// The window, when there is to be one: null when headless was asked for, or (after a message saying why) when
// there is no display. Throws std::runtime_error with SDL's reason where a display is there but the window or
// its OpenGL 3.3 context can't be made: the game stops then rather than run unseen. Made before the engine,
// which is told whether it is headless.
// The window is `width` x `height` pixels, or the whole usable display where that does not fit.
std::unique_ptr<engine::IRenderBackend> OpenWindow(bool headlessRequested, int width, int height);

// Puts the presentation modules on the engine: input (the window's events, or none headless), the renderer
// (the window's OpenGL backend or the null one), the UI with the game's font from the content folder, and,
// with a window, the debug console. The screen is `screenWidth` x `screenHeight` pixels until the window reports
// its own size: headless, the UI lays out for that screen.
class Presentation
{
public:
    Presentation(engine::Engine& engine, std::unique_ptr<engine::IRenderBackend> window, const std::string& contentDir,
                 int screenWidth = 1280, int screenHeight = 720);

    bool HasWindow() const { return _hasWindow; }
    // Writes the last frame as a PNG; false (after a warning) headless or when it can't be written.
    bool SaveScreenshot(const std::string& path) const;

private:
    engine::RenderSystem* _render = nullptr;
    bool _hasWindow = false;
};

} // namespace Quorvane::App
