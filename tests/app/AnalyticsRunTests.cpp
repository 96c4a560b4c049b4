#include "engine/prefs/PrefsStore.h"
#include "engine/prefs/SqlitePrefsBackend.h"
#include "tests/app/AnalyticsLog.h"
#include "tests/app/AppRun.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

// The game's analytics as a player's runs write them to analytics.log, over one data folder: the boot's first
// events and first level, the main city's road numbering its steps on with the start pile's chain, and a resumed
// city that starts nothing again.
namespace
{

namespace fs = std::filesystem;

using QuorvaneTests::AppRun::Binary;
using QuorvaneTests::AppRun::LoggedEvent;
using QuorvaneTests::AppRun::ReadAnalyticsLog;
using QuorvaneTests::AppRun::ReadText;

std::string Context(const LoggedEvent& event)
{
    return event.record.is_object() ? event.record.value("context", "") : "";
}
int Level(const LoggedEvent& event)
{
    return event.record.is_object() ? event.record.value("level", -1) : -1;
}
bool IsLevelEvent(const LoggedEvent& event)
{
    return event.name == "level_start" || event.name == "level_complete";
}

class AnalyticsRunTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!fs::exists(Binary))
            GTEST_SKIP() << "the quorvane executable is not built at " << Binary.string();
        char folder[] = "/tmp/quorvane-analytics-XXXXXX";
        ASSERT_NE(mkdtemp(folder), nullptr);
        dir = folder;
        data = dir / "data";
    }
    void TearDown() override
    {
        if (!dir.empty())
            fs::remove_all(dir);
    }

    // Runs the game headless over the data folder; the status, the output in `output`.
    int Run(const std::string& arguments)
    {
        const fs::path log = dir / "run.log";
        const std::string command = "'" + Binary.string() + "' --headless --data-dir '" + data.string() + "' " +
                                    arguments + " > '" + log.string() + "' 2>&1";
        const int status = std::system(command.c_str());
        output = ReadText(log);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // The events the log gained since `before` of them were read.
    std::vector<LoggedEvent> EventsSince(std::size_t before) const
    {
        const std::vector<LoggedEvent> all = ReadAnalyticsLog(data / "analytics.log");
        return std::vector<LoggedEvent>(all.begin() + static_cast<std::ptrdiff_t>(std::min(before, all.size())),
                                        all.end());
    }
    std::size_t EventCount() const { return ReadAnalyticsLog(data / "analytics.log").size(); }

    int SavedCurrentLevel() const
    {
        engine::PrefsStore prefs(std::make_shared<engine::SqlitePrefsBackend>((data / "prefs.sqlite").string()));
        const nlohmann::json ints = nlohmann::json::parse(prefs.GetString("GLOBAL_INT_DATA"), nullptr, false);
        if (!ints.is_object())
            return -1;
        for (const nlohmann::json& item : ints.value("_items", nlohmann::json::array()))
            if (item.value("Key", "") == "analytics_current_level")
                return item.value("Value", -1);
        return -1;
    }

    fs::path dir;
    fs::path data;
    std::string output;
};

TEST_F(AnalyticsRunTest, TheBootTheRoadAndTheResumeNumberTheCitysStepsAsLevels)
{
    // The boot over an empty folder: the first events. It lands in the intro, which numbers no level.
    ASSERT_EQ(Run("--scene Boot --seconds 10 --log-level message"), 0) << output;
    EXPECT_NE(output.find("REMOTE LOADED"), std::string::npos) << output;
    EXPECT_NE(output.find("of scene 'Intro'"), std::string::npos) << output;
    const std::vector<LoggedEvent> boot = EventsSince(0);
    std::vector<std::string> ftue;
    int gameStart = -1;
    for (std::size_t i = 0; i < boot.size(); ++i)
    {
        if (boot[i].name == "ftue_analytics")
            ftue.push_back(Context(boot[i]));
        if (boot[i].name == "game_start" && gameStart < 0)
            gameStart = static_cast<int>(i);
        EXPECT_NE(boot[i].name, "level_start") << Context(boot[i]);
    }
    EXPECT_EQ(ftue, (std::vector<std::string>{"first_game_launch", "first_level_loaded"}))
        << ReadText(data / "analytics.log");
    ASSERT_GE(gameStart, 0) << ReadText(data / "analytics.log");
    EXPECT_NE(Context(boot[gameStart]).find("\"session_nr\": \"1\""), std::string::npos) << Context(boot[gameStart]);

    // The city's opening, which a player meets after the intro: the city's first step is level 1 (its logs, whose
    // completion is the first level event there).
    const std::size_t beforeOpening = EventCount();
    ASSERT_EQ(Run("--scene MainCity --autoplay main-city-opening"), 0) << output;
    const std::vector<LoggedEvent> opening = EventsSince(beforeOpening);
    const auto firstLevel = std::find_if(opening.begin(), opening.end(), IsLevelEvent);
    ASSERT_NE(firstLevel, opening.end()) << ReadText(data / "analytics.log");
    EXPECT_EQ(Level(*firstLevel), 1);
    const std::string firstStep = Context(*firstLevel);
    EXPECT_FALSE(firstStep.empty());

    // The road: each step it completes is its level's completion and the next step's start, numbered on.
    const std::size_t beforeRoad = EventCount();
    const int levelBeforeRoad = SavedCurrentLevel() > 0 ? SavedCurrentLevel() : 1;
    ASSERT_EQ(Run("--scene MainCity --autoplay main-city-road"), 0) << output;
    const std::vector<LoggedEvent> road = EventsSince(beforeRoad);
    std::vector<const LoggedEvent*> levels;
    std::vector<std::string> chain;
    for (const LoggedEvent& event : road)
    {
        if (IsLevelEvent(event))
            levels.push_back(&event);
        if (event.name == "ftue_analytics")
            chain.push_back(Context(event));
    }
    int completed = 0;
    for (std::size_t i = 0; i < levels.size(); ++i)
    {
        if (levels[i]->name != "level_complete")
            continue;
        ++completed;
        EXPECT_EQ(Level(*levels[i]), levelBeforeRoad + completed - 1) << Context(*levels[i]);
        if (i + 1 < levels.size())
        {
            EXPECT_EQ(levels[i + 1]->name, "level_start") << "after " << Context(*levels[i]);
            EXPECT_EQ(Level(*levels[i + 1]), Level(*levels[i]) + 1) << Context(*levels[i + 1]);
        }
    }
    ASSERT_GT(completed, 0) << ReadText(data / "analytics.log");
    if (levelBeforeRoad == 1)
    {
        EXPECT_EQ(Context(*levels.front()), firstStep) << "the boot's open level is the first the road completes";
    }
    for (const LoggedEvent* level : levels)
        EXPECT_FALSE(level->name == "level_start" && Level(*level) == 1 && Context(*level) == firstStep)
            << "the open level is not started again";
    EXPECT_EQ(chain, (std::vector<std::string>{"ftue_mc_start_pile", "ftue_mc_quarry_built"}))
        << ReadText(data / "analytics.log");
    EXPECT_EQ(SavedCurrentLevel(), levelBeforeRoad + completed) << "one more than the steps completed";

    // The resume: the open step's level is the saved one, and every first-time event is behind.
    const std::size_t beforeResume = EventCount();
    ASSERT_EQ(Run("--scene MainCity --autoplay main-city-resume"), 0) << output;
    for (const LoggedEvent& event : EventsSince(beforeResume))
    {
        EXPECT_NE(event.name, "level_start") << Context(event);
        EXPECT_NE(event.name, "ftue_analytics") << Context(event);
    }
}

} // namespace
