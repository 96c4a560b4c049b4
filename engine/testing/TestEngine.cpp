#include "engine/testing/TestEngine.h"

#include "engine/core/Clock.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/PrefsStore.h"

namespace engine::testing
{

TestEngine::TestEngine(EngineSettings settings, std::shared_ptr<IPrefsBackend> prefs)
    : _prefs(prefs ? std::move(prefs) : std::make_shared<MemoryPrefsBackend>()), _engine(std::move(settings))
{
    _engine.AddLogSink(_logs);
    _engine.AddModule<PrefsStore>(_prefs);
    Clock::SetFixed(DefaultClockTicks);
}

TestEngine::~TestEngine() = default;

void TestEngine::Step(int frames)
{
    for (int i = 0; i < frames; ++i)
        _engine.Frame(_frameTime);
}

void TestEngine::StepSeconds(double seconds)
{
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

void TestEngine::LoadScene(std::string_view name) { _engine.Scenes().LoadScene(name); }

} // namespace engine::testing
