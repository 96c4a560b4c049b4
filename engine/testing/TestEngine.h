#pragma once

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/RuntimePlatform.h"
#include "engine/prefs/PrefsBackend.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{
class Scene;
}

namespace engine::testing
{
class RecordingNativePlugin;
class ScriptedAttributionSdk;
class RecordingAdConsentSdk;
} // namespace engine::testing

namespace engine::testing
{

// A headless engine for tests: fixed frame time, a fixed clock advanced by hand, an in-memory preferences
// store, captured logs, and scenes loaded by name from content or from a JSON text. Its data folder is a fresh
// temporary one, removed with it, unless the settings name one (a restart test gives both engines the same);
// its native platform records what the game asks of it; it runs no start-up hooks unless a test asks.
class TestEngine
{
public:
    static constexpr float DefaultFrameTime = 1.0f / 60.0f;
    // 2025-01-01T00:00:00Z
    static constexpr std::int64_t DefaultClockTicks = 638'712'864'000'000'000;

    // The preferences store is in memory; pass the backend of an earlier engine to "restart" over it.
    explicit TestEngine(EngineSettings settings = {}, std::shared_ptr<IPrefsBackend> prefs = nullptr);
    ~TestEngine();

    Engine& GetEngine() { return _engine; }
    Engine* operator->() { return &_engine; }

    void Step(int frames = 1);
    void StepSeconds(double seconds);
    // Moves the engine's fixed wall clock on (idle income, timers in real time).
    void AdvanceClockSeconds(double seconds);
    void SetFrameTime(float seconds) { _frameTime = seconds; }
    // Steps frames until no web request is in flight, waiting in real time for the worker between frames;
    // false when some were still in flight after `realSeconds`. [Units: s]
    bool WaitForWebRequests(double realSeconds = 5.0);
    float FrameTime() const { return _frameTime; }

    // The device the game believes it runs on: the platform (LinuxPlayer until set) and whether a mouse is
    // present (true until set). The mouse lives on the input module: setting it without one added is a
    // configuration error.
    void SetPlatform(RuntimePlatform platform);
    void SetMousePresent(bool present);

    CapturingLogSink& Logs() { return _logs; }
    const std::shared_ptr<IPrefsBackend>& PrefsBackend() const { return _prefs; }
    bool HasLog(LogLevel level, std::string_view message) const { return _logs.Contains(level, message); }
    bool HasLogContaining(LogLevel level, std::string_view part) const { return _logs.ContainsSubstring(level, part); }
    int CountLogs(LogLevel level) const { return _logs.Count(level); }
    // The messages of one level, in order.
    std::vector<std::string> Messages(LogLevel level) const;
    // Every captured entry, one a line, for failure messages.
    std::string DumpLogs() const;

    // Loads a registered scene at once (the scenes of project.json once content is mounted).
    void LoadScene(std::string_view name);

    // Points the engine at a content folder: project settings, assets, prefabs, and the scenes of
    // project.json registered by name. Tests pass QUORVANE_CONTENT_DIR for the game's own content.
    void MountContent(const std::string& contentRoot);
    // Loads a scene written as a scene file's JSON text, at once, under `name`; `file` names it in errors.
    Scene& LoadSceneFromJson(std::string_view json, std::string_view name = "JsonScene",
                             std::string_view file = "JsonScene.json");

    // --- the data folder, the native platform and the start-up hooks
    const std::string& DataFolder() const { return _engine.Settings().persistentDataPath; }
    RecordingNativePlugin& NativePlugin();
    ScriptedAttributionSdk& Attribution();
    RecordingAdConsentSdk& AdConsent();
    // As a run starts: the hooks registered before the first scene, `name` loaded at once, the hooks after.
    void LoadFirstScene(std::string_view name);

private:
    // A temporary data folder, removed after the engine is gone.
    struct OwnedFolder
    {
        std::string path;
        OwnedFolder() = default;
        OwnedFolder(const OwnedFolder&) = delete;
        OwnedFolder& operator=(const OwnedFolder&) = delete;
        ~OwnedFolder();
    };
    static EngineSettings WithDataFolder(EngineSettings settings, OwnedFolder& owned);

    CapturingLogSink _logs; // declared first: it outlives the engine's teardown logs
    std::shared_ptr<IPrefsBackend> _prefs;
    OwnedFolder _dataFolder; // before the engine: removed after it
    Engine _engine;
    float _frameTime = DefaultFrameTime;
};

} // namespace engine::testing
