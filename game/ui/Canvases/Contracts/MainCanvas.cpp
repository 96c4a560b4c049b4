#include "game/ui/Canvases/Contracts/MainCanvas.h"

#include "engine/serialize/FieldType.h"
#include "game/ui/Canvases/Contracts/FloatingWindowsCanvas.h"
#include "game/ui/Canvases/Contracts/SpentResourcesCanvas.h"
#include "game/ui/Screens/Contracts/OfferClaimUI.h"

namespace Quorvane::UI
{

void MainCanvas::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_floatingWindows", _floatingWindows);
    visitor("_offerClaimUI", _offerClaimUI);
    visitor("_spentResourcesCanvas", _spentResourcesCanvas);
}

} // namespace Quorvane::UI
