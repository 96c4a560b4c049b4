#pragma once

#include "engine/core/Ref.h"
#include "game/core/ServiceLocator/Bootstrapper.h"

#include <string_view>

namespace Quorvane::Audio
{
class IAmbientSFXPlayer;
class IGlobalAudioPlayer;
} // namespace Quorvane::Audio

namespace Quorvane::Core::Raids
{
class GlobalGameRaidsPlayer;
}

namespace Quorvane::Environment::Raid
{
class PlayerWeaponLoader;
class RandomCombatPhrases;
class BossFight;
class CreateAdditionalEnemiesOnNewRaids;
} // namespace Quorvane::Environment::Raid

namespace Quorvane::Combat
{
} // namespace Quorvane::Combat

namespace Quorvane::Core
{
class ISceneChanger;
namespace Raids
{
class StaticRaidData;
}
} // namespace Quorvane::Core

namespace Quorvane::Environment::Raid
{
class RandomRaidWeather;
}

namespace Quorvane::Level
{
} // namespace Quorvane::Level

namespace Quorvane::Raid
{
class SceneRestartAfterDeath;
}

namespace Quorvane::Boot
{

class CombatSceneBootstrap;
class DefaultSceneBootstrap;

// A raid scene's own step, after the default and combat steps: it plays the raid the hero is playing (or, with
// none, the scene's own), reads how often that raid was completed, which sets the extra enemies and the weather,
// arms the hero, brings the soldiers picked for the raid beside him, sets up the boss fight, and marks the raid
// completed when the boss fight is won. The hero is not slowed by his teammates in the crowd. Each step is logged
// ("RaidBootstrap Construct: ", "... Initialize: " and the object).
//
// Every designer-set reference is checked before anything is constructed: a missing one is an error naming this
// step and the field.
class RaidBootstrap final : public Core::Bootstrapper
{
public:
    int DefaultStartOrder() const override { return 50; }
    void Bootstrap() override;

    // The raid this start plays, once Bootstrap has run.
    Core::Raids::StaticRaidData* RaidData() const { return _raidData.Get(); }
    int CompletedRaidsCount() const { return _completedRaidsCount; }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void OnDestroy() override;

private:
    void RequireField(bool present, std::string_view field) const;
    void LogStep(std::string_view step, std::string_view object) const;
    void OnFightCompleted(Environment::Raid::BossFight& fight);

    engine::Ref<DefaultSceneBootstrap> _defaultSceneBootstrap;
    engine::Ref<CombatSceneBootstrap> _combatBootstrap;
    engine::Ref<Core::Raids::StaticRaidData> _raidData;
    engine::Ref<Environment::Raid::BossFight> _bossFight;
    engine::Ref<Environment::Raid::PlayerWeaponLoader> _playerWeaponLoader;
    engine::Ref<Environment::Raid::CreateAdditionalEnemiesOnNewRaids> _createAdditionalEnemies;
    engine::Ref<Raid::SceneRestartAfterDeath> _restartAfterDeath;
    engine::Ref<Environment::Raid::RandomRaidWeather> _randomRaidWeather;
    engine::Ref<Environment::Raid::RandomCombatPhrases> _randomCombatPhrases;

    engine::Ref<Core::ISceneChanger> _sceneChanger;
    engine::Ref<Audio::IAmbientSFXPlayer> _ambientSFXPlayer;
    engine::Ref<Audio::IGlobalAudioPlayer> _globalAudioPlayer;
    engine::Ref<Core::Raids::GlobalGameRaidsPlayer> _globalRaidsPlayer;
    int _completedRaidsCount = 0;
    bool _subscribed = false;
};

} // namespace Quorvane::Boot
