#pragma once

#include "game/tools/Autoplay/AutoplayStep.h"

#include <vector>

namespace Quorvane::Tools::Autoplay
{

class AutoplayInput;
class AutoplayRegistry;

// The autoplays over the world map, from the main city after "main-city-road" over the same data folder:
// - "map-raid-road": the city's raid step makes raid_camp the mission raid; the hero walks into the map's zone and
//   the map opens; a tap on the Forest opens its raids, raid_camp the next target in the first row; entering it,
//   pressing the hero and starting sends him alone; his icon runs from the city by the Sandbox to the Forest; a
//   tap on it shows the raid's progress, whose skip (the ad stand-in granting it) loads RaidCamp; "raid-road"
//   plays there, and back in the city the raid step is done, the map available and its button shown;
// - "map-view": the same up to the start, then the map stays open for five seconds, the icon on its way, and
//   the autoplay ends there for a screenshot.
class MapAutoplays
{
public:
    static constexpr const char* SceneName = "MainCity";
    static constexpr const char* RaidSceneName = "RaidCamp";
    // How long the raid has run when "map-view" ends. [Units: s]
    static constexpr float ViewAfterStart = 5.0f;

    // "map-raid-road"'s steps from the city's start to the skip of the hero's way (named "skip-the-way"), which
    // loads RaidCamp, without the ad stand-in granting it: for roads that check more along the way.
    static std::vector<AutoplayStep> StepsToTheSkip(AutoplayInput& input);

    static void AddTo(AutoplayRegistry& registry);
};

} // namespace Quorvane::Tools::Autoplay
