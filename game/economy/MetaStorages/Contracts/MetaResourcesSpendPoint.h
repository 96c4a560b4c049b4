#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "game/economy/WorldResources/Contracts/ItemsMoverPushPull.h"
#include "game/economy/WorldResources/Contracts/WorldResource.h"

namespace Quorvane::Audio
{
class IGlobalAudioPlayer;
}

namespace Quorvane::WorldResources
{
class IWorldResourceCreator;
class WorldResourceType;
} // namespace Quorvane::WorldResources

namespace Quorvane::MetaStorages
{

class IMetaStorage;

// A character's transfer point between world items and the inventory: an item given to it flies into the
// character and is stored on arrival; a unit taken out of the inventory becomes a world item at the point.
//
// Construct, then Initialize (the character does both); the mover is advanced every frame with the scaled frame
// time. A unit whose arrival the inventory refuses (at a cap) is lost: its item goes back to its pool and
// ResourcesAdded is not raised.
class MetaResourcesSpendPoint : public engine::Component
{
public:
    using KindEvent = engine::Event<MetaResourcesSpendPoint&, WorldResources::WorldResourceType&>;
    using RemovedEvent =
        engine::Event<MetaResourcesSpendPoint&, WorldResources::WorldResourceType&, WorldResources::WorldResource&>;
    using IconMoveEvent =
        engine::Event<MetaResourcesSpendPoint&, WorldResources::WorldResourceType&, const engine::Vector3&>;

    void Construct(engine::Ref<IMetaStorage> metaStorage,
                   engine::Ref<WorldResources::IWorldResourceCreator> worldResourceCreator);
    // Once; later calls do nothing. Looks the audio player up among the project services.
    void Initialize();

    // Flies the item into the character with the pick-up sound.
    void AddResource(WorldResources::WorldResource& item);
    // One unit out of the inventory as a world item at the point, logic off; false and null when the inventory
    // gives none.
    bool TryGetResource(WorldResources::WorldResourceType& resourceType, WorldResources::WorldResource*& item);
    bool HasResourceOfType(const WorldResources::WorldResourceType& resourceType) const;
    // The inventory's answer; false without one.
    bool HasSpaceForNewItems() const;
    // An item is still flying in.
    bool HasMovingItems() const { return _itemMover.MovingItemsCount() > 0; }
    // Asks the interface to fly an icon of the kind toward the world point.
    void SpawnMovingIcon(WorldResources::WorldResourceType& resourceType, const engine::Vector3& worldPosition);
    void TryPlaySpendSound();

    IMetaStorage* MetaStorage() const { return _metaStorage.Get(); }
    bool IsInitialized() const { return _initialized; }

    // (point, kind): an item started flying into the character.
    KindEvent ResourceStartedPickingUp;
    // (point, kind): a flown item arrived and the inventory took its unit.
    KindEvent ResourcesAdded;
    // (point, kind, item): a unit left the inventory as this world item.
    RemovedEvent RemovedResource;
    // (point, kind, world position)
    IconMoveEvent RequestedIconMove;

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void OnItemMovedToDestination(WorldResources::WorldResource& item);
    void PlayIfVisible(bool pickUp, const engine::Vector3& position);

    WorldResources::ItemsMoverPushPull<WorldResources::WorldResource> _itemMover;
    engine::Ref<IMetaStorage> _metaStorage;
    engine::Ref<WorldResources::IWorldResourceCreator> _worldResourceCreator;
    Audio::IGlobalAudioPlayer* _audioPlayer = nullptr;
    engine::Ref<engine::Object> _audioPlayerObject;
    bool _initialized = false;
};

} // namespace Quorvane::MetaStorages
