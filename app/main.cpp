#include "app/Backends.h"
#include "app/RenderSandboxScene.h"
#include "app/SandboxScene.h"
#include "app/WindowRunner.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <string>

namespace
{
struct Options
{
    bool headless = false;
    long frames = -1;
    double seconds = -1.0;
    std::string dataDir;
    std::string scene;
    std::string screenshot;
    std::string logLevel = "message";
};

engine::LogLevel ParseLevel(const std::string& text)
{
    if (text == "warning")
        return engine::LogLevel::Warning;
    if (text == "error")
        return engine::LogLevel::Error;
    return engine::LogLevel::Message;
}
} // namespace

int main(int argc, char** argv)
{
    Options options;
    CLI::App cli{"Quorvane: a casual 3D settlement-and-raids game"};
    cli.add_flag("--headless", options.headless, "Run without a window, at a fixed frame time, as fast as it can");
    cli.add_option("--frames", options.frames, "Stop after this many frames")->check(CLI::NonNegativeNumber);
    cli.add_option("--seconds", options.seconds, "Stop after this many seconds of game time")
        ->check(CLI::NonNegativeNumber);
    cli.add_option("--data-dir", options.dataDir, "Folder of the preferences store and the game's files");
    cli.add_option("--scene", options.scene, "Start this scene instead of the first one");
    cli.add_option("--screenshot", options.screenshot, "Write a PNG of the last frame to this file");
    cli.add_option("--log-level", options.logLevel, "Lowest level shown: message, warning or error")
        ->check(CLI::IsMember({"message", "warning", "error"}));
    CLI11_PARSE(cli, argc, argv);

    // --- presentation: the window (or none) is chosen before the engine, which is told whether it is headless.
    auto window = Quorvane::App::OpenWindow(options.headless);
    // --- end presentation

    engine::EngineSettings settings;
    settings.headless = !window;
    settings.persistentDataPath = options.dataDir;
    engine::Engine engine(settings);
    engine::ConsoleLogSink console;
    console.SetMinimumLevel(ParseLevel(options.logLevel));
    engine.AddLogSink(console);

    // --- presentation: input, renderer, UI and console modules; the render sandbox scene.
    Quorvane::App::Presentation presentation(engine, std::move(window), QUORVANE_CONTENT_DIR);
    Quorvane::App::RegisterRenderSandbox(engine);
    // --- end presentation

    Quorvane::App::RegisterSandbox(engine);
    const std::string first =
        options.scene.empty() ? std::string(Quorvane::App::RenderSandboxSceneName) : options.scene;
    try
    {
        engine.Scenes().LoadScene(first);
    }
    catch (const std::exception& e)
    {
        std::fprintf(stderr, "quorvane: %s\n", e.what());
        return 1;
    }

    // --- presentation: the run loop (real time with a window, fixed steps headless) and the screenshot.
    const long frame = Quorvane::App::RunFrames(engine, {options.frames, options.seconds}, presentation.HasWindow());
    if (!options.screenshot.empty())
        presentation.SaveScreenshot(options.screenshot);
    // --- end presentation
    engine.NotifyQuit();
    engine::Log::MessageF("Ran {} frames of scene '{}'", frame, engine.Scenes().ActiveSceneName());
    engine.RemoveLogSink(console);
    return 0;
}
