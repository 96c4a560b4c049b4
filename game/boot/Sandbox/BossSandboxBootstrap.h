#pragma once

#include "engine/core/Ref.h"
#include "game/core/ServiceLocator/Bootstrapper.h"

#include <string>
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

namespace Quorvane::Environment::Projectiles
{
class CombatStuffCreatorPooled;
}

namespace Quorvane::Boot
{

class SandboxOrbSender;

// The boss sandbox's start: the effect pools, then the combat-stuff creator (constructed, then initialised)
// before the hand weapons and the fighters, as a gameplay scene's combat start does, so that the bow, the boss's
// states and the catapult find their pools. Then a sword for each swordsman, the bow for the archer and the flask
// for the boss, the characters, and the orb sender's pool. The leaderless squads start by themselves.
class BossSandboxBootstrap final : public Core::Bootstrapper
{
public:
    int DefaultStartOrder() const override { return 0; }
    void Bootstrap() override;

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    void RequireField(bool present, const std::string& field) const;
    void RequireFighter(const engine::Ref<Characters::Character>& fighter, const std::string& field) const;
    void Arm(Characters::Character& fighter, Combat::WeaponStaticData& weaponData) const;

    engine::Ref<Characters::DefaultCharactersCreator> _charactersCreator;
    engine::Ref<Characters::LevelCharacters> _levelCharacters;
    engine::Ref<Core::VFX::GlobalInstancedParticlesPlayer> _particlesPlayer;
    engine::Ref<Combat::GameHandWeapons> _handWeapons;
    engine::Ref<Environment::Projectiles::CombatStuffCreatorPooled> _combatStuffCreator;
    engine::Ref<SandboxOrbSender> _orbSender;
    engine::Ref<Combat::WeaponStaticData> _swordData;
    engine::Ref<Combat::WeaponStaticData> _bowData;
    engine::Ref<Combat::WeaponStaticData> _flaskData;
    // Each needs a combat component.
    std::vector<engine::Ref<Characters::Character>> _swordsmen;
    engine::Ref<Characters::Character> _archer;
    engine::Ref<Characters::Character> _boss;
};

} // namespace Quorvane::Boot
