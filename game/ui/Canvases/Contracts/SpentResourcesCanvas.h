#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

namespace engine
{
class Transform;
}

namespace Quorvane::WorldResources
{
class WorldResourceType;
}

namespace Quorvane::UI::SpentResources
{

// The HUD layer of resource icons that fly between the world and the resource counters. It stands so far as the
// offers use it: it counts the icons it was asked to fly to the counters and from them into the world, and keeps the
// last one's kind, start and target.
class SpentResourcesCanvas : public engine::Component
{
public:
    // One flying icon of the kind from the world point to the kind's counter.
    void PlaySpentAnimationToCanvas(const engine::Vector3& worldPosition, WorldResources::WorldResourceType& type);

    int IconsFlownToCanvasCount() const { return _iconsFlownToCanvas; }
    WorldResources::WorldResourceType* LastFlownResourceType() const { return _lastResourceType.Get(); }
    const engine::Vector3& LastFlightStart() const { return _lastFlightStart; }

    // One flying icon of the kind from its counter to the world transform (a dragon's mouth).
    void PlaySpentAnimationFromCanvasToWorld(WorldResources::WorldResourceType& resourceType,
                                             engine::Transform& target);
    int IconsFlownToWorldCount() const { return _iconsFlownToWorld; }
    engine::Transform* LastFlightTarget() const { return _lastFlightTarget.Get(); }

private:
    int _iconsFlownToCanvas = 0;
    engine::Ref<WorldResources::WorldResourceType> _lastResourceType;
    engine::Vector3 _lastFlightStart{0.0f};
    int _iconsFlownToWorld = 0;
    engine::Ref<engine::Transform> _lastFlightTarget;
};

} // namespace Quorvane::UI::SpentResources
