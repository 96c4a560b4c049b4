#pragma once

namespace Quorvane::Tools::Autoplay
{

class AutoplayRegistry;

// The autoplay over the squad sandbox (start it with --scene SquadSandbox over a fresh data folder):
// - "squad-road": the hero hires the candidate for Wood and waits out the hire, walks out of his zone and back
//   in, accepts the upgrade for Stone, opens the variants and picks "melee_2b", then stops with the upgrade
//   screen showing the dressed soldier in its picture.
class SquadAutoplays
{
public:
    static constexpr const char* SceneName = "SquadSandbox";

    static void AddTo(AutoplayRegistry& registry);
};

} // namespace Quorvane::Tools::Autoplay
