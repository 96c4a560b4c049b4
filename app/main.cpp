#include "app/SandboxScene.h"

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

    engine::EngineSettings settings;
    settings.headless = true; // the window backend is not part of this build yet
    settings.persistentDataPath = options.dataDir;
    engine::Engine engine(settings);
    engine::ConsoleLogSink console;
    console.SetMinimumLevel(ParseLevel(options.logLevel));
    engine.AddLogSink(console);

    Quorvane::App::RegisterSandbox(engine);
    const std::string first = options.scene.empty() ? std::string(Quorvane::App::SandboxSceneName) : options.scene;
    try
    {
        engine.Scenes().LoadScene(first);
    }
    catch (const std::exception& e)
    {
        std::fprintf(stderr, "quorvane: %s\n", e.what());
        return 1;
    }

    const float frameTime = 1.0f / 60.0f;
    long frame = 0;
    double elapsed = 0.0;
    for (;;)
    {
        if (options.frames >= 0 && frame >= options.frames)
            break;
        if (options.seconds >= 0.0 && elapsed >= options.seconds)
            break;
        if (options.frames < 0 && options.seconds < 0.0 && frame >= 600)
            break; // headless with no limit: ten seconds of game time
        engine.Frame(frameTime);
        elapsed += frameTime;
        ++frame;
        if (engine.QuitRequested())
            break;
    }
    engine.NotifyQuit();
    engine::Log::MessageF("Ran {} frames of scene '{}'", frame, engine.Scenes().ActiveSceneName());
    engine.RemoveLogSink(console);
    return 0;
}
