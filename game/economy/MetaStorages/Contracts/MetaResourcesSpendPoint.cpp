/*
 * Moves resource units between the world and an inventory. On the way in, AddResource starts the
 * flight, Update advances it, and the arrival handler credits the inventory and releases the item,
 * so the count rises on landing and not on pick-up. On the way out, TryGetResource debits the
 * inventory first and then creates the world item. Initialize has to run before the first item is
 * added, because it connects the mover's arrivals to the crediting.
 */
#include "game/economy/MetaStorages/Contracts/MetaResourcesSpendPoint.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/serialize/FieldType.h"
#include "game/core/Audio/Contracts/IGlobalAudioPlayer.h"
#include "game/core/Audio/Sounds/GlobalSoundsContainer.h"
#include "game/core/ServiceLocator/ProjectServices.h"
#include "game/economy/MetaStorages/Contracts/IMetaStorage.h"
#include "game/economy/WorldResources/Contracts/IWorldResourceCreator.h"

namespace Quorvane::MetaStorages
{

using WorldResources::WorldResource;
using WorldResources::WorldResourceType;

void MetaResourcesSpendPoint::Construct(engine::Ref<IMetaStorage> metaStorage,
                                        engine::Ref<WorldResources::IWorldResourceCreator> worldResourceCreator)
{
    _metaStorage = std::move(metaStorage);
    _worldResourceCreator = std::move(worldResourceCreator);
}

void MetaResourcesSpendPoint::Initialize()
{
    // Keeps the arrival handler subscribed a single time, so that one landing credits one unit.
    if (_initialized)
        return;
    _initialized = true;
    _itemMover.ItemMovedToDestination().Subscribe(this, &MetaResourcesSpendPoint::OnItemMovedToDestination);
    _itemMover.Initialize(&GetTransform());
    if (Audio::IGlobalAudioPlayer* audio = Core::ProjectServices::GetService<Audio::IGlobalAudioPlayer>())
    {
        _audioPlayer = audio;
        // The raw interface pointer cannot tell whether the service still exists, so a Ref to the
        // same object is kept beside it and PlayIfVisible tests both. If the cast fails, the Ref
        // is empty and this point stays silent.
        _audioPlayerObject = engine::Ref<engine::Object>(dynamic_cast<engine::Object*>(audio));
    }
}

void MetaResourcesSpendPoint::AddResource(WorldResource& item)
{
    PlayIfVisible(true, GetTransform().Position());
    _itemMover.MoveItemTo(item, engine::Vector3{0.0f}, engine::Random::RotationUniform());
    // An item without a kind still flies in, but it raises no event here and is released on
    // arrival without being stored.
    if (WorldResourceType* kind = item.ResourceType())
        ResourceStartedPickingUp.Raise(*this, *kind);
}

bool MetaResourcesSpendPoint::TryGetResource(WorldResourceType& resourceType, WorldResource*& item)
{
    item = nullptr;
    IMetaStorage* metaStorage = _metaStorage.Get();
    WorldResources::IWorldResourceCreator* creator = _worldResourceCreator.Get();
    // Both are checked before the removal: a unit taken out with no creator at hand would leave
    // the count without becoming an item.
    if (!metaStorage || !creator)
        return false;
    IMetaStorage* storage = nullptr;
    if (!metaStorage->TryRemoveResource(resourceType, storage))
        return false;
    const engine::Vector3 position = GetTransform().Position();
    item = &creator->CreateResource(resourceType, position, engine::Random::RotationUniform());
    // Switched off before the event below, so subscribers receive the item with its logic already
    // disabled.
    item->DisableLogic();
    PlayIfVisible(false, position);
    RemovedResource.Raise(*this, resourceType, *item);
    return true;
}

bool MetaResourcesSpendPoint::HasResourceOfType(const WorldResourceType& resourceType) const
{
    const IMetaStorage* metaStorage = _metaStorage.Get();
    return metaStorage && metaStorage->HasStoredResourcesOfType(resourceType);
}

// Units still in flight are not in the inventory's count yet; HasMovingItems tells whether there
// are some.
bool MetaResourcesSpendPoint::HasSpaceForNewItems() const
{
    const IMetaStorage* metaStorage = _metaStorage.Get();
    return metaStorage && metaStorage->HasSpaceForNewItems();
}

void MetaResourcesSpendPoint::SpawnMovingIcon(WorldResourceType& resourceType, const engine::Vector3& worldPosition)
{
    RequestedIconMove.Raise(*this, resourceType, worldPosition);
}

void MetaResourcesSpendPoint::TryPlaySpendSound()
{
    PlayIfVisible(false, GetTransform().Position());
}

void MetaResourcesSpendPoint::Update()
{
    _itemMover.UpdateItemMove(engine::Time::DeltaTime());
}

void MetaResourcesSpendPoint::OnDestroy()
{
    _itemMover.ItemMovedToDestination().UnsubscribeAll(this);
}

void MetaResourcesSpendPoint::OnItemMovedToDestination(WorldResource& item)
{
    // The kind is read before Release hands the item back, because the event at the end still
    // needs it.
    WorldResourceType* kind = item.ResourceType();
    IMetaStorage* metaStorage = _metaStorage.Get();
    IMetaStorage* storage = nullptr;
    const bool stored = kind && metaStorage && metaStorage->TryAddResource(*kind, storage);
    // Released whether or not the unit was stored, so a refused item does not stay at the
    // character.
    item.Release();
    if (stored)
        ResourcesAdded.Raise(*this, *kind);
}

void MetaResourcesSpendPoint::PlayIfVisible(bool pickUp, const engine::Vector3& position)
{
    if (!_audioPlayer || !_audioPlayerObject)
        return;
    const Core::Sounds::GlobalSoundsContainer& sounds = _audioPlayer->SoundsContainer();
    _audioPlayer->TryPlaySoundIfVisible(pickUp ? sounds.PickUpResource() : sounds.SpendResource(), position);
}

void MetaResourcesSpendPoint::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_itemMover", _itemMover);
}

} // namespace Quorvane::MetaStorages
