#include "game/boot/GameTypes.h"

#include "game/core/CoreRegistration.h"

namespace Quorvane::Boot
{

void RegisterGameTypes(engine::ComponentRegistry& registry)
{
    Core::CoreRegistration::RegisterComponents(registry);
}

} // namespace Quorvane::Boot
