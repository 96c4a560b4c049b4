#pragma once

#include "game/tools/Autoplay/AutoplayStep.h"

#include <vector>

namespace Quorvane::Tools::Autoplay
{

class AutoplayInput;
class AutoplayRegistry;

// The autoplays of the first run:
// - "main-city-opening": MainCity over an empty data folder (--scene MainCity): the hero lies knocked out at the
//   opening's spawn point and gets up, is asked to look around, walks into the bandit's trigger, beats the bandit,
//   is asked for the logs and takes them off the cart; then it quits, with "intro_finished" saved. Started from Boot
//   over an empty folder it plays the intro first, as "first-run". The city's other roads start over a folder this
//   one has run in;
// - "first-run", from Boot over an empty data folder (--scene Boot): the intro's calm city trigger by trigger, each
//   squad fought until it has fallen, across the bridge to the strike, the fall into the river and the captured
//   city, then the main city's opening as "main-city-opening" plays it;
// - "first-run-again", from Boot over the folder "first-run" has run in: the main city at once, the opening's object
//   off and the hero at a spawn point;
// - "intro-bridge" (--scene Intro): the intro's street onto the bridge, ending while a catapult's fireball flies.
class IntroAutoplays
{
public:
    static constexpr const char* SceneName = "Intro";
    static constexpr const char* MainCitySceneName = "MainCity";

    static void AddTo(AutoplayRegistry& registry);

    // The main city's opening from the city's load to the logs taken, for any road that reaches the city fresh.
    static std::vector<AutoplayStep> MainCityOpening(AutoplayInput& input);
};

} // namespace Quorvane::Tools::Autoplay
