#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "game/economy/SpendZones/Contracts/IResourceSpendZone.h"
#include "game/economy/SpendZones/Contracts/SpendZoneVisualType.h"
#include "game/economy/SpendZones/SpendData.h"
#include "game/economy/WorldResources/Contracts/ItemsMoverCurved.h"
#include "game/economy/WorldResources/Contracts/WorldResource.h"

#include <string>
#include <vector>

namespace Quorvane::Characters
{
class Character;
}

namespace Quorvane::Core::SaveLoad
{
class ISaveLoadSystem;
class UniqueObjectData;
} // namespace Quorvane::Core::SaveLoad

namespace Quorvane::InteractionZones
{
class InteractionZone;
}

namespace Quorvane::MetaStorages
{
class MetaResourcesSpendPoint;
}

namespace Quorvane::UI::World
{
class SpendZoneUIListener;
}

namespace Quorvane::WorldResources
{
class IWorldResourceCreator;
}

namespace Quorvane::SpendZones
{

// Where the player pays for progress: it takes the requested units from the character working in its interaction
// zone, one payment per interval (the time budget spread over all requested units): first an item he carries, of
// the first unfilled kind; with none, units from the inventory through his spend point (one of every unfilled kind
// at once, flying in from the panel's icons; or, above 26 requested units, one unit at once with at most one
// flying icon per `_minDelayBetweenSpawnIcons`).
//
// A paid count rises when the unit is taken; ResourceSpent follows when it lands (at once in the many-items mode).
// Every paid count above 0 is saved in the scene scope under owner's unique name + "_spzone_" + kind's short name
// when a unit is taken (so a quit while it flies loses nothing: it already left the inventory or the hands) and
// after each applied unit while the zone is incomplete. AllResourcesSpent comes once every target is met and
// nothing paid is still flying; completion itself saves nothing. A zone loaded paid in full (a quit during the
// last flights) raises it on the frame after it is shown.
//
// Calling order used by owners: Construct, Initialize, LoadSavedResourcesData, then show; on completion the owner
// clears the saved data and hides the zone.
class ResourceSpendZone final : public engine::Component, public IResourceSpendZone
{
public:
    using ZoneKindEvent = engine::Event<ResourceSpendZone&, WorldResources::WorldResourceType&>;
    using ZoneEvent = engine::Event<ResourceSpendZone&>;

    static constexpr int MAX_RESOURCES_TO_SPAWN_REAL_ITEMS = 26;

    // Stores the services and builds every kind's save key from the unique name.
    void Construct(engine::Ref<WorldResources::IWorldResourceCreator> worldResourceCreator,
                   engine::Ref<Core::SaveLoad::ISaveLoadSystem> saveLoadSystem,
                   const Core::SaveLoad::UniqueObjectData& uniqueObjectData);
    // Replaces the requested kinds, keyed from the Construct unique name; the interval and the mode stay those of
    // the last Initialize.
    void SetCustomTargetResourcesToSpend(std::vector<SpendData> resourcesToSpend);
    // Computes the interval and the mode; the first call also listens to the interaction zone and binds the panel.
    void Initialize();
    // Each kind's paid count from the scene scope (default 0, clamped to 0..target with a warning), shown on the
    // panel.
    void LoadSavedResourcesData();
    void ClearAllSavedData();

    void ShowInteractionZone();
    void ShowInteractionZoneImmediate();
    // Switches the zone's logic off, so the payer is dropped at once; items already flying still land and count.
    void HideInteractionZone();
    void HideInteractionZoneImmediate();

    bool IsFullyFilled() const;
    bool IsMovingItems() const { return _itemsMover.MovingItemsCount() > 0; }
    // The interaction zone's working point, where workers walk to pay. [Units: wu]
    engine::Vector3 InteractionZonePosition() const override;
    InteractionZones::InteractionZone* InteractionZone() const { return _interactionZone.Get(); }
    UI::World::SpendZoneUIListener* SpendZoneUI() const { return _spendZoneUI.Get(); }
    SpendZoneVisualType VisualType() const { return _visualType; }
    const std::vector<SpendData>& ResourcesToSpend() const { return _resourcesToSpend; }
    // The payment interval. [Units: s]
    float TimeToThrowOneResource() const { return _timeToThrowOneResource; }
    bool HasManyItemsToSpend() const { return _hasManyItemsToSpend; }

    // (zone, kind): one paid unit has been applied.
    ZoneKindEvent ResourceSpent;
    ZoneEvent AllResourcesSpent;

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void OnCharacterStartedJob(Characters::Character& character);
    void OnCharacterDoingJob(Characters::Character& character, float deltaTime);
    void OnItemMovedToDestination(WorldResources::WorldResource& item);
    bool TryPayCarriedItem(Characters::Character& character);
    bool TryPayFromInventory(MetaStorages::MetaResourcesSpendPoint& spendPoint);
    bool TryPayFast(MetaStorages::MetaResourcesSpendPoint& spendPoint);
    void ThrowItem(WorldResources::WorldResource& item);
    void SettleAtPanel(WorldResources::WorldResource& item, const WorldResources::WorldResourceType& resourceType);
    void ApplyUnit(WorldResources::WorldResourceType* resourceType);
    void SavePaidCounts();
    void CompleteLoadedPaymentOnNextFrame();
    engine::Vector3 IconPosition(const WorldResources::WorldResourceType& resourceType) const;
    engine::Transform& MoveToTarget() const;

    SpendZoneVisualType _visualType = SpendZoneVisualType::Workbench;
    // Time budget spread over all requested units. [Units: s]
    float _timeToThrowAllResources = 1.0f;
    // Least time between two flying icons in the many-items mode. [Units: s]
    float _minDelayBetweenSpawnIcons = 0.04f;
    std::vector<SpendData> _resourcesToSpend;
    WorldResources::ItemsMoverCurved<WorldResources::WorldResource> _itemsMover;
    // Where paid items fly; the mover's parent (the zone's own node when not set).
    engine::Ref<engine::Transform> _moveToTarget;
    // Radius around the target node for landing points. [Units: wu]
    float _maxDeviationFromTargetPoint = 1.0f;
    engine::Ref<InteractionZones::InteractionZone> _interactionZone;
    engine::Ref<UI::World::SpendZoneUIListener> _spendZoneUI;

    float _timeToThrowOneResource = 1.0f;
    float _passedTime = 0.0f;
    float _passedIconSpawnTime = 0.0f;
    bool _hasManyItemsToSpend = false;
    bool _initialized = false;
    // Shown while paid in full with nothing flying: AllResourcesSpent comes on the next frame.
    bool _completeWhenShown = false;
    std::string _uniqueName;
    engine::Ref<WorldResources::IWorldResourceCreator> _worldResourceCreator;
    engine::Ref<Core::SaveLoad::ISaveLoadSystem> _saveLoadSystem;
};

} // namespace Quorvane::SpendZones
