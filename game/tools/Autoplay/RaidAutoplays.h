#pragma once

#include "game/tools/Autoplay/AutoplayStep.h"

#include <vector>

namespace Quorvane::Tools::Autoplay
{

class AutoplayInput;
class AutoplayRegistry;

// The autoplays of the raid camp (start them in the main city once a raid with the hero runs, or with
// --scene RaidCamp over a fresh data folder):
// - "raid-road": from RaidCamp's load, the hero fights the two guards, walks through the gates they held, opens
//   the camp's chest, starts the boss fight and wins it, opens the reward chest, claims the reward and waits for
//   the main city.
// - "raid-chest": the same road up to the reward screen, then it stops with the open chest and the screen shown.
class RaidAutoplays
{
public:
    static constexpr const char* SceneName = "RaidCamp";
    static constexpr const char* ReturnSceneName = "MainCity";

    static void AddTo(AutoplayRegistry& registry);
    // The steps of "raid-road", for a road that goes on through the camp.
    static std::vector<AutoplayStep> RaidRoad(AutoplayInput& input);
};

} // namespace Quorvane::Tools::Autoplay
