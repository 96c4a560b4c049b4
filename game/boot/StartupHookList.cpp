#include "game/boot/StartupHookList.h"

#include "engine/core/StartupHooks.h"
#include "game/sdk/Pexilo/PexiloConfig.h"

namespace Quorvane::Boot
{

void RegisterStartupHooks(engine::StartupHooks& hooks)
{
    // Each owner adds its hooks here, in the order they must run within their phase.
    PexiloConfig::AddStartupHook(hooks);
}

} // namespace Quorvane::Boot
