#include "app/CommandLine.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/prefs/SqlitePrefsBackend.h"
#include "tests/app/AppRun.h"
#include "tests/support/MainCityOpeningDone.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// The --autoplay flag as a player's shell runs it: the autoplay ends the run itself, with status 0 when every step is
// done and 1 when one times out; an unknown name stops at once with status 2.
namespace
{

namespace fs = std::filesystem;

using QuorvaneTests::AppRun::Binary;

TEST(AutoplayFlag, NamesTheAutoplayAndShowsInTheHelp)
{
    const char* argv[] = {"quorvane", "--headless", "--autoplay", "main-city-road"};
    Quorvane::App::CommandLine options;
    std::ostringstream out, err;
    EXPECT_FALSE(Quorvane::App::ParseCommandLine(4, argv, options, out, err).has_value()) << err.str();
    EXPECT_EQ(options.autoplay, "main-city-road");

    const char* help[] = {"quorvane", "--help"};
    EXPECT_EQ(Quorvane::App::ParseCommandLine(2, help, options, out, err), 0);
    EXPECT_NE(out.str().find("--autoplay"), std::string::npos) << out.str();
    EXPECT_NE(std::string(Quorvane::App::UsageLine).find("[--autoplay NAME]"), std::string::npos);
}

// A value the game stored under the entry (a scope's "<scope>_BOOL_DATA", "<scope>_INT_DATA", ...), or null.
nlohmann::json Stored(const fs::path& data, const std::string& entry, const std::string& key)
{
    engine::PrefsStore prefs(std::make_shared<engine::SqlitePrefsBackend>((data / "prefs.sqlite").string()));
    const nlohmann::json items = nlohmann::json::parse(prefs.GetString(entry, "{}"), nullptr, false);
    if (items.is_object() && items.contains("_items"))
        for (const nlohmann::json& item : items["_items"])
            if (item.value("Key", "") == key)
                return item["Value"];
    return nullptr;
}

class AutoplayRunTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!fs::exists(Binary))
            GTEST_SKIP() << "the quorvane executable is not built at " << Binary.string();
        char folder[] = "/tmp/quorvane-autoplay-XXXXXX";
        ASSERT_NE(mkdtemp(folder), nullptr);
        dir = folder;
    }
    void TearDown() override
    {
        if (!dir.empty())
            fs::remove_all(dir);
    }

    // Runs the game to its end with these flags after --headless, every message and a fresh data folder; the
    // status, the output in `output`.
    int Run(const std::vector<std::string>& flags)
    {
        // Every message: the steps' ends are messages.
        std::string command =
            "'" + Binary.string() + "' --headless --log-level message --data-dir '" + (dir / "data").string() + "'";
        for (const std::string& flag : flags)
            command += " '" + flag + "'";
        command += " 2>&1";
        output.clear();
        FILE* pipe = popen(command.c_str(), "r");
        if (!pipe)
            return -1;
        std::array<char, 4096> buffer{};
        while (fgets(buffer.data(), static_cast<int>(buffer.size()), pipe))
            output += buffer.data();
        const int status = pclose(pipe);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // The city's roads start over a folder "main-city-opening" has run in: its end state, seeded.
    void PastTheOpening() const
    {
        fs::create_directories(dir / "data");
        QuorvaneTests::SeedTheMainCityOpeningDone(
            *std::make_shared<engine::SqlitePrefsBackend>((dir / "data" / "prefs.sqlite").string()));
    }

    fs::path dir;
    std::string output;
};

TEST_F(AutoplayRunTest, AnAutoplayThatGetsThroughItsStepsExitsZero)
{
    // No frame or time limit: the autoplay ends the run, however long it takes past the headless ten seconds.
    EXPECT_EQ(Run({"--scene", "EconomySandbox", "--autoplay", "economy-sandbox-pay"}), 0) << output;
    EXPECT_NE(output.find("Autoplay 'economy-sandbox-pay': step 'pay-the-stone' done after "), std::string::npos)
        << output;
    EXPECT_NE(output.find("Autoplay 'economy-sandbox-pay' finished: 7 steps in "), std::string::npos) << output;
    EXPECT_NE(output.find("of scene 'EconomySandbox'"), std::string::npos) << output;

    // The game saved as it quit: the resume over the same data folder finds the payment.
    EXPECT_EQ(Run({"--scene", "EconomySandbox", "--autoplay", "economy-sandbox-resume"}), 0) << output;
    EXPECT_NE(output.find("Autoplay 'economy-sandbox-resume': step 'find-the-paid-items' done after "),
              std::string::npos)
        << output;
}

// The main city's opening over an empty data folder, then its road over the same folder, its arrows with it (their
// places are checked by the road's own test in the game's tests).
TEST_F(AutoplayRunTest, TheOpeningThenTheMainCityRoadOverAnEmptyFolderExitZero)
{
    ASSERT_EQ(Run({"--scene", "MainCity", "--autoplay", "main-city-opening"}), 0) << output;
    EXPECT_NE(output.find("Autoplay 'main-city-opening' finished: "), std::string::npos) << output;
    EXPECT_EQ(output.find("[error]"), std::string::npos) << output;
    EXPECT_EQ(Stored(dir / "data", "GLOBAL_BOOL_DATA", "intro_finished"), true) << "saved as the logs were taken";
    EXPECT_EQ(Run({"--scene", "MainCity", "--autoplay", "main-city-road"}), 0) << output;
    EXPECT_NE(output.find("Autoplay 'main-city-road' finished: "), std::string::npos) << output;
    EXPECT_EQ(output.find("[error]"), std::string::npos) << output;
}

TEST_F(AutoplayRunTest, AStepThatTimesOutExitsOneNamingIt)
{
    EXPECT_EQ(Run({"--scene", "EconomySandbox", "--autoplay", "economy-sandbox-timeout"}), 1) << output;
    EXPECT_NE(output.find("Autoplay 'economy-sandbox-timeout': step 'open-the-bakery' timed out after 4 s"),
              std::string::npos)
        << output;
    EXPECT_NE(output.find("quorvane: the autoplay 'economy-sandbox-timeout' failed in step 'open-the-bakery'"),
              std::string::npos)
        << output;
}

TEST_F(AutoplayRunTest, ARunStoppedBeforeTheAutoplayEndsExitsOneNamingTheStep)
{
    EXPECT_EQ(Run({"--scene", "EconomySandbox", "--autoplay", "economy-sandbox-pay", "--frames", "30"}), 1) << output;
    EXPECT_NE(output.find("Ran 30 frames"), std::string::npos) << output;
    EXPECT_NE(output.find("quorvane: the autoplay 'economy-sandbox-pay' did not finish (in step 'pay-the-wood')"),
              std::string::npos)
        << output;
}

TEST_F(AutoplayRunTest, AnUnknownAutoplayExitsTwoNamingItBeforeAnythingRuns)
{
    EXPECT_EQ(Run({"--scene", "EconomySandbox", "--autoplay", "main-city-rode"}), 2) << output;
    EXPECT_NE(
        output.find(
            "quorvane: --autoplay: unknown autoplay 'main-city-rode' (known: economy-sandbox-pay, "
            "economy-sandbox-resume, economy-sandbox-timeout, main-city-road, main-city-resume, squad-road, raid-road, "
            "raid-chest, map-raid-road, map-view, tutorial-road, map-tutorial-road, tutorial-select, cutscene-road, "
            "cutscene-dialog, main-city-wood, progression-road, progression-resume, egg-view, egg-hatch, "
            "main-city-opening, first-run, intro-bridge, first-run-again)\nusage: "
            "quorvane "),
        std::string::npos)
        << output;
    EXPECT_EQ(output.find("Ran "), std::string::npos) << output;
}

// Over the city's data folder, the raid tutorials' hand leads the first raid to its free skip.
TEST_F(AutoplayRunTest, TheMapTutorialRoadFindsTheHandAtEachStepAndSkipsWithoutAnAd)
{
    PastTheOpening();
    ASSERT_EQ(Run({"--scene", "MainCity", "--autoplay", "main-city-road"}), 0) << output;
    EXPECT_EQ(Run({"--scene", "MainCity", "--autoplay", "map-tutorial-road"}), 0) << output;
    for (const char* step : {"the-hand-on-the-forest", "the-hand-on-the-enter-button",
                             "the-hand-on-the-hero-start-locked", "the-hand-on-start", "the-hand-on-the-icon",
                             "the-hand-on-the-free-skip", "skip-the-way", "both-raid-tutorials-saved"})
        EXPECT_NE(output.find(std::string("Autoplay 'map-tutorial-road': step '") + step + "' done after "),
                  std::string::npos)
            << step << " in " << output;
    EXPECT_NE(output.find("Autoplay 'map-tutorial-road' finished: 20 steps in "), std::string::npos) << output;
}

} // namespace

namespace
{

TEST_F(AutoplayRunTest, TheTutorialRoadTeachesTheJoystickFollowsTheDetailedArrowsAndOrdersAtTheBench)
{
    EXPECT_EQ(Run({"--scene", "TutorialSandbox", "--autoplay", "tutorial-road"}), 0) << output;
    for (const char* step :
         {"the-ghost-back-at-half", "the-lesson-over", "pay-the-tile", "arrows-at-the-woodcutter",
          "arrows-at-the-wood-pile", "arrows-at-the-bakery", "arrows-at-the-bread-pile", "arrows-at-the-market-zone",
          "the-variant-hand-over-card-2", "the-variant-hand-on-apply", "apply-the-market", "the-select-tutorial-saved",
          "arrows-at-the-bench-zone", "apply-the-bench", "open-the-bench-order", "the-hand-on-plus",
          "the-hand-on-start", "press-start"})
        EXPECT_NE(output.find("Autoplay 'tutorial-road': step '" + std::string(step) + "' done after "),
                  std::string::npos)
            << step << "\n"
            << output;
    EXPECT_NE(output.find("of scene 'TutorialSandbox'"), std::string::npos) << output;
}

} // namespace

namespace
{

// The road stops where the variant tutorial first shows its hand: over the second card, under its message.
TEST_F(AutoplayRunTest, TheSelectRoadEndsWithTheVariantTutorialsHandOverTheSecondCard)
{
    EXPECT_EQ(Run({"--scene", "TutorialSandbox", "--autoplay", "tutorial-select"}), 0) << output;
    for (const char* step : {"arrows-at-the-market-zone", "pay-the-market", "the-variant-hand-over-card-2"})
        EXPECT_NE(output.find("Autoplay 'tutorial-select': step '" + std::string(step) + "' done after "),
                  std::string::npos)
            << step << "\n"
            << output;
    EXPECT_NE(output.find("Autoplay 'tutorial-select' finished: 16 steps in "), std::string::npos) << output;
    EXPECT_EQ(output.find("preview-the-second-card"), std::string::npos) << output;
}

} // namespace

namespace
{

// The cut-scene sandbox's road: the dialog props on the way, the cut-scene with its villager, the scene given back.
TEST_F(AutoplayRunTest, TheCutsceneRoadSeesThePropsTheCutsceneAndTheSceneGivenBack)
{
    EXPECT_EQ(Run({"--scene", "CutsceneSandbox", "--autoplay", "cutscene-road"}), 0) << output;
    for (const char* step : {"the-cart-with-its-worker",
                             "the-wheels-turn-with-the-worker",
                             "greeted-by-the-elder",
                             "the-elder-falls-silent",
                             "past-the-elder-again",
                             "no-second-greeting",
                             "musing-in-the-zone",
                             "the-zone-falls-silent",
                             "the-zone-speaks-again",
                             "the-wall-sunk",
                             "into-the-cut-scene",
                             "the-bars-up-the-arrows-popped",
                             "the-input-blocked-the-canvases-hidden",
                             "the-villager-made",
                             "the-villager-speaks",
                             "the-villager-says-both-lines",
                             "the-villager-at-his-mark",
                             "the-scene-given-back",
                             "the-end-heard-before-the-callback",
                             "the-arrows-back",
                             "the-lamp-blinks"})
        EXPECT_NE(output.find("Autoplay 'cutscene-road': step '" + std::string(step) + "' done after "),
                  std::string::npos)
            << step << "\n"
            << output;
    EXPECT_NE(output.find("of scene 'CutsceneSandbox'"), std::string::npos) << output;
}

} // namespace

namespace
{

// Each of the steps is logged done by the autoplay, in this order.
void ExpectStepsDoneInOrder(const std::string& output, const std::string& autoplay,
                            const std::vector<std::string>& steps)
{
    std::size_t at = 0;
    for (const std::string& step : steps)
    {
        const std::size_t found = output.find("Autoplay '" + autoplay + "': step '" + step + "' done after ", at);
        EXPECT_NE(found, std::string::npos) << step << " (after the steps before it) in\n" << output;
        if (found != std::string::npos)
            at = found;
    }
}

bool DoneAtOnce(const std::string& output, const std::string& autoplay, const std::string& step)
{
    return output.find("Autoplay '" + autoplay + "': step '" + step + "' done after 0.00 s") != std::string::npos;
}

// The main city's road over an empty folder, as its mission panel and arrows guide a player: the elder asked for at
// once with the arrows toward him, the Wood counted from his last word to 5, the quarry, its first Stone's work,
// then the raid with the arrows toward its step, the egg's cut-scene growing it meanwhile; the resume over the same
// folder asks for the raid at once.
TEST_F(AutoplayRunTest, TheMainCityRoadAsksForEachGoalInTurnAndTheResumeForTheRaidAtOnce)
{
    PastTheOpening();
    ASSERT_EQ(Run({"--scene", "MainCity", "--autoplay", "main-city-road"}), 0) << output;
    ExpectStepsDoneInOrder(output, "main-city-road",
                           {"the-elder-asked-for", "arrows-at-the-elder", "talk-to-the-elder", "the-wood-asked-for",
                            "collect-the-start-pile", "the-wood-counted-up", "pay-the-zone", "apply",
                            "the-egg-grows-starts", "the-quarry-work-asked-for", "worker-takes-the-quarry",
                            "wait-for-the-stone", "the-raid-asked-for", "arrows-at-the-raid-step", "the-egg-grows-ends",
                            "collect-the-stone"});
    for (const char* step : {"the-elder-asked-for", "arrows-at-the-elder", "the-wood-asked-for", "the-wood-counted-up",
                             "the-quarry-work-asked-for", "the-raid-asked-for", "arrows-at-the-raid-step"})
        EXPECT_TRUE(DoneAtOnce(output, "main-city-road", step)) << step << " in\n" << output;
    EXPECT_EQ(output.find("[warning]"), std::string::npos) << output;
    EXPECT_EQ(output.find("[error]"), std::string::npos) << output;

    ASSERT_EQ(Run({"--scene", "MainCity", "--autoplay", "main-city-resume"}), 0) << output;
    EXPECT_TRUE(DoneAtOnce(output, "main-city-resume", "the-raid-asked-for")) << output;
}

} // namespace

namespace
{

// The progression sandbox over an empty folder, then again over it: the first group's steps in turn and saved only
// whole, the bandit's step done 2 s after his death, the chest; after the restart the first group back whole and the
// second played again from the bandit to the flag, which finishes the scene.
TEST_F(AutoplayRunTest, TheProgressionRoadThenItsResumePlayBothGroupsAndFinishTheScene)
{
    ASSERT_EQ(Run({"--scene", "ProgressionSandbox", "--autoplay", "progression-road"}), 0) << output;
    ExpectStepsDoneInOrder(output, "progression-road",
                           {"take-the-wood", "the-wood-taken-0.2-s-apart", "pay-the-zone", "wait-for-the-crate",
                            "the-crate-counted-0-to-4", "the-crate-filled-2-s-after-the-wait-began",
                            "the-first-group-saved-whole-at-its-end", "fell-the-bandit",
                            "the-bandit-step-done-2-s-after-his-death", "open-the-chest", "the-sequence-asked-for"});
    EXPECT_EQ(output.find("[warning]"), std::string::npos) << output;
    EXPECT_EQ(output.find("[error]"), std::string::npos) << output;
    EXPECT_EQ(output.find("Finished Scene: "), std::string::npos) << output;
    const fs::path data = dir / "data";
    for (const char* step : {"sbxpr_wood", "sbxpr_zone", "sbxpr_wait", "sbxpr_crate"})
        EXPECT_EQ(Stored(data, "SBXPR_BOOL_DATA", std::string(step) + "_opened"), true) << step;
    // The bandit's and the chest's steps never keep a done flag: their group writes false.
    for (const char* step : {"sbxpr_bandit", "sbxpr_chest"})
        EXPECT_EQ(Stored(data, "SBXPR_BOOL_DATA", std::string(step) + "_opened"), false) << step;
    EXPECT_EQ(Stored(data, "GLOBAL_BOOL_DATA", "SBXPR_completed"), nullptr);

    ASSERT_EQ(Run({"--scene", "ProgressionSandbox", "--autoplay", "progression-resume"}), 0) << output;
    ExpectStepsDoneInOrder(output, "progression-resume",
                           {"the-first-group-restored-whole", "the-bandit-step-current-again", "fell-the-bandit",
                            "the-bandit-step-done-2-s-after-his-death", "open-the-chest",
                            "the-arrows-hidden-for-the-sequence", "the-sequence-plays", "the-sequence-ends",
                            "the-arrows-at-the-flag", "reach-the-flag", "the-scene-finished"});
    EXPECT_TRUE(DoneAtOnce(output, "progression-resume", "the-first-group-restored-whole")) << output;
    EXPECT_TRUE(DoneAtOnce(output, "progression-resume", "the-bandit-step-current-again")) << output;
    EXPECT_NE(output.find("Finished Scene: ProgressionSandbox"), std::string::npos) << output;
    EXPECT_EQ(output.find("[error]"), std::string::npos) << output;
    EXPECT_EQ(Stored(data, "GLOBAL_BOOL_DATA", "SBXPR_completed"), true);
}

// The dragon egg over one folder as a player meets it: half grown after the city's road, where the view walks up to
// its widget; whole once the map's raid road has won the camp and come back; then hatched into a red dragon that
// follows the hero, the hatching and the look kept.
TEST_F(AutoplayRunTest, TheEggGrowsOnTheCityAndRaidRoadsAndHatchesARedDragon)
{
    PastTheOpening();
    ASSERT_EQ(Run({"--scene", "MainCity", "--autoplay", "main-city-road"}), 0) << output;
    ASSERT_EQ(Run({"--scene", "MainCity", "--autoplay", "egg-view"}), 0) << output;
    ExpectStepsDoneInOrder(output, "egg-view", {"the-egg-half-grown", "walk-up-to-the-egg", "look-at-the-egg"});
    EXPECT_TRUE(DoneAtOnce(output, "egg-view", "the-egg-half-grown")) << output;

    ASSERT_EQ(Run({"--scene", "MainCity", "--autoplay", "map-raid-road"}), 0) << output;
    ExpectStepsDoneInOrder(output, "map-raid-road",
                           {"the-raid-step-is-done", "the-egg-grows-whole-starts", "the-egg-grows-whole-ends"});
    EXPECT_EQ(output.find("[error]"), std::string::npos) << output;

    ASSERT_EQ(Run({"--scene", "MainCity", "--autoplay", "egg-hatch"}), 0) << output;
    ExpectStepsDoneInOrder(output, "egg-hatch",
                           {"the-timer-runs", "complete-the-timer", "into-the-hatching-point", "grow-dragon",
                            "pick-the-red-look", "apply", "the-hero-is-free", "walk-off-with-the-dragon",
                            "the-dragon-follows"});
    EXPECT_EQ(output.find("[error]"), std::string::npos) << output;
    EXPECT_EQ(Stored(dir / "data", "GLOBAL_BOOL_DATA", "egg_raised"), true);
    EXPECT_EQ(Stored(dir / "data", "GLOBAL_INT_DATA", "gradon_visual"), 1) << "red";
}

// The opening's road started as a player starts, from the boot over an empty folder: the boot sends him into the
// intro, played through before the city's opening.
TEST_F(AutoplayRunTest, TheOpeningStartedFromTheBootPlaysTheIntroFirst)
{
    ASSERT_EQ(Run({"--scene", "Boot", "--autoplay", "main-city-opening"}), 0) << output;
    ExpectStepsDoneInOrder(output, "main-city-opening", {"start-Intro", "the-city-loads", "up", "take-the-logs"});
    EXPECT_EQ(output.find("[error]"), std::string::npos) << output;
    EXPECT_EQ(Stored(dir / "data", "GLOBAL_BOOL_DATA", "intro_finished"), true);
}

// A new player's first run, from the boot over an empty folder: the intro's street, its two squads fought down and
// their captives freed, the bridge struck, the river and the captured city, then the main city's opening to its logs;
// nothing of the intro is saved but the opening's flag. The next start over that folder lands in the city, past it.
TEST_F(AutoplayRunTest, TheFirstRunPlaysTheIntroThenTheCitysOpeningAndTheNextBootLandsInTheCity)
{
    ASSERT_EQ(Run({"--scene", "Boot", "--autoplay", "first-run"}), 0) << output;
    ExpectStepsDoneInOrder(output, "first-run",
                           {"start-Intro",
                            "past-the-fake-target",
                            "turned-back",
                            "among-the-intruders",
                            "into-the-rain",
                            "past-the-gates",
                            "the-side-gate-blocked",
                            "fight-the-first-squad",
                            "the-first-soldier-joins",
                            "fight-the-second-squad",
                            "the-second-soldier-joins",
                            "onto-the-bridge",
                            "into-the-strike",
                            "the-bridge-breaks",
                            "into-the-river",
                            "the-captured-city",
                            "the-city-loads",
                            "up",
                            "beat-the-bandit",
                            "take-the-logs"});
    EXPECT_NE(output.find("Autoplay 'first-run' finished: "), std::string::npos) << output;
    EXPECT_EQ(output.find("[warning]"), std::string::npos) << output;
    EXPECT_EQ(output.find("[error]"), std::string::npos) << output;
    EXPECT_EQ(Stored(dir / "data", "GLOBAL_BOOL_DATA", "intro_finished"), true);
    {
        engine::PrefsStore prefs(
            std::make_shared<engine::SqlitePrefsBackend>((dir / "data" / "prefs.sqlite").string()));
        for (const char* entry : {"intro_INT_DATA", "intro_LONG_DATA", "intro_BOOL_DATA", "intro_STRING_DATA"})
            EXPECT_FALSE(prefs.HasKey(entry)) << entry << ": the intro saves nothing";
    }

    ASSERT_EQ(Run({"--scene", "Boot", "--autoplay", "first-run-again"}), 0) << output;
    ExpectStepsDoneInOrder(output, "first-run-again",
                           {"start-MainCity", "the-opening-done-with", "the-hero-at-a-spawn-point"});
    EXPECT_EQ(output.find("start-Intro"), std::string::npos) << output;
    EXPECT_EQ(output.find("[error]"), std::string::npos) << output;
}

} // namespace
