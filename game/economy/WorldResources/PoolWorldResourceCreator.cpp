/*
 * Hands out world items from one pool per kind, building the pool when its kind is first
 * registered. Construct supplies the catalogue and has to come before Initialize, which registers
 * those kinds in advance; CreateResource registers any other on demand. The map, keyed by the
 * kind's address, decides whether a kind is known, while the lists keep the order of registration.
 */
#include "game/economy/WorldResources/PoolWorldResourceCreator.h"

#include "engine/serialize/FieldType.h"
#include "game/core/Pools/MissingTemplate.h"

namespace Quorvane::WorldResources
{

void PoolWorldResourceCreator::Construct(AllGameWorldResources* allGameWorldResources)
{
    _allGameWorldResources.Reset(allGameWorldResources);
}

void PoolWorldResourceCreator::Initialize()
{
    if (_initialized)
        return;
    if (const AllGameWorldResources* all = _allGameWorldResources.Get())
    {
        _worldResourcePools.reserve(static_cast<std::size_t>(all->ResourceTypesCount()));
        for (const engine::Ref<WorldResourceType>& kind : all->AllResourcesAsSpan())
            if (WorldResourceType* type = kind.Get())
                RegisterResource(*type);
    }
    // Set after the loop because RegisterResource picks the list by this flag: the catalogue's
    // kinds count as original, later ones as registered during gameplay.
    _initialized = true;
}

WorldResource& PoolWorldResourceCreator::CreateResource(WorldResourceType& resourceType,
                                                        const engine::Vector3& position,
                                                        const engine::Quaternion& rotation)
{
    // Returns early for a known kind and ensures that the lookup below finds an entry.
    RegisterResource(resourceType);
    WorldResourcePooledData& data = _worldResourcePools.at(&resourceType);
    WorldResource& item = data.Pool->GetItem();
    engine::Transform& transform = item.GetTransform();
    transform.SetPositionAndRotation(position, rotation);
    // A reused item can still carry the scale of its last use, so the template's scale, saved at
    // registration, is put back.
    transform.SetLocalScale(data.DefaultScale);
    return item;
}

void PoolWorldResourceCreator::RegisterResource(WorldResourceType& resourceType)
{
    if (_worldResourcePools.contains(&resourceType))
        return;
    WorldResource* resourceTemplate = resourceType.ResourceTemplate();
    // Nothing is stored yet at this point, so a kind without a template enters neither the map nor
    // the lists.
    if (!resourceTemplate)
        Quorvane::Pool::ThrowMissingTemplate("World Resource '" + resourceType.Name() + "'");
    WorldResourcePooledData data;
    data.DefaultScale = resourceTemplate->GetTransform().LocalScale();
    data.Pool = Quorvane::Pool::ComponentStackPool<WorldResource>::CreateInitializableFast(
        resourceTemplate, _initialItemsCount, _resourcesParent.Get(), _disableEnableItems, {});
    _worldResourcePools.emplace(&resourceType, std::move(data));
    (_initialized ? _registeredDuringGameplay : _originalRegisteredResources).emplace_back(&resourceType);
    _allResourcesLoadedInScene.emplace_back(&resourceType);
}

void PoolWorldResourceCreator::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_initialItemsCount", _initialItemsCount);
    visitor("_resourcesParent", _resourcesParent);
    visitor("_disableEnableItems", _disableEnableItems);
}

} // namespace Quorvane::WorldResources
