#include "game/boot/GameTypes.h"

#include "game/core/CoreRegistration.h"
#include "game/ui/UiRegistration.h"

namespace Quorvane::Boot
{

void RegisterGameTypes(engine::ComponentRegistry& registry)
{
    Core::CoreRegistration::RegisterComponents(registry);
    UI::UiRegistration::RegisterComponents(registry);
}

} // namespace Quorvane::Boot
