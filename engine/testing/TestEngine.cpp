/*
 * Wraps an engine for tests, with captured logs, a data folder, a fixed clock and recording or
 * scripted platform services. The constructor sets all of this up, and the test then loads a scene
 * and moves the game on with Step or StepSeconds. Game frames, the fixed clock and real time are
 * separate here: Step passes the engine a set frame time, AdvanceClockSeconds moves the clock's
 * ticks, and only WaitForWebRequests waits in real time.
 */
#include "engine/testing/TestEngine.h"

#include "engine/core/Clock.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StartupHooks.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/DevicePlatform.h"
#include "engine/platform/NativePlatform.h"
#include "engine/platform/WebRequestSystem.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/serialize/AssetDatabase.h"
#include "engine/serialize/SceneReader.h"
#include "engine/testing/RecordingAdConsentSdk.h"
#include "engine/testing/RecordingNativePlugin.h"
#include "engine/testing/ScriptedAttributionSdk.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace engine::testing
{

// WithDataFolder fills _dataFolder while _engine is being initialized, so _dataFolder must be
// declared before _engine. That order also destroys the engine before its folder is removed.
TestEngine::TestEngine(EngineSettings settings, std::shared_ptr<IPrefsBackend> prefs)
    : _prefs(prefs ? std::move(prefs) : std::make_shared<MemoryPrefsBackend>()),
      _engine(WithDataFolder(std::move(settings), _dataFolder))
{
    _engine.AddLogSink(_logs);
    _engine.AddModule<PrefsStore>(_prefs);
    _engine.AddModule<WebRequestSystem>();
    // The clock and the plugin's application start both come from DefaultClockTicks, the latter
    // converted to whole seconds since the Unix epoch, so they agree.
    Clock::SetFixed(DefaultClockTicks);
    auto& native = _engine.AddModule<NativePlatform>();
    native.SetPlugin(std::make_unique<RecordingNativePlugin>(
        native.Messages(), (DefaultClockTicks - Clock::UnixEpochTicks) / Clock::TicksPerSecond));
    native.SetAttribution(std::make_unique<ScriptedAttributionSdk>());
    native.SetAdConsent(std::make_unique<RecordingAdConsentSdk>());
}

TestEngine::~TestEngine() = default;

// The path is empty when the test named its own folder, which therefore stays on disk. The
// error_code overload keeps a failed removal from throwing out of the destructor.
TestEngine::OwnedFolder::~OwnedFolder()
{
    std::error_code ignored;
    if (!path.empty())
        std::filesystem::remove_all(path, ignored);
}

EngineSettings TestEngine::WithDataFolder(EngineSettings settings, OwnedFolder& owned)
{
    std::error_code error;
    if (!settings.persistentDataPath.empty())
    {
        std::filesystem::create_directories(settings.persistentDataPath, error);
        return settings;
    }
    // mkdtemp replaces the X's in place, so afterwards pattern holds the path of the new folder,
    // unique to this engine.
    std::string pattern = (std::filesystem::temp_directory_path(error) / "quorvane-test-XXXXXX").string();
    if (error || !::mkdtemp(pattern.data()))
        throw std::runtime_error("TestEngine: can't make a temporary data folder");
    owned.path = pattern;
    settings.persistentDataPath = pattern;
    return settings;
}

// The cast to a reference throws std::bad_cast if a test has put another kind of plugin in place;
// the two accessors below work the same way.
RecordingNativePlugin& TestEngine::NativePlugin()
{
    return dynamic_cast<RecordingNativePlugin&>(_engine.Module<NativePlatform>().GetPlugin());
}

ScriptedAttributionSdk& TestEngine::Attribution()
{
    return dynamic_cast<ScriptedAttributionSdk&>(_engine.Module<NativePlatform>().GetAttribution());
}

RecordingAdConsentSdk& TestEngine::AdConsent()
{
    return dynamic_cast<RecordingAdConsentSdk&>(_engine.Module<NativePlatform>().GetAdConsent());
}

void TestEngine::LoadFirstScene(std::string_view name)
{
    StartupHooks::LoadFirstScene(_engine, name);
}

void TestEngine::Step(int frames)
{
    for (int i = 0; i < frames; ++i)
        _engine.Frame(_frameTime);
}

void TestEngine::StepSeconds(double seconds)
{
    // Rounds to the nearest frame: at a frame time of 0.05, 0.09 seconds give 1.8 + 0.5 = 2.3, cut
    // to 2 frames. At least one frame runs, even for 0 seconds.
    int frames = static_cast<int>(seconds / _frameTime + 0.5);
    Step(frames < 1 ? 1 : frames);
}

std::string TestEngine::DumpLogs() const
{
    std::string out;
    for (const auto& e : _logs.Entries())
    {
        out += ToString(e.level);
        out += ": ";
        out += e.message;
        out += '\n';
    }
    return out;
}

void TestEngine::SetPlatform(RuntimePlatform platform)
{
    DevicePlatform::SetCurrent(platform);
}

// The constructor adds no InputSystem, so the test has to add one first.
void TestEngine::SetMousePresent(bool present)
{
    InputSystem* input = _engine.FindModule<InputSystem>();
    if (!input)
    {
        const std::string message = "TestEngine: add the InputSystem module before setting whether a mouse is present";
        Log::Error(message);
        throw ConfigurationError(message);
    }
    input->SetMousePresent(present);
}

// Runs a frame only when WaitForDelivery returns true, so the number of game frames that pass
// depends on the deliveries and not on the time waited. With nothing in flight it returns true at
// once, even for a wait of 0 seconds; false means that requests were still in flight at the
// deadline.
bool TestEngine::WaitForWebRequests(double realSeconds)
{
    WebRequestSystem& web = _engine.Module<WebRequestSystem>();
    const auto deadline =
        std::chrono::steady_clock::now() +
        std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(realSeconds));
    while (web.InFlightCount() > 0)
    {
        const auto now = std::chrono::steady_clock::now();
        if (now >= deadline)
            return false;
        if (web.WaitForDelivery(
                std::min<std::chrono::steady_clock::duration>(deadline - now, std::chrono::milliseconds(50))))
            Step();
    }
    return true;
}

// Leaves the clock fixed even if it was running. A fraction of a tick is dropped, and negative
// seconds move the clock back.
void TestEngine::AdvanceClockSeconds(double seconds)
{
    auto& clock = _engine.ClockState();
    clock.fixed = true;
    clock.ticks += static_cast<std::int64_t>(seconds * Clock::TicksPerSecond);
}

// Matches the level exactly; more severe messages aren't included.
std::vector<std::string> TestEngine::Messages(LogLevel level) const
{
    std::vector<std::string> out;
    for (const auto& e : _logs.Entries())
        if (e.level == level)
            out.push_back(e.message);
    return out;
}

void TestEngine::LoadScene(std::string_view name)
{
    _engine.Scenes().LoadScene(name);
}

void TestEngine::MountContent(const std::string& contentRoot)
{
    AssetDatabase::Mount(_engine, contentRoot);
}

Scene& TestEngine::LoadSceneFromJson(std::string_view json, std::string_view name, std::string_view file)
{
    // The loader keeps its own copies of the text and path, since it may run after the caller's
    // string views have ended.
    _engine.Scenes().RegisterScene(std::string(name), [text = std::string(json), path = std::string(file)](Scene& scene)
                                   { SceneReader::ReadScene(text, path, scene); });
    _engine.Scenes().LoadScene(name);
    return *_engine.Scenes().ActiveScene();
}

} // namespace engine::testing
