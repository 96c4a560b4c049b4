#pragma once

#include "game/tools/Autoplay/AutoplayStep.h"

#include <vector>

namespace Quorvane::Tools::Autoplay
{

class AutoplayInput;
class AutoplayRegistry;
class GuidanceWatch;

// The autoplays over the main city (start it with --scene MainCity, or boot into it):
// - "main-city-road": the hero walks to the elder and hears him out, collects the start pile of Wood, pays the
//   quarry's zone with it, picks the one card and applies it; the worker takes the quarry, the hero waits for its
//   first Stone and collects it. On the way the mission panel asks for each of these in turn and the arrows lead to
//   the elder, then to the raid step;
// - "main-city-resume", over the same data folder after that: the inventory counts are back, the panel asks for the
//   raid at once, the quarry stands open with its zone hidden and the worker takes it again.
class MainCityAutoplays
{
public:
    static constexpr const char* SceneName = "MainCity";

    static void AddTo(AutoplayRegistry& registry);

    // The road's first leg: the scene up, the elder asked for with the arrows toward him, the walk to him and his
    // words heard, the Wood asked for.
    static std::vector<AutoplayStep> ToTheElder(AutoplayInput& input, GuidanceWatch& guide);
    // The first leg, then the start pile until the second Wood has landed.
    static std::vector<AutoplayStep> ToTheSecondWood(AutoplayInput& input);
};

} // namespace Quorvane::Tools::Autoplay
