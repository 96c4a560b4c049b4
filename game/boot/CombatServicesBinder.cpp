/*
 * Checks the scene's combat references and then registers them as services. Lookups for the combat
 * stuff and the hand weapons go through their interfaces, so their concrete classes can change
 * without touching the users.
 */
#include "game/boot/CombatServicesBinder.h"

#include "engine/serialize/FieldType.h"
#include "game/combat/CombatStuff/CombatStuffCreatorPooled.h"
#include "game/combat/Squad/Contracts/PlayerSquadCreator.h"
#include "game/combat/Weapons/GameHandWeapons.h"
#include "game/core/Helpers/Misconfigured.h"

namespace Quorvane::Boot
{

void CombatServicesBinder::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_combatStuffCreator", _combatStuffCreator);
    visitor("_gameHandWeapons", _gameHandWeapons);
    visitor("_playerSquadCreator", _playerSquadCreator);
}

void CombatServicesBinder::BindServices()
{
    // The three checks come before the first binding, so a missing reference stops the binder with
    // nothing registered by it.
    if (!_combatStuffCreator)
        Helpers::ThrowMisconfigured(*this, "CombatServicesBinder", "has no _combatStuffCreator");
    if (!_gameHandWeapons)
        Helpers::ThrowMisconfigured(*this, "CombatServicesBinder", "has no _gameHandWeapons");
    if (!_playerSquadCreator)
        Helpers::ThrowMisconfigured(*this, "CombatServicesBinder", "has no _playerSquadCreator");
    BindAsSelf<Combat::PlayerSquad::PlayerSquadCreator>(*_playerSquadCreator);
    // The first type is the object's own class, the second the type it is registered under.
    BindAs<Environment::Projectiles::CombatStuffCreatorPooled, Environment::Projectiles::ICombatStuffCreator>(
        *_combatStuffCreator);
    BindAs<Combat::Weapons::GameHandWeapons, Combat::Weapons::IGameHandWeapons>(*_gameHandWeapons);
}

} // namespace Quorvane::Boot
