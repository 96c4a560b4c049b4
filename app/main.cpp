// The game's start, in order: flags, folders, the window and the engine with its backends, the registered
// types, the project, the first scene, the run, the quit.
#include "app/Backends.h"
#include "app/CommandLine.h"
#include "app/ContentFolder.h"
#include "app/DataFolder.h"
#include "app/DeviceData.h"
#include "app/EngineModules.h"
#include "app/QuitSignals.h"
#include "app/StartLists.h"
#include "app/WindowRunner.h"
#include "app/sandbox/RenderSandboxScene.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StartupHooks.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/prefs/SqlitePrefsBackend.h"
#include "engine/registration/EngineTypes.h"
#include "engine/serialize/AssetDatabase.h"
#include "engine/serialize/ProjectSettings.h"
#include "game/boot/GameTypes.h"
#include "game/boot/StartupHookList.h"
#include "game/tools/Autoplay/AutoplayDirector.h"
#include "game/tools/Autoplay/AutoplayRegistry.h"

#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <system_error>

namespace
{
constexpr const char* kPrefsFile = "prefs.sqlite";

engine::LogLevel ParseLevel(const std::string& text)
{
    if (text == "message")
        return engine::LogLevel::Message;
    if (text == "error")
        return engine::LogLevel::Error;
    return engine::LogLevel::Warning;
}

// Makes `console` the log's sink while no engine runs, for as long as it lives.
struct ConsoleFallback
{
    explicit ConsoleFallback(engine::ILogSink& console) { engine::Log::SetFallbackSink(&console); }
    ~ConsoleFallback() { engine::Log::SetFallbackSink(nullptr); }
    ConsoleFallback(const ConsoleFallback&) = delete;
    ConsoleFallback& operator=(const ConsoleFallback&) = delete;
};

// The run's last line: shown at the default level too, which hides the other messages.
void LogLastLine(engine::ConsoleLogSink& console, engine::LogLevel chosen, const std::string& line)
{
    if (chosen == engine::LogLevel::Warning)
        console.SetMinimumLevel(engine::LogLevel::Message);
    engine::Log::Message(line);
    console.SetMinimumLevel(chosen);
}

int Stop(const std::string& message)
{
    std::fprintf(stderr, "quorvane: %s\n", message.c_str());
    return 1;
}

// The data folder from --data-dir or the user's default, created when missing; empty after a message.
std::string PrepareDataFolder(std::string folder)
{
    if (folder.empty())
        folder = Quorvane::App::DefaultDataFolder();
    if (folder.empty())
    {
        Stop("no data folder: set --data-dir, XDG_DATA_HOME or HOME");
        return {};
    }
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
    {
        Stop("can't create the data folder '" + folder + "': " + error.message());
        return {};
    }
    return folder;
}
} // namespace

int main(int argc, char** argv)
{
    // The process's start as the native plugin reports it: the first thing the game does.
    const std::int64_t processStartSeconds =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();

    // --- flags and folders
    Quorvane::App::InstallQuitSignals();
    const Quorvane::Tools::Autoplay::AutoplayRegistry autoplays =
        Quorvane::Tools::Autoplay::AutoplayRegistry::WithGameAutoplays();
    Quorvane::App::CommandLine options;
    const auto lists = [&autoplays](const Quorvane::App::CommandLine& given)
    {
        const Quorvane::App::ContentSearch found =
            Quorvane::App::FindContentFolder(given.contentDir, QUORVANE_CONTENT_DIR);
        return Quorvane::App::StartLists(found.folder, found.tried, autoplays);
    };
    if (auto status = Quorvane::App::ParseCommandLine(argc, argv, options, std::cout, std::cerr, lists))
        return *status;
    if (!options.autoplay.empty() && !autoplays.Contains(options.autoplay))
    {
        std::cerr << "quorvane: --autoplay: unknown autoplay '" << options.autoplay
                  << "' (known: " << autoplays.NamesList() << ")\n"
                  << Quorvane::App::UsageLine << "\n";
        return 2;
    }
    const std::string dataDir = PrepareDataFolder(options.dataDir);
    if (dataDir.empty())
        return 1;
    const Quorvane::App::ContentSearch content =
        Quorvane::App::FindContentFolder(options.contentDir, QUORVANE_CONTENT_DIR);
    if (content.folder.empty())
        return Stop("no content folder with a project.json (looked in " + content.tried + "); use --content DIR");

    // --- the terminal's log, at the level asked for also before the engine is made (the window's lines) and
    // after it is gone
    engine::ConsoleLogSink console; // outlives the engine, which logs while it shuts down
    const engine::LogLevel level = ParseLevel(options.logLevel);
    console.SetMinimumLevel(level);
    const ConsoleFallback fallback(console);

    // --- the window (or none), chosen before the engine, which is told whether it is headless
    std::unique_ptr<engine::IRenderBackend> window;
    try
    {
        window = Quorvane::App::OpenWindow(options.headless, options.windowWidth, options.windowHeight);
    }
    catch (const std::exception& e)
    {
        return Stop(std::string("no window although there is a display: ") + e.what());
    }

    // --- the engine, its store and its log
    engine::EngineSettings settings;
    settings.headless = !window;
    settings.persistentDataPath = dataDir;
    engine::Engine engine(settings);
    engine.AddLogSink(console);
    const std::string prefsPath = (std::filesystem::path(dataDir) / kPrefsFile).string();
    engine.AddModule<engine::PrefsStore>(std::make_shared<engine::SqlitePrefsBackend>(prefsPath));
    engine::SystemInfo::SetDevice(Quorvane::App::ReadDeviceData());
    Quorvane::App::AddNativePlatform(engine, processStartSeconds);

    try
    {
        // --- the types content may name, the project, and the modules set up from its settings
        engine::RegisterEngineTypes(engine.Components());
        Quorvane::Boot::RegisterGameTypes(engine.Components());
        Quorvane::Boot::RegisterStartupHooks(engine::StartupHooks::Of(engine));
        engine::AssetDatabase::Mount(engine, content.folder);
        Quorvane::App::Presentation presentation(engine, std::move(window), content.folder, options.windowWidth,
                                                 options.windowHeight);
        Quorvane::App::RegisterRenderSandbox(engine);
        Quorvane::App::AddEngineModules(engine, settings.headless);

        // --- the first scene
        const std::string first = options.scene.empty() ? engine.Project().FirstScene() : options.scene;
        if (first.empty())
            return Stop("project.json names no scene to start");
        if (!options.scene.empty() && !engine.Scenes().HasScene(first))
        {
            std::cerr << "quorvane: --scene: no scene '" << first
                      << "' (scenes: " << Quorvane::App::JoinNames(engine.Scenes().SceneNames()) << ")\n"
                      << Quorvane::App::UsageLine << "\n";
            return 2;
        }
        engine::StartupHooks::LoadFirstScene(engine, first);
        engine::Ref<Quorvane::Tools::Autoplay::AutoplayDirector> autoplay;
        if (!options.autoplay.empty())
            autoplay = autoplays.Start(engine, options.autoplay);

        // --- the run (real time with a window, fixed steps headless), the screenshot, the quit
        const long frame = Quorvane::App::RunFrames(
            engine, {options.frames, options.seconds, !options.autoplay.empty()}, presentation.HasWindow());
        if (const int signal = Quorvane::App::QuitSignalReceived())
            engine::Log::MessageF("Quitting on {}", Quorvane::App::QuitSignalName(signal));
        const bool shot = options.screenshot.empty() || presentation.SaveScreenshot(options.screenshot);
        engine.NotifyQuit();
        LogLastLine(console, level,
                    fmt::format("Ran {} frames of scene '{}'", frame, engine.Scenes().ActiveSceneName()));
        if (!shot)
            return Stop("the screenshot '" + options.screenshot + "' was not written");
        if (!options.autoplay.empty())
        {
            // The time-out's error is in the log already.
            if (!autoplay || !autoplay->IsFinished())
                return Stop("the autoplay '" + options.autoplay + "' did not finish" +
                            (autoplay ? " (in step '" + std::string(autoplay->CurrentStepName()) + "')" : ""));
            if (autoplay->ExitStatus() != Quorvane::Tools::Autoplay::AutoplayDirector::Succeeded)
                return Stop("the autoplay '" + options.autoplay + "' failed in step '" +
                            std::string(autoplay->CurrentStepName()) + "'");
        }
    }
    catch (const std::exception& e)
    {
        // A configuration error (content the game can't run without), or a load error: the message, status 1.
        return Stop(e.what());
    }
    return 0;
}
