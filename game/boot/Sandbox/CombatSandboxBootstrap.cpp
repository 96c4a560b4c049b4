/*
 * Arms the listed swordsmen from the scene's hand weapons. Bootstrap goes over the list twice: the
 * first pass only checks the entries, the second takes one sword for each and passes it to the
 * fighter's combat component. A bad entry therefore stops the step before any sword has been
 * taken.
 */
#include "game/boot/Sandbox/CombatSandboxBootstrap.h"

#include "engine/core/GameObject.h"
#include "engine/serialize/FieldType.h"
#include "game/boot/CombatSceneBootstrap.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/combat/Combat/Contracts/CharacterCombat.h"
#include "game/combat/Weapons/Contracts/IGameHandWeapons.h"
#include "game/combat/Weapons/Contracts/WeaponStaticData.h"
#include "game/core/Helpers/Misconfigured.h"

namespace Quorvane::Boot
{

void CombatSandboxBootstrap::Reflect(engine::FieldVisitor& visitor)
{
    Core::Bootstrapper::Reflect(visitor);
    visitor("_combatSceneBootstrap", _combatSceneBootstrap);
    visitor("_swordData", _swordData);
    visitor("_swordsmen", _swordsmen);
}

void CombatSandboxBootstrap::RequireField(bool present, const std::string& field) const
{
    if (!present)
        Helpers::ThrowMisconfigured(*this, "CombatSandboxBootstrap", "has no " + field);
}

void CombatSandboxBootstrap::Bootstrap()
{
    RequireField(static_cast<bool>(_combatSceneBootstrap), "_combatSceneBootstrap");
    RequireField(static_cast<bool>(_swordData), "_swordData");
    // The index goes into the message, so an empty third entry reads "has no _swordsmen[2]". An
    // empty list passes, and no sword is asked for.
    for (std::size_t i = 0; i < _swordsmen.size(); ++i)
    {
        const std::string field = "_swordsmen[" + std::to_string(i) + "]";
        RequireField(static_cast<bool>(_swordsmen[i]), field);
        // Dereferences the entry, so it must stay after the presence check.
        RequireField(_swordsmen[i]->Combat() != nullptr, field + " with a combat component");
    }
    Combat::Weapons::IGameHandWeapons* handWeapons = _combatSceneBootstrap->GameHandWeapons();
    RequireField(handWeapons != nullptr, "hand weapons on its _combatSceneBootstrap");

    for (const engine::Ref<Characters::Character>& swordsman : _swordsmen)
    {
        Combat::Weapons::WeaponInstrument* sword = handWeapons->GetWeapon(*_swordData);
        // Tested outside RequireField so that the message, which needs the weapon's name, is put
        // together only on failure.
        if (!sword)
            RequireField(false, "sword in the scene's hand weapons for the weapon '" + _swordData->UniqueName() + "'");
        swordsman->Combat()->ChangeWeapon(sword);
    }
}

} // namespace Quorvane::Boot
