#pragma once

#include "engine/core/Clock.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/DataFiles.h"
#include "engine/testing/RecordingNativePlugin.h"
#include "engine/testing/TestEngine.h"
#include "game/sdk/Pexilo/Contracts/PexiloManager.h"
#include "game/sdk/Pexilo/PexiloSavedSettings.h"

#include <gtest/gtest.h>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace Quorvane::Tests::Sdk
{

// The SDK core on a test engine with the game's content (its build texts): started by hand, stepped to its
// end, with the native calls it made at hand. One run of the game; a restart test makes two in turn.
class SdkRun
{
public:
    static constexpr std::string_view GameId = "5d9028ed9a740ce0684c5302b18defb1";
    static constexpr std::string_view DeviceId = "00000000000000000000000000000001";

    SdkRun() : SdkRun(engine::EngineSettings{}, nullptr) {}
    SdkRun(engine::EngineSettings settings, std::shared_ptr<engine::IPrefsBackend> prefs)
        : engine(std::move(settings), std::move(prefs))
    {
        engine.MountContent(QUORVANE_CONTENT_DIR);
    }

    engine::testing::RecordingNativePlugin& Plugin() { return engine.NativePlugin(); }

    // Steps until the SDK is up; fails the test when it isn't after `seconds`.
    void StepUntilInitialized(double seconds = 5.0)
    {
        for (double waited = 0.0; waited < seconds && !PexiloSpace::PexiloManager::initialized();
             waited += engine.FrameTime())
            engine.Step();
        ASSERT_TRUE(PexiloSpace::PexiloManager::initialized()) << engine.DumpLogs();
    }
    void StartSdk()
    {
        PexiloSpace::PexiloManager::Init();
        StepUntilInitialized();
    }

    // The native names of the calls made, in order ("SendEvent:name" for events).
    std::vector<std::string> CallNames() const
    {
        std::vector<std::string> names;
        for (const auto& call : const_cast<SdkRun*>(this)->Plugin().Calls())
            names.push_back(call.method == "SendEvent" || call.method == "crashlyticsCustomKey"
                                ? call.method + ":" + call.arguments.at(0)
                                : call.method);
        return names;
    }
    // The "SendEvent" calls of one event name.
    std::vector<engine::testing::RecordedNativeCall> Events(std::string_view name)
    {
        std::vector<engine::testing::RecordedNativeCall> out;
        for (const auto& call : Plugin().CallsOf("SendEvent"))
            if (call.arguments.at(0) == name)
                out.push_back(call);
        return out;
    }
    // The "context" member of an event's record.
    static std::string ContextOf(const engine::testing::RecordedNativeCall& event)
    {
        return nlohmann::json::parse(event.arguments.at(1)).at("context").get<std::string>();
    }
    // The contexts of one event name, in order.
    std::vector<std::string> Contexts(std::string_view name)
    {
        std::vector<std::string> out;
        for (const auto& event : Events(name))
            out.push_back(ContextOf(event));
        return out;
    }
    std::string SettingsFile()
    {
        const auto text = engine::DataFiles::ReadText(PexiloSpace::PexiloManager::SettingsFileName);
        EXPECT_TRUE(text.Ok()) << text.error;
        return text.value;
    }
    void WriteSettingsFile(std::string_view text)
    {
        ASSERT_TRUE(engine::DataFiles::WriteText(PexiloSpace::PexiloManager::SettingsFileName, text).Ok());
    }

    // The settings file of a first run on the test device.
    static std::string FreshSettings(std::string_view deviceId = DeviceId)
    {
        return "{\"deviceId\":\"" + std::string(deviceId) +
               "\",\"source\":\"\",\"campaign\":\"\",\"creative\":\"\",\"tracker\":\"\",\"externalDeviceId\":\"\","
               "\"sourceAppId\":\"\",\"offlineTime\":0,\"level\":0,\"stage\":0,\"trackingPopupShown\":false,"
               "\"registeredSKAD\":false}";
    }

    // The UTC clock at a calendar second. [Units: s since 1970-01-01]
    static void SetClockSeconds(std::int64_t unixSeconds)
    {
        engine::Clock::SetFixed(engine::Clock::UnixEpochTicks + unixSeconds * engine::Clock::TicksPerSecond);
    }

    engine::testing::TestEngine engine;
};

class CoreFixture : public ::testing::Test, public SdkRun
{
};

} // namespace Quorvane::Tests::Sdk
