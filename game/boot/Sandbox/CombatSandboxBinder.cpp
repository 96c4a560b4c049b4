/*
 * Registers three components wired in the scene as level services, under the interfaces that the
 * rest of the game looks them up by. BindServices passes all three references through RequireField
 * before it binds the first, so a gap in the scene is reported by field name before any of these
 * bindings is made.
 */
#include "game/boot/Sandbox/CombatSandboxBinder.h"

#include "engine/core/ConfigurationError.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/serialize/FieldType.h"
#include "game/characters/Characters/DefaultCharactersCreator.h"
#include "game/combat/Weapons/GameHandWeapons.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/core/VFX/GlobalInstancedParticlesPlayer.h"

#include <string>

namespace Quorvane::Boot
{

void CombatSandboxBinder::Reflect(engine::FieldVisitor& visitor)
{
    ServiceBinder::Reflect(visitor);
    visitor("_charactersCreator", _charactersCreator);
    visitor("_particlesPlayer", _particlesPlayer);
    visitor("_handWeapons", _handWeapons);
}

// The text passed in finishes the sentence "has no ...", so it has to read as a noun.
void CombatSandboxBinder::RequireField(bool present, const char* field) const
{
    if (!present)
        Helpers::ThrowMisconfigured(*this, "CombatSandboxBinder", std::string("has no ") + field);
}

void CombatSandboxBinder::BindServices()
{
    RequireField(static_cast<bool>(_charactersCreator), "_charactersCreator");
    RequireField(static_cast<bool>(_particlesPlayer), "_particlesPlayer");
    RequireField(static_cast<bool>(_handWeapons), "_handWeapons");
    // These bindings dereference the references, which is why the checks above come first.
    BindAs<Characters::DefaultCharactersCreator, Characters::ICharactersCreator>(*_charactersCreator);
    BindAs<Core::VFX::GlobalInstancedParticlesPlayer, Core::VFX::IInstancedParticlesPlayer>(*_particlesPlayer);
    BindAs<Combat::GameHandWeapons, Combat::IGameHandWeapons>(*_handWeapons);
}

} // namespace Quorvane::Boot
