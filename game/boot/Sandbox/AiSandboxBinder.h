#pragma once

#include "engine/core/Ref.h"
#include "game/core/ServiceLocator/Binders/ServiceBinder.h"
#include "game/core/ServiceLocator/Contracts/ILevelService.h"

namespace Quorvane::Characters
{
class DefaultCharactersCreator;
class LevelRestPoints;
} // namespace Quorvane::Characters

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

// The AI sandbox's level services: the characters creator, the pooled effects of the fighters' slashes and hits,
// the weapon pools the blue swords come from, and the scene's rest points as its rest-point provider.
class AiSandboxBinder final : public Core::Binders::ServiceBinder<ILevelService>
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
    engine::Ref<Characters::LevelRestPoints> _restPoints;
};

} // namespace Quorvane::Boot
