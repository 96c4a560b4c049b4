#pragma once

#include "game/tools/Autoplay/AutoplayStep.h"

#include <string>

namespace Quorvane::Tools::Autoplay
{

class AutoplayInput;
class AutoplayRegistry;

// The autoplays of the main city's dragon egg (start them with --scene MainCity):
// - "egg-view", over a data folder "main-city-road" ran in: the hero walks up to the egg's widget, which shows the
//   half-grown egg's bar, and stands there;
// - "egg-hatch", over a data folder "map-raid-road" ran in after that: the hatching timer is completed as the
//   developers' cheat menu completes it, the hero walks into the hatching point, presses "GROW DRAGON", picks the
//   red look's card and applies it; the new dragon follows him as he walks off, and the game quits.
class DragonAutoplays
{
public:
    static constexpr const char* SceneName = "MainCity";
    // The egg cut-scene's length: its particles 2 s in, its end 2 s later. [Units: s]
    static constexpr float EggCutsceneLength = 4.0f;

    static void AddTo(AutoplayRegistry& registry);

    // A road meets the egg growing: the first step is done once the egg's cut-scene holds the hero's input, the
    // second once it has given it back, the egg grown to `progress` (0..1) in its share of steps, on its widget and
    // in its scale. Seen from its start, the cut-scene lasted `EggCutsceneLength`; met under way (behind a scene
    // change's fade), no longer. The road's other steps may run between the two.
    struct EggGrowth
    {
        AutoplayStep begins;
        AutoplayStep ends;
    };
    static EggGrowth MeetTheEggGrowing(AutoplayInput& input, const std::string& name, float progress,
                                       bool seenFromItsStart);
};

} // namespace Quorvane::Tools::Autoplay
