#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/characters/Characters/Contracts/IPositionProvider.h"
#include "game/economy/WorldJobs/Contracts/IJobWorker.h"
#include "game/economy/WorldResources/Contracts/ItemPose.h"
#include "game/economy/WorldResources/Contracts/ItemsMover.h"
#include "game/economy/WorldResources/Contracts/OutlineType.h"
#include "game/economy/WorldResources/Contracts/WorldResource.h"

#include <vector>

namespace Quorvane::WorldResources
{

class ItemStacker;

// A capacity-limited pile of world items, carried by a character or kept by a job storage, laid out by a
// stacker and animated by a mover that the subclass supplies. Counts change when an item is taken; the item
// may still be flying in. Nothing of it is saved.
//
// It initialises itself when its component wakes and advances its mover every frame with the scaled frame time.
// As a job worker it can do every work type, has no spend point and is its own pile.
class WorldResourcesHolder : public engine::Component,
                             public WorldJobs::JobResults::IJobWorker,
                             public Characters::IPositionProvider
{
public:
    using ResourceEvent = engine::Event<WorldResourcesHolder&, WorldResource&>;

    // The most items content may give a pile or a hand: each is an object of the scene, and a pile is filled
    // at once at a scene's start.
    static constexpr int MAX_RESOURCES_COUNT = 1000;

    int StoredResourcesCount() const { return static_cast<int>(_storedResources.size()); }
    bool HasStoredResources() const { return StoredResourcesCount() > 0; }
    bool HasSpaceForNewResources() const { return StoredResourcesCount() < _maxResourcesCount; }
    int MaxResourcesCount() const { return _maxResourcesCount; }
    // Capacity. [Limit: >= 0; content: 1 to MAX_RESOURCES_COUNT] Lowering it below the count keeps the items held.
    void SetMaxResourcesCount(int count) { _maxResourcesCount = count; }
    // Whether the mover has an item in flight.
    bool HasMovingItems() const;
    // Held items in order of arrival, oldest first.
    const std::vector<engine::Ref<WorldResource>>& StoredResources() const { return _storedResources; }

    // Once; later calls do nothing.
    void Initialize();

    // False, leaving the item untouched, when the pile is full; otherwise the item's logic goes off and it flies to
    // its place in the pile.
    bool TryAddResource(WorldResource& item);
    // World pose where the next item of the kind would sit: create an item there and add it, and it lands without
    // a visible flight (with a list stacker it flies from the origin to its point).
    ItemPose GetPositionAndRotationForNextItem(const WorldResourceType* resourceType) const;

    // Each returns the removed item, still parented under the holder (the caller moves it on), or null when there
    // is nothing to remove. Items above the removed one settle down onto what is left.
    WorldResource* RemoveStoredResource(WorldResource& item);
    WorldResource* RemoveLastStoredResource();
    // An index outside the held list logs an error and changes nothing.
    WorldResource* RemoveStoredResourceByIndex(int index);
    // Removes the newest item of the kind; false when none is held.
    bool TryRemoveResourceOfType(const WorldResourceType* resourceType, WorldResource*& item);
    bool HasResourceOfType(const WorldResourceType* resourceType) const;
    // The newest item of the kind and its index; null and -1 when none is held.
    bool HasResourceOfType(const WorldResourceType* resourceType, WorldResource*& item, int& index) const;
    int ResourcesCountOfType(const WorldResourceType* resourceType) const;

    ResourceEvent& WorldResourceAdded() { return _worldResourceAdded; }
    ResourceEvent& WorldResourceRemoved() { return _worldResourceRemoved; }

    // IJobWorker
    bool CanDoThisJob(const Characters::WorkType* workType) const override;
    bool HasMetaStorageSpendPoint() const override { return false; }
    MetaStorages::MetaResourcesSpendPoint* MetaResourcesSpendPoint() const override { return nullptr; }
    WorldResourcesHolder& ResourcesHolder() override { return *this; }
    // The holder's world position.
    engine::Vector3 Position() const override;

    OutlineType ResourceOutlineType() const { return _resourceOutlineType; }
    engine::Transform* ResourcesParent() const { return _resourcesParent.Get(); }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    virtual ItemsMover<WorldResource>& GetItemMover() = 0;
    virtual ItemStacker& GetItemStacker() = 0;
    virtual void OnInitialized() = 0;

    void Awake() override;
    void Update() override;

private:
    OutlineType _resourceOutlineType = OutlineType::Default;
    // Parent of the held items and of the mover's flights; the holder's own node when not set.
    engine::Ref<engine::Transform> _resourcesParent;
    int _maxResourcesCount = 3;
    std::vector<engine::Ref<WorldResource>> _storedResources;
    bool _initialized = false;
    ItemsMover<WorldResource>* _itemMover = nullptr;
    ItemStacker* _itemStacker = nullptr;
    std::vector<engine::Ref<WorldResource>> _resourcesAbove;
    ResourceEvent _worldResourceAdded;
    ResourceEvent _worldResourceRemoved;
};

} // namespace Quorvane::WorldResources
