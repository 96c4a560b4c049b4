/*
 * BindServices makes four scene objects available as level services, among them the pooled creator
 * of combat stuff. It first verifies the references, then binds each object by its concrete type
 * together with the interface it stands for. The binder itself keeps only the references set
 * through Reflect.
 */
#include "game/boot/Sandbox/BossSandboxBinder.h"

#include "engine/core/ConfigurationError.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/serialize/FieldType.h"
#include "game/characters/Characters/DefaultCharactersCreator.h"
#include "game/combat/CombatStuff/CombatStuffCreatorPooled.h"
#include "game/combat/Weapons/GameHandWeapons.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/core/VFX/GlobalInstancedParticlesPlayer.h"

#include <string>

namespace Quorvane::Boot
{

void BossSandboxBinder::Reflect(engine::FieldVisitor& visitor)
{
    ServiceBinder::Reflect(visitor);
    visitor("_charactersCreator", _charactersCreator);
    visitor("_particlesPlayer", _particlesPlayer);
    visitor("_handWeapons", _handWeapons);
    visitor("_combatStuffCreator", _combatStuffCreator);
}

// Callers pass the bare field name, so a missing creator reads "has no _combatStuffCreator". The
// bindings below dereference the references unchecked and count on the throw to stop them.
void BossSandboxBinder::RequireField(bool present, const char* field) const
{
    if (!present)
        Helpers::ThrowMisconfigured(*this, "BossSandboxBinder", std::string("has no ") + field);
}

void BossSandboxBinder::BindServices()
{
    // Checking everything first keeps a half-wired scene from binding some services before the
    // error. A newly added reference needs its check in this block, ahead of the bindings.
    RequireField(static_cast<bool>(_charactersCreator), "_charactersCreator");
    RequireField(static_cast<bool>(_particlesPlayer), "_particlesPlayer");
    RequireField(static_cast<bool>(_handWeapons), "_handWeapons");
    RequireField(static_cast<bool>(_combatStuffCreator), "_combatStuffCreator");
    BindAs<Characters::DefaultCharactersCreator, Characters::ICharactersCreator>(*_charactersCreator);
    BindAs<Core::VFX::GlobalInstancedParticlesPlayer, Core::VFX::IInstancedParticlesPlayer>(*_particlesPlayer);
    BindAs<Combat::GameHandWeapons, Combat::IGameHandWeapons>(*_handWeapons);
    BindAs<Environment::Projectiles::CombatStuffCreatorPooled, Environment::Projectiles::ICombatStuffCreator>(
        *_combatStuffCreator);
}

} // namespace Quorvane::Boot
