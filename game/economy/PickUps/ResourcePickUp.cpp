/*
 * Lets a player with a meta storage take the item and adds the configured resource type to that
 * storage.
 */
#include "game/economy/PickUps/ResourcePickUp.h"

#include "engine/core/Log.h"
#include "engine/serialize/FieldType.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/characters/Player/Contracts/Player.h"
#include "game/economy/MetaStorages/Contracts/IMetaStorage.h"
#include "game/economy/WorldResources/WorldResourceType.h"

namespace Quorvane::Environment::PickUps
{

bool ResourcePickUp::ShouldBePickedUpBy(Characters::Character* character) const
{
    // The cast yields null for a null character as well as for a non-player, so HasMetaStorage is
    // never called on null.
    return dynamic_cast<const Characters::Player*>(character) != nullptr && character->HasMetaStorage();
}

void ResourcePickUp::ApplyPickedUpAction(Characters::Character& character)
{
    MetaStorages::IMetaStorage* inventory = character.MetaStorage();
    WorldResources::WorldResourceType* kind = _resourceType.Get();
    // A character without a storage is passed over silently, whereas a missing resource type is a
    // setup mistake and gets logged.
    if (!inventory)
        return;
    if (!kind)
    {
        engine::Log::Error("Resource Pick Up " + GetGameObject().Name() + " Has No Resource Type! Nothing Is Added",
                           this);
        return;
    }
    // Receives the storage that TryAddResource reports back; it is not used afterwards.
    MetaStorages::IMetaStorage* storage = nullptr;
    inventory->TryAddResource(*kind, storage);
}

void ResourcePickUp::Reflect(engine::FieldVisitor& visitor)
{
    PickUp::Reflect(visitor);
    visitor("_resourceType", _resourceType);
}

} // namespace Quorvane::Environment::PickUps
