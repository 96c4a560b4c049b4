#pragma once

#include "engine/core/Ref.h"
#include "game/core/ServiceLocator/Bootstrapper.h"

#include <string_view>

namespace Quorvane::Combat::Weapons
{
class GameHandWeapons;
class IGameHandWeapons;
} // namespace Quorvane::Combat::Weapons

namespace Quorvane::Combat
{
class CombatSquad;
namespace PlayerSquad
{
class GlobalPlayerSquadData;
}
namespace PlayerSquad
{
class PlayerSquadCreator;
}
} // namespace Quorvane::Combat

namespace Quorvane::Environment::Projectiles
{
class CombatStuffCreatorPooled;
class ICombatStuffCreator;
} // namespace Quorvane::Environment::Projectiles

namespace Quorvane::Boot
{

class DefaultSceneBootstrap;

// The combat set-up of every scene with fighting, after the default bootstrap: the combat stuff gets the scene's
// audio, particles and camera, the hero's squad gets the hero, then the stuff, the hand weapons and the squad
// start, which makes the hero the leader of his squad. Each step is logged ("CombatSceneBootstrap Construct: ",
// "... Initialize: " and the object).
//
// Every designer-set reference is checked before anything is constructed: a missing one is an error naming this
// bootstrap and the field.
class CombatSceneBootstrap final : public Core::Bootstrapper
{
public:
    int DefaultStartOrder() const override { return 10; }
    void Bootstrap() override;

    // For the scene's later steps, once Bootstrap has run.
    Combat::PlayerSquad::GlobalPlayerSquadData* GlobalPlayerSquadData() const { return _globalPlayerSquadData.Get(); }
    Environment::Projectiles::ICombatStuffCreator* CombatStuffCreator() const;
    Combat::PlayerSquad::PlayerSquadCreator* PlayerSquadCreator() const { return _playerSquadCreator.Get(); }
    // The squad creator's main player squad.
    Combat::CombatSquad* PlayerSquad() const;
    Combat::Weapons::IGameHandWeapons* GameHandWeapons() const;

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    void RequireField(bool present, std::string_view field) const;
    void LogStep(std::string_view step, std::string_view object) const;

    engine::Ref<DefaultSceneBootstrap> _defaultSceneBootstrap;
    engine::Ref<Environment::Projectiles::CombatStuffCreatorPooled> _combatStuffCreator;
    engine::Ref<Combat::Weapons::GameHandWeapons> _gameHandWeapons;
    engine::Ref<Combat::PlayerSquad::PlayerSquadCreator> _playerSquadCreator;
    engine::Ref<Combat::PlayerSquad::GlobalPlayerSquadData> _globalPlayerSquadData;
};

} // namespace Quorvane::Boot
