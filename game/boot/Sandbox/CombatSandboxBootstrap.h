#pragma once

#include "engine/core/Ref.h"
#include "game/core/ServiceLocator/Bootstrapper.h"

#include <vector>

namespace Quorvane::Characters
{
class Character;
class DefaultCharactersCreator;
class LevelCharacters;
} // namespace Quorvane::Characters

namespace Quorvane::Combat
{
class GameHandWeapons;
class WeaponStaticData;
} // namespace Quorvane::Combat

namespace Quorvane::Core::VFX
{
class GlobalInstancedParticlesPlayer;
}

namespace Quorvane::Boot
{

// The combat sandbox's start: the effect and weapon pools, a sword from the pool for each swordsman, then the
// character steps of a gameplay scene's start (the creator, then the scene's character registry, constructed and
// initialised), so that each swordsman starts with his sword sheathed. The fighters' squads start by themselves.
class CombatSandboxBootstrap final : public Core::Bootstrapper
{
public:
    int DefaultStartOrder() const override { return 0; }
    void Bootstrap() override;

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    void RequireField(bool present, const std::string& field) const;

    engine::Ref<Characters::DefaultCharactersCreator> _charactersCreator;
    engine::Ref<Characters::LevelCharacters> _levelCharacters;
    engine::Ref<Core::VFX::GlobalInstancedParticlesPlayer> _particlesPlayer;
    engine::Ref<Combat::GameHandWeapons> _handWeapons;
    engine::Ref<Combat::WeaponStaticData> _swordData;
    // Each needs a combat component.
    std::vector<engine::Ref<Characters::Character>> _swordsmen;
};

} // namespace Quorvane::Boot
