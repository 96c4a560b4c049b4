#include "game/ui/Canvases/Contracts/SpentResourcesCanvas.h"

#include "engine/core/Transform.h"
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

void SpentResourcesCanvas::PlaySpentAnimationFromCanvasToWorld(WorldResources::WorldResourceType& resourceType,
                                                               engine::Transform& target)
{
    ++_iconsFlownToWorld;
    _lastResourceType.Reset(&resourceType);
    _lastFlightTarget.Reset(&target);
}

} // namespace Quorvane::UI::SpentResources
