#include "game/boot/Sandbox/EconomySandboxBinder.h"

#include "engine/core/ConfigurationError.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/serialize/FieldType.h"
#include "game/characters/Characters/DefaultCharactersCreator.h"
#include "game/economy/MetaStorages/MainMetaStorage.h"
#include "game/economy/WorldResources/PoolWorldResourceCreator.h"

#include <string>

namespace Quorvane::Boot
{

void EconomySandboxBinder::Reflect(engine::FieldVisitor& visitor)
{
    ServiceBinder::Reflect(visitor);
    visitor("_mainMetaStorage", _mainMetaStorage);
    visitor("_worldResourceCreator", _worldResourceCreator);
    visitor("_charactersCreator", _charactersCreator);
}

void EconomySandboxBinder::RequireField(bool present, const char* field) const
{
    if (present)
        return;
    const std::string message = "EconomySandboxBinder '" + GetGameObject().Name() + "' has no " + field;
    engine::Log::Error(message, this);
    throw engine::ConfigurationError(message);
}

void EconomySandboxBinder::BindServices()
{
    RequireField(static_cast<bool>(_mainMetaStorage), "_mainMetaStorage");
    RequireField(static_cast<bool>(_worldResourceCreator), "_worldResourceCreator");
    RequireField(static_cast<bool>(_charactersCreator), "_charactersCreator");

    // In a gameplay scene's order: the inventory, the resource creator, then the characters creator.
    BindAs<MetaStorages::MainMetaStorage, MetaStorages::IMainMetaStorage>(*_mainMetaStorage);
    BindAs<WorldResources::PoolWorldResourceCreator, WorldResources::IWorldResourceCreator>(*_worldResourceCreator);
    BindAs<Characters::DefaultCharactersCreator, Characters::ICharactersCreator>(*_charactersCreator);
}

} // namespace Quorvane::Boot
