/*
 * BindServices checks four scene references and then registers the objects behind them as level
 * services, each through its concrete type and the interface it is offered as. The objects are
 * scene components that the binder refers to and does not create.
 */
#include "game/boot/Sandbox/AiSandboxBinder.h"

#include "engine/serialize/FieldType.h"
#include "game/characters/AI/Contracts/IRestPointProvider.h"
#include "game/characters/AI/RestPoints/LevelRestPoints.h"
#include "game/characters/Characters/DefaultCharactersCreator.h"
#include "game/combat/Weapons/GameHandWeapons.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/core/VFX/GlobalInstancedParticlesPlayer.h"

#include <string>

namespace Quorvane::Boot
{

void AiSandboxBinder::Reflect(engine::FieldVisitor& visitor)
{
    ServiceBinder::Reflect(visitor);
    visitor("_charactersCreator", _charactersCreator);
    visitor("_particlesPlayer", _particlesPlayer);
    visitor("_handWeapons", _handWeapons);
    visitor("_restPoints", _restPoints);
}

// The literal is wrapped in std::string because two C strings cannot be joined with +.
void AiSandboxBinder::RequireField(bool present, const char* field) const
{
    if (!present)
        Helpers::ThrowMisconfigured(*this, "AiSandboxBinder", std::string("has no ") + field);
}

void AiSandboxBinder::BindServices()
{
    // All four checks come before the first BindAs, which dereferences its reference, so a missing
    // one stops the step before anything here is bound.
    RequireField(static_cast<bool>(_charactersCreator), "_charactersCreator");
    RequireField(static_cast<bool>(_particlesPlayer), "_particlesPlayer");
    RequireField(static_cast<bool>(_handWeapons), "_handWeapons");
    RequireField(static_cast<bool>(_restPoints), "_restPoints");
    BindAs<Characters::DefaultCharactersCreator, Characters::ICharactersCreator>(*_charactersCreator);
    BindAs<Core::VFX::GlobalInstancedParticlesPlayer, Core::VFX::IInstancedParticlesPlayer>(*_particlesPlayer);
    BindAs<Combat::GameHandWeapons, Combat::IGameHandWeapons>(*_handWeapons);
    BindAs<Characters::LevelRestPoints, Characters::IRestPointProvider>(*_restPoints);
}

} // namespace Quorvane::Boot
