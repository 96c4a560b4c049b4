#include "game/boot/Sandbox/CharactersSandboxBinder.h"

#include "engine/core/ConfigurationError.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/serialize/FieldType.h"
#include "game/characters/Characters/DefaultCharactersCreator.h"

#include <string>

namespace Quorvane::Boot
{

void CharactersSandboxBinder::Reflect(engine::FieldVisitor& visitor)
{
    ServiceBinder::Reflect(visitor);
    visitor("_charactersCreator", _charactersCreator);
}

void CharactersSandboxBinder::BindServices()
{
    Characters::DefaultCharactersCreator* creator = _charactersCreator.Get();
    if (!creator)
    {
        const std::string message =
            "CharactersSandboxBinder '" + GetGameObject().Name() + "' has no _charactersCreator";
        engine::Log::Error(message, this);
        throw engine::ConfigurationError(message);
    }
    BindAs<Characters::DefaultCharactersCreator, Characters::ICharactersCreator>(*creator);
}

} // namespace Quorvane::Boot
