#pragma once

#include "engine/core/Ref.h"
#include "game/core/ServiceLocator/Binders/ServiceBinder.h"
#include "game/core/ServiceLocator/Contracts/ILevelService.h"

namespace Quorvane::Characters
{
class DefaultCharactersCreator;
}

namespace Quorvane::Combat
{
class GameHandWeapons;
}

namespace Quorvane::Environment::Projectiles
{
class CombatStuffCreatorPooled;
}

namespace Quorvane::Core::VFX
{
class GlobalInstancedParticlesPlayer;
}

namespace Quorvane::Boot
{

// The boss sandbox's level services: the characters creator, the pooled effects, the weapon pools of the
// fighters' swords, bow and flask, and the combat-stuff creator the arrows, flasks, zones and fireballs come from.
class BossSandboxBinder final : public Core::Binders::ServiceBinder<ILevelService>
{
public:
    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void BindServices() override;

private:
    void RequireField(bool present, const char* field) const;

    engine::Ref<Characters::DefaultCharactersCreator> _charactersCreator;
    engine::Ref<Core::VFX::GlobalInstancedParticlesPlayer> _particlesPlayer;
    engine::Ref<Combat::GameHandWeapons> _handWeapons;
    engine::Ref<Environment::Projectiles::CombatStuffCreatorPooled> _combatStuffCreator;
};

} // namespace Quorvane::Boot
