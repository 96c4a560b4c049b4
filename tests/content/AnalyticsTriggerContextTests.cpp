// The analytics triggers' context names double as global save keys (each marks its trigger as reported), so
// every name the content gives is unique and is no other global key of the game: not one of the keys the code
// names, nor one that a run of the main city writes.

#include "game/boot/ClearGameDataIfSawmillNotOpened.h"
#include "game/characters/Player/GlobalPlayerProgression.h"
#include "game/combat/GlobalMap/GlobalMap.h"
#include "game/combat/Raid/GlobalRaidsSaving.h"
#include "game/combat/Squad/GlobalPlayerSquadData.h"
#include "game/core/SaveLoad/SaveLoadConstants.h"
#include "game/level/Tutorial/CraftItemsTutorial.h"
#include "game/level/Tutorial/RaidSkipTutorial.h"
#include "game/level/Tutorial/RaidStartTutorial.h"
#include "game/level/Tutorial/SelectVariantTutorial.h"
#include "game/sdk/Analytics/Triggers/ShowRateUsAfterTarget.h"
#include "game/sdk/Analytics/VandrelAnalytics.h"
#include "tests/content/ContentFixture.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

namespace QuorvaneTests
{
namespace
{

namespace fs = std::filesystem;

// Every AnalyticsEventData asset of the content: its context name by its file.
std::map<std::string, std::string> TriggerContexts()
{
    // Keyed by file rather than by name, so two assets that share a context name stay two entries
    // and the test can still see the clash.
    std::map<std::string, std::string> contexts;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(QUORVANE_CONTENT_DIR) / "assets"))
    {
        // The walk also yields directories and other kinds of file; only regular .json files are
        // opened.
        if (!entry.is_regular_file() || entry.path().extension() != ".json")
            continue;
        std::ifstream in(entry.path());
        // With exceptions turned off, a file that does not parse gives a discarded value instead
        // of ending the walk. The object check below then skips it, and that check has to come
        // first, since value() throws on anything but an object.
        const nlohmann::json asset = nlohmann::json::parse(in, nullptr, false);
        if (!asset.is_object() || asset.value("type", "") != "AnalyticsEventData")
            continue;
        const nlohmann::json fields = asset.value("fields", nlohmann::json::object());
        // An asset that leaves the field out counts under "event_name", so two such assets clash
        // with each other like any other duplicate.
        contexts[entry.path().lexically_relative(QUORVANE_CONTENT_DIR).string()] =
            fields.value("_eventContextName", "event_name");
    }
    return contexts;
}

// The global keys the code names.
std::set<std::string> NamedGlobalKeys()
{
    using namespace Quorvane;
    // Most keys come from the constants and follow a change of their value. The last two are
    // spelled out here and have to be kept in step by hand.
    return {
        std::string(Core::SaveLoad::SaveLoadConstants::FIRST_LAUNCH_KEY),
        std::string(Core::SaveLoad::SaveLoadConstants::FIRST_LEVEL_LOADED),
        Core::AnalyticsAndAdvertisement::VandrelAnalytics::CURRENT_LEVEL_KEY,
        Core::AnalyticsAndAdvertisement::VandrelAnalytics::LAST_STARTED_TARGET_KEY,
        Core::AnalyticsAndAdvertisement::ShowRateUsAfterTarget::RATE_US_SHOWED,
        Map::GlobalMap::AVAILABLE_FOR_PLAYER_KEY,
        std::string(Combat::PlayerSquad::GlobalPlayerSquadData::PLAYER_SQUAD_DATA_KEY),
        std::string(Combat::PlayerSquad::GlobalPlayerSquadData::NEXT_SOLDIER_UID_KEY),
        std::string(Combat::Raid::GlobalRaidsSaving::ACTIVE_RAIDS_KEY),
        Tutorial::UI::SelectVariantTutorial::SELECTION_VARIANT_TUTORIAL_COMPLETED_KEY,
        std::string(Tutorial::RaidStartTutorial::RAID_TUTORIAL_COMPLETED_KEY),
        std::string(Tutorial::CraftItemsTutorial::CRAFT_ITEMS_TUTORIAL_COMPLETED_KEY),
        std::string(Tutorial::RaidSkipTutorial::SKIP_RAID_TUTORIAL_COMPLETED_KEY),
        Boot::ClearGameDataIfSawmillNotOpened::SAWMILL_OPENED_KEY,
        Boot::ClearGameDataIfSawmillNotOpened::INTRO_FINISHED_KEY,
        std::string(Characters::GlobalPlayerProgression::PLAYER_WEAPON_LEVEL_KEY),
        "sound_on",
        "vibration_on",
    };
}

class MainCityRun : public StoredGameFixture
{
protected:
    MainCityRun() : StoredGameFixture("MainCity") {}

    // The keys of every global entry the store holds once the game has written what it holds.
    std::set<std::string> WrittenGlobalKeys()
    {
        std::set<std::string> keys;
        // Global values are split by type into entries such as GLOBAL_INT_DATA; a kind missing
        // from this list would go unchecked.
        for (const char* kind : {"_INT_DATA", "_LONG_DATA", "_BOOL_DATA", "_STRING_DATA"})
        {
            // An entry whose text is not a JSON object adds no keys.
            const nlohmann::json entry = nlohmann::json::parse(Entry(std::string("GLOBAL") + kind), nullptr, false);
            if (!entry.is_object())
                continue;
            for (const nlohmann::json& item : entry.value("_items", nlohmann::json::array()))
                keys.insert(item.value("Key", ""));
        }
        return keys;
    }
};

TEST_F(MainCityRun, EachTriggerContextIsUniqueAndNoOtherGlobalKey)
{
    const std::map<std::string, std::string> contexts = TriggerContexts();
    // Without content the loops below would have nothing to compare and would pass, so the test
    // stops here.
    ASSERT_FALSE(contexts.empty()) << "the main city's chain has its trigger data in the content";
    std::map<std::string, std::string> byName;
    for (const auto& [file, name] : contexts)
    {
        // emplace keeps the first file of a name. If a.json and b.json both give "x", the second
        // call returns added as false with at->second still a.json, so the message can name both.
        const auto [at, added] = byName.emplace(name, file);
        EXPECT_TRUE(added) << "'" << name << "' is named by both " << at->second << " and " << file;
    }

    Start();
    // Only keys written within these five seconds are compared. A trigger that reported in that
    // time would have saved its own context name, which would then count as a clash.
    t->StepSeconds(5.0);
    const std::set<std::string> written = WrittenGlobalKeys();
    // An empty set would let every check against the written keys pass.
    EXPECT_FALSE(written.empty()) << "the run writes global keys";
    const std::set<std::string> named = NamedGlobalKeys();
    // Each name comes up once, under the first file that gave it.
    for (const auto& [name, file] : byName)
    {
        EXPECT_FALSE(named.contains(name)) << file << ": '" << name << "' is a global key of the game";
        EXPECT_FALSE(written.contains(name)) << file << ": '" << name << "' is a global key a run writes";
    }
}

} // namespace
} // namespace QuorvaneTests
