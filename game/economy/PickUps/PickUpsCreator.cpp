/*
 * Builds one pool per pick-up type from the template asset and hands out items from it. Initialize
 * has to run first: until then no type has a pool, and CreatePickUp logs an error and returns
 * null. The type read from each template is the key that later requests are looked up by.
 */
#include "game/economy/PickUps/PickUpsCreator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/serialize/FieldType.h"
#include "game/core/Helpers/Misconfigured.h"

#include <string>
#include <string_view>

namespace Quorvane::Environment::PickUps
{

namespace
{
// Finds the name by numeric value for the log messages; a value missing from the table reads as
// "Unknown".
std::string_view TypeName(PickUpType type)
{
    for (const engine::EnumValue& value : engine::EnumNames<PickUpType>::values)
        if (value.value == static_cast<int>(type))
            return value.name;
    return "Unknown";
}
} // namespace

void PickUpsCreator::Construct(engine::Ref<VFX::IInstancedParticlesPlayer> instancedParticlesPlayer)
{
    _instancedParticlesPlayer = std::move(instancedParticlesPlayer);
}

void PickUpsCreator::Initialize()
{
    if (_initialized)
        return;
    _initialized = true;
    AllGamePickUpsData* data = _allGamePickUpsData.Get();
    if (!data)
        Helpers::ThrowMisconfigured(*this, "PickUpsCreator", "Has No _allGamePickUpsData");
    const std::vector<engine::Ref<PickUp>>& templates = data->AllGamePickUps();
    // From the last to the first, so that of two templates of one type the earlier one ends in the pool.
    for (std::size_t i = templates.size(); i-- > 0;)
    {
        // The index has already been lowered here: three templates are visited as 2, 1, 0, and an
        // empty list never enters the loop.
        PickUp* templateItem = templates[i].Get();
        if (!templateItem)
        {
            engine::Log::Error("Pick Ups Data " + data->Name() + " Has No Pick Up At Index " + std::to_string(i) +
                                   "! It Is Skipped",
                               this);
            continue;
        }
        const PickUpType type = templateItem->GetPickUpType();
        // With two coins at indices 0 and 2, index 2 gets its pool first; at index 0 this finds
        // it, logs the clash, and the assignment below replaces that pool.
        if (PickUp* later = TemplateOf(type))
            engine::Log::Error("Pick Ups Data " + data->Name() + " Has More Than One Pick Up Of Type " +
                                   std::string(TypeName(type)) + "! Keeping " + templateItem->GetGameObject().Name() +
                                   ", Skipping " + later->GetGameObject().Name(),
                               this);
        // The callback captures its own copy of the reference, so it does not reach back into this
        // component when an item is made.
        engine::Ref<VFX::IInstancedParticlesPlayer> particles = _instancedParticlesPlayer;
        _allPools[type] = Quorvane::Pool::ComponentStackPool<PickUp>::CreateInitializableFast(
            templateItem, 0, &GetTransform(), true, [particles](PickUp& item) { item.Construct(particles); });
    }
}

PickUp* PickUpsCreator::TemplateOf(PickUpType pickUpType) const
{
    const auto it = _allPools.find(pickUpType);
    return it == _allPools.end() ? nullptr : it->second->Template();
}

PickUp* PickUpsCreator::CreatePickUp(PickUpType pickUpType, const engine::Vector3& position,
                                     const engine::Quaternion& rotation)
{
    const auto it = _allPools.find(pickUpType);
    if (it == _allPools.end())
    {
        engine::Log::Error("No Pick Up Of Type " + std::string(TypeName(pickUpType)) + " In " + GetGameObject().Name() +
                               "! Nothing Is Created",
                           this);
        return nullptr;
    }
    PickUp& item = it->second->GetItem();
    // A reused item may still be frozen with its collider off from its last pick-up, so its logic
    // is switched on again.
    item.EnableLogic();
    item.SetPositionAndRotation(position, rotation);
    return &item;
}

void PickUpsCreator::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_allGamePickUpsData", _allGamePickUpsData);
}

} // namespace Quorvane::Environment::PickUps
