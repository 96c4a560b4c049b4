/*
 * Keeps a limited store of world items and arranges them in piles, with a stacker choosing each
 * item's place and a mover flying the item there. Adding asks the stacker for a local pose, starts
 * the flight and records the item at once, so the store also counts items still in the air.
 * Removing takes the item out of its pile, has the items above it placed again and raises the
 * removal event last. Flights advance from Update, and both helpers are fetched on the first
 * Initialize.
 */
#include "game/economy/WorldResources/Contracts/WorldResourcesHolder.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/serialize/FieldLimits.h"
#include "engine/serialize/FieldType.h"
#include "game/economy/WorldResources/ItemStacker.h"

#include <string>

namespace Quorvane::WorldResources
{

// Also false before Initialize, when there is no mover yet.
bool WorldResourcesHolder::HasMovingItems() const
{
    return _itemMover && _itemMover->MovingItemsCount() > 0;
}

// Runs its body once. Adding and removing call it too, so the holder works even when used before
// its Awake.
void WorldResourcesHolder::Initialize()
{
    if (_initialized)
        return;
    _initialized = true;
    _itemMover = &GetItemMover();
    _itemStacker = &GetItemStacker();
    engine::Transform* parent = _resourcesParent.Get();
    // Poses given to the mover are local to this parent; without one set, the holder's own
    // transform serves.
    _itemMover->Initialize(parent ? parent : &GetTransform());
    _itemStacker->Initialize();
    OnInitialized();
}

bool WorldResourcesHolder::TryAddResource(WorldResource& item)
{
    // Checked before anything is touched, so a refused item keeps its outline, logic and place.
    // With a maximum of 5, the sixth item is refused.
    if (StoredResourcesCount() >= _maxResourcesCount)
        return false;
    Initialize();
    item.SetOutlineType(_resourceOutlineType);
    // Turns the collider off, so trigger volumes stop seeing the item while it is held.
    item.DisableLogic();
    const ItemPose pose = _itemStacker->AddItem(item);
    _itemMover->MoveItemTo(item, pose.position, pose.rotation);
    _storedResources.emplace_back(&item);
    _worldResourceAdded.Raise(*this, item);
    return true;
}

// World pose, unlike the local one used for flights. Before Initialize there is no stacker, and
// the holder's own pose is returned.
ItemPose WorldResourcesHolder::GetPositionAndRotationForNextItem(const WorldResourceType* resourceType) const
{
    if (!_itemStacker)
        return ItemPose{GetTransform().Position(), GetTransform().Rotation()};
    const ItemPose local = _itemStacker->GetLocalNextItemPositionAndRotation(resourceType);
    return ItemPose{_itemStacker->ToWorldPosition(local.position), _itemStacker->ToWorldRotation(local.rotation)};
}

WorldResource* WorldResourcesHolder::RemoveStoredResource(WorldResource& item)
{
    for (int i = 0; i < StoredResourcesCount(); ++i)
        if (_storedResources[static_cast<std::size_t>(i)].Get() == &item)
            return RemoveStoredResourceByIndex(i);
    return nullptr;
}

// An empty holder gives null quietly here, without the error that a bad index logs.
WorldResource* WorldResourcesHolder::RemoveLastStoredResource()
{
    if (!HasStoredResources())
        return nullptr;
    return RemoveStoredResourceByIndex(StoredResourcesCount() - 1);
}

WorldResource* WorldResourcesHolder::RemoveStoredResourceByIndex(int index)
{
    if (index < 0 || index >= StoredResourcesCount())
    {
        engine::Log::Error("Can't remove stored resource " + std::to_string(index) + " of '" + GetGameObject().Name() +
                               "': it holds " + std::to_string(StoredResourcesCount()),
                           this);
        return nullptr;
    }
    Initialize();
    WorldResource* item = _storedResources[static_cast<std::size_t>(index)].Get();
    // Later entries move down by one, so indices obtained earlier no longer fit.
    _storedResources.erase(_storedResources.begin() + index);
    if (!item)
        return nullptr; // destroyed with its scene meanwhile: nothing left to move

    // The pile settles onto its last item that is at rest below the removed one; the items above that one are
    // placed again (an item at rest flies to its new place, a flying one is re-aimed). An item that no pile holds
    // leaves the others as they are.
    _resourcesAbove.clear();
    if (const ItemStacker::ResourcesList* list = _itemStacker->GetStackedItemsWith(*item))
    {
        int itemIndex = -1;
        for (int i = 0; i < static_cast<int>(list->size()); ++i)
            if ((*list)[static_cast<std::size_t>(i)].Get() == item)
                itemIndex = i;
        if (itemIndex >= 0)
        {
            // For a pile A, B, C, D with C removed and B still flying, the search passes B and
            // stops at A; B and D are then placed again. If nothing below rests, stable stays null
            // and all the others are placed again.
            int stableIndex = -1;
            WorldResource* stable = nullptr;
            for (int i = itemIndex - 1; i >= 0; --i)
            {
                WorldResource* below = (*list)[static_cast<std::size_t>(i)].Get();
                if (below && !_itemMover->ItemIsMoving(*below))
                {
                    stable = below;
                    stableIndex = i;
                    break;
                }
            }
            for (int i = stableIndex + 1; i < static_cast<int>(list->size()); ++i)
                if (i != itemIndex)
                    _resourcesAbove.push_back((*list)[static_cast<std::size_t>(i)]);
            _itemStacker->SetNewLastStoredResource(stable, list);
        }
    }

    _itemMover->StopItemMoving(*item);
    // Goes from the bottom up, because each AddItem builds on the items added before it.
    for (const engine::Ref<WorldResource>& above : _resourcesAbove)
        if (WorldResource* resource = above.Get())
        {
            const ItemPose pose = _itemStacker->AddItem(*resource);
            _itemMover->ChangeMovingItemTargetPosition(*resource, pose.position, pose.rotation);
        }
    // Emptied before the event, since a handler may remove another item and use this shared list
    // again.
    _resourcesAbove.clear();

    // The item leaves with its logic still off and this holder's outline; whoever takes it must
    // change these if needed.
    _worldResourceRemoved.Raise(*this, *item);
    return item;
}

bool WorldResourcesHolder::TryRemoveResourceOfType(const WorldResourceType* resourceType, WorldResource*& item)
{
    int index = -1;
    if (!HasResourceOfType(resourceType, item, index))
        return false;
    item = RemoveStoredResourceByIndex(index);
    return item != nullptr;
}

bool WorldResourcesHolder::HasResourceOfType(const WorldResourceType* resourceType) const
{
    WorldResource* item = nullptr;
    int index = -1;
    return HasResourceOfType(resourceType, item, index);
}

// Searches from the newest entry back, so removal by type takes the latest match. Kinds are
// compared by pointer, and a null kind matches items without one. On failure item is null and
// index is -1.
bool WorldResourcesHolder::HasResourceOfType(const WorldResourceType* resourceType, WorldResource*& item,
                                             int& index) const
{
    for (int i = StoredResourcesCount() - 1; i >= 0; --i)
    {
        WorldResource* stored = _storedResources[static_cast<std::size_t>(i)].Get();
        if (stored && stored->ResourceType() == resourceType)
        {
            item = stored;
            index = i;
            return true;
        }
    }
    item = nullptr;
    index = -1;
    return false;
}

int WorldResourcesHolder::ResourcesCountOfType(const WorldResourceType* resourceType) const
{
    int count = 0;
    // Entries whose item was destroyed are skipped here, though they still take up room in the
    // store until removed.
    for (const engine::Ref<WorldResource>& stored : _storedResources)
        if (const WorldResource* item = stored.Get(); item && item->ResourceType() == resourceType)
            ++count;
    return count;
}

bool WorldResourcesHolder::CanDoThisJob(const Characters::WorkType*) const
{
    return true;
}

engine::Vector3 WorldResourcesHolder::Position() const
{
    return GetTransform().Position();
}

void WorldResourcesHolder::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_resourceOutlineType", _resourceOutlineType);
    visitor("_resourcesParent", _resourcesParent);
    engine::LimitedField<1, MAX_RESOURCES_COUNT>(visitor, "_maxResourcesCount", _maxResourcesCount);
}

void WorldResourcesHolder::Awake()
{
    Initialize();
}

void WorldResourcesHolder::Update()
{
    if (_itemMover)
        _itemMover->UpdateItemMove(engine::Time::DeltaTime());
}

} // namespace Quorvane::WorldResources
