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
class LevelRestPoints;
} // namespace Quorvane::Characters

namespace Quorvane::Combat
{
class CombatSquad;
class GameHandWeapons;
class WeaponStaticData;
} // namespace Quorvane::Combat

namespace Quorvane::Core::VFX
{
class GlobalInstancedParticlesPlayer;
}

namespace Quorvane::WorldJobs
{
class LevelWorldJobs;
}

namespace Quorvane::Boot
{

// The AI sandbox's start, in a gameplay scene's order: the effect and weapon pools, a sword from the pool for each
// swordsman, the rest points (before any character starts), the yard's job registry and the characters creator
// over it and the rest points, the scene's character registry constructed, the led squad given its placed leader,
// the jobs started, then the registry initialised, which starts every fighter's and worker's AI. The leaderless
// squads start by themselves.
class AiSandboxBootstrap final : public Core::Bootstrapper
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
    engine::Ref<Characters::LevelRestPoints> _restPoints;
    engine::Ref<WorldJobs::LevelWorldJobs> _levelWorldJobs;
    engine::Ref<Combat::WeaponStaticData> _swordData;
    // Each needs a combat component.
    std::vector<engine::Ref<Characters::Character>> _swordsmen;
    // A squad led by a placed fighter (not the hero), set before the squad starts; none leaves every squad as
    // placed. The leader needs a combat component.
    engine::Ref<Combat::CombatSquad> _ledSquad;
    engine::Ref<Characters::Character> _squadLeader;
};

} // namespace Quorvane::Boot
