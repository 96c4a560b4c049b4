#pragma once

namespace Quorvane::Tools::Autoplay
{

class AutoplayRegistry;

// The autoplays over the economy sandbox (start it with --scene EconomySandbox):
// - "economy-sandbox-pay": the hero takes the Wood laid under him, walks into the bakery's zone and pays it,
//   walks to the Stone beside him, takes it and pays it too, until the zone holds all six;
// - "economy-sandbox-resume", over the same data folder after that: the zone holds the six paid items again;
// - "economy-sandbox-timeout": the hero stands in the zone waiting for the bakery to open, which his hands
//   alone can't pay for: the step "open-the-bakery" times out.
class SandboxAutoplays
{
public:
    static constexpr const char* SceneName = "EconomySandbox";

    static void AddTo(AutoplayRegistry& registry);
};

} // namespace Quorvane::Tools::Autoplay
