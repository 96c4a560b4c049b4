/*
 * Checks what the SDK reads from its settings file, what it writes back and what lasts from one
 * run to the next. The table puts a file in the data folder, starts the SDK and compares both the
 * values in memory and the text left on disk. Two single tests cover the remaining saved members
 * and a file that can't be written. The restart test runs two engines in turn over one folder and
 * one preferences store.
 */
#include "engine/platform/SystemInfo.h"
#include "engine/prefs/PlayerPrefs.h"
#include "tests/game/sdk/CoreFixture.h"

#include <filesystem>
#include <gmock/gmock.h>
#include <unistd.h>

using PexiloSpace::PexiloManager;
using Quorvane::Tests::Sdk::CoreFixture;

namespace
{

// A settings file as a run finds it, and what the core makes of it.
struct SettingsCase
{
    const char* name;
    // The file's text; null: no file.
    const char* file;
    // The device id, level and source the core holds after the start.
    const char* deviceId;
    // Stays 0 when the member is missing or of another kind.
    int level;
    const char* source;
    // The file after the start; null: as it was.
    const char* writtenWithDeviceId;
    // True when the text isn't a JSON object at all. The core then logs one error and starts with
    // fresh settings, so the old device id is lost.
    bool invalid;
};

class CoreSettingsFileTest : public CoreFixture, public ::testing::WithParamInterface<SettingsCase>
{
};

class CoreSettingsTest : public CoreFixture
{
};

// A data folder two engines share in turn, as two runs of one installation do.
struct SharedDataFolder
{
    std::string path;
    SharedDataFolder()
    {
        // The test's name and the process id make the path, so tests running side by side don't
        // share a folder.
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        path = (std::filesystem::temp_directory_path() /
                (std::string("quorvane-sdk-") + test->name() + "-" + std::to_string(::getpid())))
                   .string();
        // Process ids are reused, so a folder left by an earlier, aborted run could have the same
        // name. The first run has to find no settings file.
        std::filesystem::remove_all(path);
    }
    // Runs after both engines are gone, as the test declares the folder ahead of them.
    ~SharedDataFolder() { std::filesystem::remove_all(path); }
    engine::EngineSettings Settings() const
    {
        engine::EngineSettings settings;
        settings.persistentDataPath = path;
        return settings;
    }
};

} // namespace

TEST_P(CoreSettingsFileTest, TheSettingsFileLoadsTolerantlyAndTheDeviceIdIsFixedOnce)
{
    const SettingsCase& c = GetParam();
    // A null text writes nothing, which is not the same as the "empty" row: a missing file is a
    // normal first run, an empty one is invalid.
    if (c.file)
        WriteSettingsFile(c.file);
    StartSdk();

    EXPECT_EQ(PexiloManager::deviceId(), c.deviceId);
    EXPECT_EQ(PexiloManager::pexiloSavedSettings().deviceId, c.deviceId);
    EXPECT_EQ(PexiloManager::pexiloSavedSettings().level, c.level);
    EXPECT_EQ(PexiloManager::source(), c.source);
    // Compares the whole text, so a file that already has a device id must be left untouched,
    // unknown members and member order included. A row with a null here needs a file text, because
    // a std::string can't be made from null.
    EXPECT_EQ(SettingsFile(), c.writtenWithDeviceId ? FreshSettings(c.writtenWithDeviceId) : std::string(c.file));
    EXPECT_EQ(engine.HasLog(engine::LogLevel::Error, "Pexilo save file was invalid!"), c.invalid);
    EXPECT_EQ(engine.CountLogs(engine::LogLevel::Error), c.invalid ? 1 : 0) << engine.DumpLogs();
    EXPECT_EQ(PexiloManager::pexiloSavePath(), engine.DataFolder() + "/PexiloSettings.json");
}

// Only a missing device id or an unreadable file leads to a rewrite. "{}" is valid and gets an id
// without an error, while "level":"five" costs just that member: the level is 0, "d-8" is kept and
// the file stays as it was.
INSTANTIATE_TEST_SUITE_P(
    Files, CoreSettingsFileTest,
    ::testing::Values(
        SettingsCase{"missing", nullptr, "00000000000000000000000000000001", 0, "", "00000000000000000000000000000001",
                     false},
        SettingsCase{"members_missing", "{}", "00000000000000000000000000000001", 0, "",
                     "00000000000000000000000000000001", false},
        SettingsCase{"extra_members", R"({"deviceId":"kept-id","future":{"a":[1,2]},"source":"network","level":4})",
                     "kept-id", 4, "network", nullptr, false},
        SettingsCase{"reordered",
                     R"({"registeredSKAD":false,"level":7,"stage":2,"source":"s","offlineTime":1.5,"deviceId":"d-7"})",
                     "d-7", 7, "s", nullptr, false},
        SettingsCase{"member_of_another_kind", R"({"deviceId":"d-8","level":"five"})", "d-8", 0, "", nullptr, false},
        SettingsCase{"broken_json", R"({"deviceId":"lost-id","level":3,)", "00000000000000000000000000000001", 0, "",
                     "00000000000000000000000000000001", true},
        SettingsCase{"not_an_object", "[1,2,3]", "00000000000000000000000000000001", 0, "",
                     "00000000000000000000000000000001", true},
        SettingsCase{"empty", "", "00000000000000000000000000000001", 0, "", "00000000000000000000000000000001", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CoreSettingsTest, TheSavedAttributionAndOfflineTimeReachTheCore)
{
    WriteSettingsFile(R"({"deviceId":"d","source":"so","campaign":"ca","creative":"cr","tracker":"tr",)"
                      R"("externalDeviceId":"ex","sourceAppId":"ap","offlineTime":12.5})");
    StartSdk();
    EXPECT_EQ(PexiloManager::source(), "so");
    EXPECT_EQ(PexiloManager::campaign(), "ca");
    EXPECT_EQ(PexiloManager::creative(), "cr");
    EXPECT_EQ(PexiloManager::tracker(), "tr");
    EXPECT_EQ(PexiloManager::externalDeviceId(), "ex");
    EXPECT_EQ(PexiloManager::sourceAppId(), "ap");
    // 12.5 has an exact float value, so plain equality holds.
    EXPECT_EQ(PexiloManager::offlineTime(), 12.5f);
    EXPECT_FALSE(PexiloManager::CheckSource());
}

TEST_F(CoreSettingsTest, ASettingsFileThatCantBeWrittenIsLoggedAndTheStartUpGoesOn)
{
    // A directory under the file's name makes the write fail whatever the user's rights are, which
    // removing write permission would not do for root.
    std::filesystem::create_directory(engine.DataFolder() + "/PexiloSettings.json");
    StartSdk();
    EXPECT_TRUE(engine.HasLogContaining(engine::LogLevel::Error, "Setting save exception: ")) << engine.DumpLogs();
    EXPECT_EQ(PexiloManager::deviceId(), std::string(DeviceId)) << "kept in memory";
    EXPECT_EQ(Events("app_start").size(), 1u);
}

TEST(CoreRestartTest, TheNextRunKeepsTheDeviceIdAndCountsItsStart)
{
    SharedDataFolder folder;
    // Declared outside both runs: the shared pointer keeps the preferences alive after the first
    // engine is destroyed.
    std::shared_ptr<engine::IPrefsBackend> prefs;
    {
        Quorvane::Tests::Sdk::SdkRun first(folder.Settings(), nullptr);
        first.StartSdk();
        prefs = first.engine.PrefsBackend();
        EXPECT_EQ(PexiloManager::gameStartCount(), 1);
        EXPECT_EQ(PexiloManager::deviceId(), "00000000000000000000000000000001");
    }
    {
        Quorvane::Tests::Sdk::SdkRun second(folder.Settings(), prefs);
        engine::DeviceInfo otherDevice;
        // The second run sees another hardware id, so the check below fails if the id is taken
        // from the device again and not from the file.
        otherDevice.uniqueIdentifier = "ffffffffffffffffffffffffffffffff";
        engine::SystemInfo::SetDevice(otherDevice);
        second.StartSdk();
        EXPECT_EQ(PexiloManager::gameStartCount(), 2);
        // The start count lasts through the preferences and the device id through the settings
        // file, so the test has to hand on both.
        EXPECT_EQ(engine::PlayerPrefs::GetInt("pexilo_game_start_count"), 2);
        EXPECT_EQ(PexiloManager::deviceId(), "00000000000000000000000000000001") << "fixed by the first run";
        EXPECT_EQ(second.SettingsFile(), Quorvane::Tests::Sdk::SdkRun::FreshSettings());
    }
}
