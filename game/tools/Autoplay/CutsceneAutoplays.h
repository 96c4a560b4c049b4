#pragma once

namespace Quorvane::Tools::Autoplay
{

class AutoplayRegistry;

// The autoplays over the cut-scene sandbox (start it with --scene CutsceneSandbox and a fresh data folder):
// - "cutscene-road": the cart with its worker; the elder's greeting on the way; the hero's musing in the zone; the
//   wall sunk a second after he stands before it; into the cut-scene's trigger, where the cut-scene takes over
//   (bars shown, arrows popped); the villager made, his two lines, his mark; the scene given back at the end, the
//   arrows back once the hero walks on; the lamp blinking.
// - "cutscene-dialog": into the cut-scene, then a second after the villager's first line shows.
class CutsceneAutoplays
{
public:
    static constexpr const char* SceneName = "CutsceneSandbox";

    static void AddTo(AutoplayRegistry& registry);
};

} // namespace Quorvane::Tools::Autoplay
