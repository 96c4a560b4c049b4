#include "game/ui/Canvases/Contracts/SpentResourcesCanvas.h"

#include "game/economy/WorldResources/WorldResourceType.h"

namespace Quorvane::UI::SpentResources
{

void SpentResourcesCanvas::PlaySpentAnimationToCanvas(const engine::Vector3& worldPosition,
                                                      WorldResources::WorldResourceType& type)
{
    ++_iconsFlownToCanvas;
    _lastResourceType.Reset(&type);
    _lastFlightStart = worldPosition;
}

} // namespace Quorvane::UI::SpentResources
