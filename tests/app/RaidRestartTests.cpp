#include "engine/core/Clock.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/prefs/SqlitePrefsBackend.h"
#include "tests/app/AppRun.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

// The executable started through its boot over a data folder its last run left, the device's own clock an hour past
// the raids it saved: where it lands, what it pays, and what it leaves for the run after.
namespace
{

namespace fs = std::filesystem;

using QuorvaneTests::AppRun::Binary;

class RaidRestartRunTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!fs::exists(Binary))
            GTEST_SKIP() << "the quorvane executable is not built at " << Binary.string();
        char folder[] = "/tmp/quorvane-raids-XXXXXX";
        ASSERT_NE(mkdtemp(folder), nullptr);
        dir = folder;
        fs::create_directories(dir / "data");
    }
    void TearDown() override
    {
        if (!dir.empty())
            fs::remove_all(dir);
    }

    std::string Store() const { return (dir / "data" / "prefs.sqlite").string(); }

    // What a run that finished the intro and sent raids leaves: the intro done, the camp won `completed` times, and
    // one raid saved `passed` seconds in, an hour ago by the device's clock.
    void SeedAnHourAgo(bool hasPlayer, int passed, int completed) const
    {
        const std::int64_t anHourAgo = engine::Clock::SystemUtcNowTicks() - 3600 * engine::Clock::TicksPerSecond;
        const std::string raids = R"({"_activeRaidsSavedData":[{"RaidDataName":"raid_camp","SoldiersInRaid":[],)"
                                  R"("HasPlayer":)" +
                                  std::string(hasPlayer ? "true" : "false") + R"(,"LastSavedTime":)" +
                                  std::to_string(anHourAgo) + R"(,"PassedTime":)" + std::to_string(passed) +
                                  R"(}],"_currentMissionRaid":""})";
        nlohmann::json strings = {{"_items", {{{"Key", "active_raids"}, {"Value", raids}}}}};
        engine::PrefsStore prefs(std::make_shared<engine::SqlitePrefsBackend>(Store()));
        prefs.SetString("GLOBAL_BOOL_DATA", R"({"_items":[{"Key":"intro_finished","Value":true}]})");
        prefs.SetString("GLOBAL_INT_DATA",
                        R"({"_items":[{"Key":"raid_camp_completed","Value":)" + std::to_string(completed) + "}]}");
        prefs.SetString("GLOBAL_STRING_DATA", strings.dump());
        ASSERT_TRUE(prefs.Save());
    }

    // Runs the game from its boot scene for `frames` frames; its output.
    std::string RunFromTheBoot(int frames) const
    {
        const fs::path log = dir / "run.log";
        const std::string command = "'" + Binary.string() + "' --headless --frames " + std::to_string(frames) +
                                    " --scene Boot --data-dir '" + (dir / "data").string() + "' > '" + log.string() +
                                    "' 2>&1";
        EXPECT_EQ(std::system(command.c_str()), 0);
        std::ifstream in(log, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    // A GLOBAL value the game saved, or null.
    nlohmann::json Saved(const char* entry, const char* key) const
    {
        engine::PrefsStore prefs(std::make_shared<engine::SqlitePrefsBackend>(Store()));
        const nlohmann::json items = nlohmann::json::parse(prefs.GetString(entry, "{}"), nullptr, false);
        if (items.is_object() && items.contains("_items"))
            for (const nlohmann::json& item : items["_items"])
                if (item.value("Key", "") == key)
                    return item["Value"];
        return nullptr;
    }
    nlohmann::json SavedRaids() const
    {
        const nlohmann::json text = Saved("GLOBAL_STRING_DATA", "active_raids");
        return text.is_string() ? nlohmann::json::parse(text.get<std::string>(), nullptr, false) : nullptr;
    }

    static bool Quiet(const std::string& output)
    {
        return output.find("[warning]") == std::string::npos && output.find("[error]") == std::string::npos;
    }
    // Quiet but for the one warning of a boot that resumed the hero's raid: its request for the city, dropped.
    static bool QuietButTheDroppedCityRequest(const std::string& output)
    {
        const std::size_t warning = output.find("[warning]");
        if (warning == std::string::npos || output.find("[warning]", warning + 1) != std::string::npos ||
            output.find("[error]") != std::string::npos)
            return false;
        const std::string line = output.substr(warning, output.find('\n', warning) - warning);
        return line.find("Trying To Change Scene During Scene Change! Operation Aborted") != std::string::npos;
    }

    fs::path dir;
};

// A raid without the hero that came back while the game was closed: the boot goes on to the city, which gets its
// second reward once; the next run finds it paid and gone.
TEST_F(RaidRestartRunTest, ARaidWithoutTheHeroBackWhileClosedIsPaidOnceInTheCity)
{
    ASSERT_NO_FATAL_FAILURE(SeedAnHourAgo(false, 5, 1));
    for (int run = 0; run < 2; ++run)
    {
        SCOPED_TRACE(run == 0 ? "the run after the hour" : "the run after that");
        const std::string output = RunFromTheBoot(240);
        EXPECT_NE(output.find("Ran 240 frames of scene 'MainCity'"), std::string::npos) << output;
        EXPECT_TRUE(Quiet(output)) << output;
        EXPECT_EQ(Saved("GLOBAL_INT_DATA", "main_storage_stone"), 3) << "the second reward, once";
        EXPECT_EQ(SavedRaids(), nlohmann::json::parse(R"({"_activeRaidsSavedData":[],"_currentMissionRaid":""})"));
        EXPECT_EQ(Saved("GLOBAL_INT_DATA", "raid_camp_completed"), 1);
    }
}

// The hero's raid, saved while he travelled: an hour on the boot lands in the raid camp, the raid waiting 1 s into
// raiding, and so again at the next run.
TEST_F(RaidRestartRunTest, TheHerosRaidSavedAnHourAgoLandsInTheRaidCampAtEachRun)
{
    ASSERT_NO_FATAL_FAILURE(SeedAnHourAgo(true, 10, 0));
    for (int run = 0; run < 2; ++run)
    {
        SCOPED_TRACE(run == 0 ? "the run after the hour" : "the run after that");
        const std::string output = RunFromTheBoot(240);
        EXPECT_NE(output.find("Ran 240 frames of scene 'RaidCamp'"), std::string::npos) << output;
        EXPECT_TRUE(QuietButTheDroppedCityRequest(output)) << output;
        const nlohmann::json raids = SavedRaids();
        ASSERT_TRUE(raids.is_object()) << raids;
        ASSERT_EQ(raids["_activeRaidsSavedData"].size(), 1u) << raids;
        EXPECT_EQ(raids["_activeRaidsSavedData"][0]["HasPlayer"], true);
        EXPECT_EQ(raids["_activeRaidsSavedData"][0]["PassedTime"], 16);
        EXPECT_EQ(Saved("GLOBAL_INT_DATA", "raid_camp_completed"), 0);
    }
}

} // namespace
