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

namespace Quorvane::Core::VFX
{
class GlobalInstancedParticlesPlayer;
}

namespace Quorvane::Boot
{

// The combat sandbox's level services: the characters creator, the pooled effects the fighters' slashes and hits
// play, and the weapon pools the swordsmen's swords come from.
class CombatSandboxBinder final : public Core::Binders::ServiceBinder<ILevelService>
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
};

} // namespace Quorvane::Boot
