/*
 * Opens the game's window as a render backend, or gives null for a headless run, and then builds
 * the modules that show the game and take its input. The result of OpenWindow moves into the
 * Presentation constructor, which takes what it needs from the window before handing it to the
 * RenderSystem. Presentation keeps a plain pointer to that module, so SaveScreenshot may be called
 * only while the module lives.
 */
#include "app/Backends.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/debug/DebugConsole.h"
#include "engine/input/InputSystem.h"
#include "engine/input/SdlInputSource.h"
#include "engine/render/GlRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlWindow.h"
#include "engine/serialize/ProjectSettings.h"
#include "engine/ui/UiSystem.h"

namespace Quorvane::App
{

std::unique_ptr<engine::IRenderBackend> OpenWindow(bool headlessRequested, int width, int height)
{
    if (headlessRequested)
        return nullptr;
    engine::WindowSettings settings;
    settings.width = width;
    settings.height = height;
    try
    {
        return std::make_unique<engine::GlRenderBackend>(settings);
    }
    catch (const engine::NoDisplayError& e)
    {
        engine::Log::Message(std::string("No window: ") + e.what() + ": running headless");
        return nullptr;
    }
}

Presentation::Presentation(engine::Engine& engine, std::unique_ptr<engine::IRenderBackend> window,
                           const std::string& contentDir, int screenWidth, int screenHeight)
{
    engine::ScreenInfo screen;
    screen.width = screenWidth;
    screen.height = screenHeight;
    // Both this pointer and _hasWindow are read before `window` is moved into the RenderSystem,
    // which leaves it null. A null `gl` means no SDL input source and no debug console.
    auto* gl = dynamic_cast<engine::GlRenderBackend*>(window.get());
    _hasWindow = window && window->Draws();
    std::unique_ptr<engine::IInputSource> source;
    engine::SdlInputSource* sdlInput = nullptr;
    if (gl)
    {
        auto sdl = std::make_unique<engine::SdlInputSource>(gl->Window().Handle());
        // Kept as a plain pointer because the input module takes the source over, while the debug
        // console still needs a reference to it.
        sdlInput = sdl.get();
        source = std::move(sdl);
    }
    engine.AddModule<engine::InputSystem>(engine.Project().InputAxes().empty()
                                              ? engine::InputSettings::Defaults()
                                              : engine::InputSettings::FromProject(engine.Project()),
                                          std::move(source), screen);
    _render = &engine.AddModule<engine::RenderSystem>(std::move(window));
    engine::UiSettings ui;
    ui.defaultFontPath = contentDir + "/fonts/DejaVuSans.ttf";
    engine.AddModule<engine::UiSystem>(ui);
    if (gl && sdlInput)
        engine.AddModule<engine::DebugConsole>(gl->Window(), *sdlInput, *_render);
}

bool Presentation::SaveScreenshot(const std::string& path) const
{
    return _render && _render->SaveScreenshot(path);
}

} // namespace Quorvane::App
