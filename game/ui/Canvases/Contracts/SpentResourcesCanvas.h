#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "game/ui/SpentResources/Contracts/TrackedPointResource.h"
#include "game/ui/SpentResources/Contracts/TrackedWorldResource.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine
{
class Canvas;
class RectTransform;
class Transform;
} // namespace engine

namespace Quorvane::CameraStuff
{
class IMainCameraProvider;
}

namespace Quorvane::Characters
{
class Character;
class LevelCharacters;
} // namespace Quorvane::Characters

namespace Quorvane::MetaStorages
{
class MetaResourcesSpendPoint;
}

namespace Quorvane::Pool
{
template <class T> class ComponentStackPool;
}

namespace Quorvane::WorldResources
{
class WorldResource;
class WorldResourceType;
} // namespace Quorvane::WorldResources

namespace Quorvane::UI::StoredResources
{
class StoredResourcesUI;
}

namespace Quorvane::UI::SpentResources
{

class SpentResourceDisplay;

// The HUD layer of resource icons that fly between the world and the resource counters: what the characters'
// spend points pick up, give out or pay from the inventory, the offers' rewards and the dragon's meals. Icons are
// pooled; a flight toward the world follows its target's projection every frame until it lands or the item it
// flies to is released (or its target is destroyed), then ends where the target last was. The icons never change
// the inventory.
//
// It counts every flight it was asked for and keeps the last one's kind, start and target, also before it is
// constructed, when it flies nothing.
class SpentResourcesCanvas : public engine::Component
{
public:
    // The visibility margin around the screen. [Units: viewport]
    static constexpr float VIEWPORT_MIN = -0.05f;
    static constexpr float VIEWPORT_MAX = 1.05f;

    SpentResourcesCanvas();
    ~SpentResourcesCanvas() override;

    // Keeps the services and the root canvas's rectangle, the space of every flight.
    void Construct(Characters::LevelCharacters& levelCharacters, CameraStuff::IMainCameraProvider& mainCameraProvider,
                   engine::Canvas& mainCanvas, StoredResources::StoredResourcesUI& storedResourcesUI);
    // Makes the icon pool and follows the spend points of every character, those made later too. Without icon
    // template or before Construct the run stops.
    void Initialize();

    // One icon of the kind from the world point to the kind's counter; no visibility check, not followed.
    void PlaySpentAnimationToCanvas(const engine::Vector3& worldPosition, WorldResources::WorldResourceType& type);
    // One icon of the kind from its counter to the world transform (a dragon's mouth), following it.
    void PlaySpentAnimationFromCanvasToWorld(WorldResources::WorldResourceType& resourceType,
                                             engine::Transform& target);
    // An icon from the pool with the kind's icon, flying between two canvas positions; null before Initialize.
    SpentResourceDisplay* PlaySpentAnimation(const engine::Vector2& startPoint, const engine::Vector2& targetPoint,
                                             WorldResources::WorldResourceType& resourceType);

    // A world position on the root canvas, through the main camera's viewport.
    engine::Vector2 WorldToCanvas(const engine::Vector3& worldPosition) const;
    // Whether a flight may start from or to the position: its viewport x and y within the margin, depth untested.
    bool IsVisible(const engine::Vector3& worldPosition) const;
    // The kind's counter (or the column while it has none shown) on the root canvas.
    engine::Vector2 CounterPositionOnCanvas(const WorldResources::WorldResourceType& resourceType) const;

    int IconsFlownToCanvasCount() const { return _iconsFlownToCanvas; }
    WorldResources::WorldResourceType* LastFlownResourceType() const { return _lastResourceType.Get(); }
    const engine::Vector3& LastFlightStart() const { return _lastFlightStart; }
    int IconsFlownToWorldCount() const { return _iconsFlownToWorld; }
    engine::Transform* LastFlightTarget() const { return _lastFlightTarget.Get(); }
    int TrackedWorldResourcesCount() const { return static_cast<int>(_trackedWorldResources.size()); }
    int TrackedPointResourcesCount() const { return static_cast<int>(_trackedPointResources.size()); }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void RegisterCharacter(Characters::Character& character);
    void OnResourceStartedPickingUp(MetaStorages::MetaResourcesSpendPoint& point,
                                    WorldResources::WorldResourceType& type);
    void OnRemovedResource(MetaStorages::MetaResourcesSpendPoint& point, WorldResources::WorldResourceType& type,
                           WorldResources::WorldResource& worldResource);
    void OnRequestedIconMove(MetaStorages::MetaResourcesSpendPoint& point, WorldResources::WorldResourceType& type,
                             const engine::Vector3& worldPosition);
    void OnMovedToDestination(SpentResourceDisplay& display);
    void OnTrackedResourceReleased(WorldResources::WorldResource& worldResource);
    void TrackWorldTarget(engine::Transform& target, WorldResources::WorldResource* worldResource,
                          SpentResourceDisplay& display);
    void RemoveTrackedWorldResource(std::size_t index);
    void UpdateEnabled();

    engine::Ref<SpentResourceDisplay> _displayTemplate;
    std::unique_ptr<Quorvane::Pool::ComponentStackPool<SpentResourceDisplay>> _displaysPool;
    engine::Ref<StoredResources::StoredResourcesUI> _storedResourcesUI;
    engine::Ref<engine::RectTransform> _canvasRect;
    engine::Ref<Characters::LevelCharacters> _allLevelCharacters;
    engine::Ref<CameraStuff::IMainCameraProvider> _mainCameraProvider;
    std::vector<TrackedWorldResource> _trackedWorldResources;
    std::vector<TrackedPointResource> _trackedPointResources;
    std::function<void(WorldResources::WorldResource&)> _trackedResourceReleased;
    std::vector<engine::Ref<MetaStorages::MetaResourcesSpendPoint>> _registeredPoints;
    bool _initialized = false;

    int _iconsFlownToCanvas = 0;
    engine::Ref<WorldResources::WorldResourceType> _lastResourceType;
    engine::Vector3 _lastFlightStart{0.0f};
    int _iconsFlownToWorld = 0;
    engine::Ref<engine::Transform> _lastFlightTarget;
};

} // namespace Quorvane::UI::SpentResources
