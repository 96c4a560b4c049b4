#pragma once

#include "engine/prefs/PrefsBackend.h"
#include "engine/prefs/PrefsStore.h"

#include <string>

namespace QuorvaneTests
{

// What the "main-city-opening" road leaves in a data folder, for the city's other roads and their tests, which start
// past the opening as the app's runs do after it: "intro_finished" saved and the logs step opened. The Log it hands
// over is left out: no other road counts Log.
inline constexpr const char* OpeningGlobalBools = R"({"_items":[{"Key":"intro_finished","Value":true}]})";
inline constexpr const char* OpeningCityBools = R"({"_items":[{"Key":"main_city_take_logs_opened","Value":true}]})";

// Into a store the game has not opened yet.
inline void SeedTheMainCityOpeningDone(engine::IPrefsBackend& store)
{
    store.Commit(
        {{"GLOBAL_BOOL_DATA", std::string(OpeningGlobalBools)}, {"main_city_BOOL_DATA", std::string(OpeningCityBools)}},
        false);
}

// Into the running engine's store, before the game's first scene reads it.
inline void SeedTheMainCityOpeningDone(engine::PrefsStore& prefs)
{
    prefs.SetString("GLOBAL_BOOL_DATA", OpeningGlobalBools);
    prefs.SetString("main_city_BOOL_DATA", OpeningCityBools);
}

} // namespace QuorvaneTests
