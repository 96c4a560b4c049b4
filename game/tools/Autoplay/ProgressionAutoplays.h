#pragma once

namespace Quorvane::Tools::Autoplay
{

class AutoplayRegistry;

// The autoplays over a scene's progression of steps:
// - "main-city-wood" (--scene MainCity): the main city's road up to the second Wood landing, the panel counting it;
// - "progression-road" (--scene ProgressionSandbox): the hero takes the three laid Wood, about 0.2 s apart, pays the
//   zone with them, waits 2 s for the crate to be filled and sees it counted 0 to 4, nothing saved until that first
//   group is done; then fells the bandit (his step done 2 s after his death) and opens the chest, and the game quits;
// - "progression-resume", over the same data folder after that: the first group is back whole, the bandit stands
//   again as the current step; the hero fells him, opens the chest, watches the cut-scene with the arrows hidden,
//   follows the arrows to the flag and reaches it, which finishes the scene.
class ProgressionAutoplays
{
public:
    static constexpr const char* SandboxName = "ProgressionSandbox";

    static void AddTo(AutoplayRegistry& registry);
};

} // namespace Quorvane::Tools::Autoplay
