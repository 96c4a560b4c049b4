#pragma once

#include "engine/core/Ref.h"
#include "game/core/ServiceLocator/Binders/ServiceBinder.h"
#include "game/core/ServiceLocator/Contracts/ILevelService.h"

namespace Quorvane::Combat::Weapons
{
class GameHandWeapons;
}

namespace Quorvane::Combat
{
namespace PlayerSquad
{
class PlayerSquadCreator;
}
} // namespace Quorvane::Combat

namespace Quorvane::Environment::Projectiles
{
class CombatStuffCreatorPooled;
}

namespace Quorvane::Boot
{

// Registers a fighting scene's combat services: the hero's squad under its own type, the combat stuff under
// ICombatStuffCreator and the hand weapons under IGameHandWeapons.
// A missing reference is an error naming this binder and the field.
class CombatServicesBinder final : public Core::Binders::ServiceBinder<ILevelService>
{
public:
    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void BindServices() override;

private:
    engine::Ref<Environment::Projectiles::CombatStuffCreatorPooled> _combatStuffCreator;
    engine::Ref<Combat::Weapons::GameHandWeapons> _gameHandWeapons;
    engine::Ref<Combat::PlayerSquad::PlayerSquadCreator> _playerSquadCreator;
};

} // namespace Quorvane::Boot
