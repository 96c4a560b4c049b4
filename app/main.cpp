#include "app/Backends.h"
#include "app/DataFolder.h"
#include "app/EngineModules.h"
#include "app/RenderSandboxScene.h"
#include "app/WindowRunner.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/prefs/SqlitePrefsBackend.h"
#include "engine/registration/EngineTypes.h"
#include "engine/serialize/AssetDatabase.h"
#include "engine/serialize/ProjectSettings.h"
#include "game/boot/GameTypes.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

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

constexpr const char* kPrefsFile = "prefs.sqlite";
} // namespace

int main(int argc, char** argv)
{
    Options options;
    CLI::App cli{"Quorvane: a casual 3D settlement-and-raids game"};
    cli.add_flag("--headless", options.headless, "Run without a window, at a fixed frame time, as fast as it can");
    cli.add_option("--frames", options.frames, "Stop after this many frames")->check(CLI::NonNegativeNumber);
    cli.add_option("--seconds", options.seconds, "Stop after this many seconds of game time")
        ->check(CLI::NonNegativeNumber);
    cli.add_option("--data-dir", options.dataDir,
                   "Folder of the preferences store and the game's files (default: $XDG_DATA_HOME/quorvane, "
                   "else ~/.local/share/quorvane)");
    cli.add_option("--scene", options.scene, "Start this scene instead of the first one");
    cli.add_option("--screenshot", options.screenshot, "Write a PNG of the last frame to this file");
    cli.add_option("--log-level", options.logLevel, "Lowest level shown: message, warning or error")
        ->check(CLI::IsMember({"message", "warning", "error"}));
    CLI11_PARSE(cli, argc, argv);

    if (options.dataDir.empty())
        options.dataDir = Quorvane::App::DefaultDataFolder();
    if (options.dataDir.empty())
    {
        std::fprintf(stderr, "quorvane: no data folder: set --data-dir, XDG_DATA_HOME or HOME\n");
        return 1;
    }
    std::error_code error;
    std::filesystem::create_directories(options.dataDir, error);
    if (error)
    {
        std::fprintf(stderr, "quorvane: can't create the data folder '%s': %s\n", options.dataDir.c_str(),
                     error.message().c_str());
        return 1;
    }

    // --- presentation: the window (or none) is chosen before the engine, which is told whether it is headless.
    auto window = Quorvane::App::OpenWindow(options.headless);
    // --- end presentation

    engine::EngineSettings settings;
    settings.headless = !window;
    settings.persistentDataPath = options.dataDir;
    engine::ConsoleLogSink console; // outlives the engine, which logs while it shuts down
    console.SetMinimumLevel(ParseLevel(options.logLevel));
    engine::Engine engine(settings);
    engine.AddLogSink(console);

    const std::string prefsPath = (std::filesystem::path(options.dataDir) / kPrefsFile).string();
    engine.AddModule<engine::PrefsStore>(std::make_shared<engine::SqlitePrefsBackend>(prefsPath));
    engine::RegisterEngineTypes(engine.Components());
    Quorvane::Boot::RegisterGameTypes(engine.Components());

    try
    {
        engine::AssetDatabase::Mount(engine, QUORVANE_CONTENT_DIR);
    }
    catch (const std::exception& e)
    {
        std::fprintf(stderr, "quorvane: %s\n", e.what());
        return 1;
    }

    // Modules are set up from the mounted project's settings (layers, axes, nav agent).
    Quorvane::App::Presentation presentation(engine, std::move(window), QUORVANE_CONTENT_DIR);
    Quorvane::App::RegisterRenderSandbox(engine);
    Quorvane::App::AddEngineModules(engine, settings.headless);

    try
    {
        const std::string first = options.scene.empty() ? engine.Project().FirstScene() : options.scene;
        if (first.empty())
        {
            std::fprintf(stderr, "quorvane: project.json names no scene to start\n");
            return 1;
        }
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
    return 0;
}
