#pragma once

namespace engine
{
class StartupHooks;
}

namespace Quorvane::Boot
{

// The game's start-up hooks, the code that runs with no scene asking for it (before the first scene, or once it
// has loaded), each under its owner's name. A run's start and a test that asks run them.
void RegisterStartupHooks(engine::StartupHooks& hooks);

} // namespace Quorvane::Boot
