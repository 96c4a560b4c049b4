#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/DataFiles.h"
#include "engine/platform/WebRequestSystem.h"
#include "engine/serialize/ProjectSettings.h"
#include "engine/testing/TestEngine.h"
#include "game/sdk/Pexilo/Remote/PexiloRemoteConfig.h"
#include "tests/support/LoopbackHttpServer.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <string_view>

namespace QuorvaneTests::Sdk
{

// The build texts the SDK tests run with, of the forms the game's own have.
inline constexpr std::string_view GameId = "0123456789abcdef0123456789abcdef";
inline constexpr std::string_view AppToken = "7c1e2f30-aaaa-4bbb-8ccc-0123456789ab";
inline constexpr std::string_view BuildVersion = "0.1.0";

inline std::string ProjectJson(std::string_view serverBaseUrl)
{
    return std::string(R"({"build": {"gameId": ")") + std::string(GameId) + R"(", "appToken": ")" +
           std::string(AppToken) + R"(", "serverBaseUrl": ")" + std::string(serverBaseUrl) + R"("}})";
}

inline std::string CacheName()
{
    return PexiloSpace::PexiloRemoteConfig::GameConfigName(GameId, BuildVersion);
}

// Hosts the SDK's routines in a test scene.
class SdkRoutineHost final : public engine::Component
{
};

// A content folder of its own, removed with the fixture: project.json with the test's build texts and,
// when asked, a shipped remote document.
class TemporaryContent
{
public:
    TemporaryContent()
    {
        std::random_device seed;
        _root = std::filesystem::temp_directory_path() / ("quorvane-sdk-content-" + std::to_string(seed()));
        std::filesystem::create_directories(_root / "sdk");
    }
    ~TemporaryContent()
    {
        std::error_code ignored;
        std::filesystem::remove_all(_root, ignored);
    }
    TemporaryContent(const TemporaryContent&) = delete;
    TemporaryContent& operator=(const TemporaryContent&) = delete;

    void Write(const std::string& relativePath, std::string_view text) const
    {
        std::ofstream(_root / relativePath, std::ios::binary) << text;
    }
    std::string Root() const { return _root.string(); }

private:
    std::filesystem::path _root;
};

// A test engine with the SDK's build texts, a host for its routines and a loopback server to aim them at.
class SdkFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        host = &t->Scenes().PersistentScene().CreateGameObject("[Pexilo]").AddComponent<SdkRoutineHost>();
    }

    // Mounts a content folder with the build texts naming `serverBaseUrl` and, when not empty, a shipped document.
    void MountContent(std::string_view serverBaseUrl, std::string_view shippedDocument = {})
    {
        content.Write("project.json", ProjectJson(serverBaseUrl));
        if (!shippedDocument.empty())
            content.Write(PexiloSpace::PexiloRemoteConfig::ShippedGameConfigPath(GameId, BuildVersion),
                          shippedDocument);
        t.MountContent(content.Root());
    }

    void WriteCache(std::string_view text) const { ASSERT_TRUE(engine::DataFiles::WriteText(CacheName(), text).Ok()); }
    std::string ReadCache() const
    {
        const auto read = engine::DataFiles::ReadText(CacheName());
        return read ? read.value : "<no cache: " + read.error + ">";
    }

    // Runs the whole load: until `initialized` with no request left in flight, or 15 s of real time.
    void RunRemoteConfig()
    {
        host->StartRoutine(PexiloSpace::PexiloRemoteConfig::RemoteConfigRoutine());
        for (int i = 0; i < 600 && !(PexiloSpace::PexiloRemoteConfig::Current().initialized &&
                                     t->FindModule<engine::WebRequestSystem>()->InFlightCount() == 0);
             ++i)
        {
            t.WaitForWebRequests(15.0);
            t.Step();
        }
        ASSERT_TRUE(PexiloSpace::PexiloRemoteConfig::Current().initialized) << t.DumpLogs();
    }

    // No log line holds the backend token.
    void ExpectNoTokenLogged()
    {
        for (const engine::LogEntry& entry : t.Logs().Entries())
            EXPECT_EQ(entry.message.find(AppToken), std::string::npos) << entry.message;
    }

    // Before the engine: the engine's connections close before the server stops, so it needn't wait them out.
    LoopbackHttpServer server;
    TemporaryContent content;
    engine::testing::TestEngine t;
    SdkRoutineHost* host = nullptr;
};

} // namespace QuorvaneTests::Sdk
