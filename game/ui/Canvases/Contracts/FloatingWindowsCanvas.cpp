#include "game/ui/Canvases/Contracts/FloatingWindowsCanvas.h"

#include "engine/core/Transform.h"
#include "engine/serialize/FieldType.h"
#include "game/combat/Raid/Contracts/StaticRaidData.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/ui/Canvases/Contracts/CraftBenchOrderDisplay.h"

namespace Quorvane::UI
{

CraftBenchOrderDisplay& FloatingWindowsCanvas::ShowCraftBenchDisplay(engine::Transform& followTarget)
{
    CraftBenchOrderDisplay* display = _craftBenchOrderDisplay.Get();
    if (!display)
        Helpers::ThrowMisconfigured(*this, "FloatingWindowsCanvas", "has no _craftBenchOrderDisplay");
    _followTarget = engine::Ref<engine::Transform>(followTarget);
    return *display;
}

void FloatingWindowsCanvas::ShowOpenRaidWindow(engine::Transform& followTarget, Core::Raids::StaticRaidData& raid)
{
    _openRaidWindowTarget.Reset(&followTarget);
    _openRaidWindowRaid.Reset(&raid);
    _openRaidWindowShown = true;
}

void FloatingWindowsCanvas::HideOpenRaidWindow()
{
    _openRaidWindowShown = false;
}

void FloatingWindowsCanvas::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_craftBenchOrderDisplay", _craftBenchOrderDisplay);
}

} // namespace Quorvane::UI
