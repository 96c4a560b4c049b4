/*
 * Bootstrap checks its wiring, arms the swordsmen from the combat scene's hand weapons, starts the
 * led squad if there is one, and subscribes to the openers. From then on an opener that starts its
 * selections calls OnSelectionsStarted, which opens it straight away. The combat scene bootstrap
 * must have run before, because the weapons are asked from it. OnDestroy removes the
 * subscriptions.
 */
#include "game/boot/Sandbox/AiSandboxBootstrap.h"

#include "engine/core/GameObject.h"
#include "engine/serialize/FieldType.h"
#include "game/boot/CombatSceneBootstrap.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/combat/Combat/Contracts/CharacterCombat.h"
#include "game/combat/Squad/Contracts/CombatSquad.h"
#include "game/combat/Weapons/Contracts/IGameHandWeapons.h"
#include "game/combat/Weapons/Contracts/WeaponStaticData.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/economy/Openers/WorldOpener.h"

namespace Quorvane::Boot
{

void AiSandboxBootstrap::Reflect(engine::FieldVisitor& visitor)
{
    Core::Bootstrapper::Reflect(visitor);
    visitor("_combatSceneBootstrap", _combatSceneBootstrap);
    visitor("_swordData", _swordData);
    visitor("_swordsmen", _swordsmen);
    visitor("_ledSquad", _ledSquad);
    visitor("_squadLeader", _squadLeader);
    visitor("_openers", _openers);
}

// The parameter is a string, not a C string, because callers build names with an index or a weapon
// name in them.
void AiSandboxBootstrap::RequireField(bool present, const std::string& field) const
{
    if (!present)
        Helpers::ThrowMisconfigured(*this, "AiSandboxBootstrap", "has no " + field);
}

void AiSandboxBootstrap::Bootstrap()
{
    RequireField(static_cast<bool>(_combatSceneBootstrap), "_combatSceneBootstrap");
    RequireField(static_cast<bool>(_swordData), "_swordData");
    // An empty list passes. The index goes into the error, so a gap in the third place reads "has
    // no _swordsmen[2]"; the reference is tested before Combat() is called through it.
    for (std::size_t i = 0; i < _swordsmen.size(); ++i)
    {
        const std::string field = "_swordsmen[" + std::to_string(i) + "]";
        RequireField(static_cast<bool>(_swordsmen[i]), field);
        RequireField(_swordsmen[i]->Combat() != nullptr, field + " with a combat component");
    }
    // Either both or neither: a leader without his squad, or a squad waiting for a leader, is a wiring slip.
    if (_ledSquad || _squadLeader)
    {
        RequireField(static_cast<bool>(_ledSquad), "_ledSquad for its _squadLeader");
        RequireField(static_cast<bool>(_squadLeader), "_squadLeader for its _ledSquad");
        // SetLeader below dereferences this component, so it is checked before any sword is handed
        // out.
        RequireField(_squadLeader->Combat() != nullptr, "_squadLeader with a combat component");
    }
    Combat::Weapons::IGameHandWeapons* handWeapons = _combatSceneBootstrap->GameHandWeapons();
    RequireField(handWeapons != nullptr, "hand weapons on its _combatSceneBootstrap");

    for (const engine::Ref<Characters::Character>& swordsman : _swordsmen)
    {
        // The weapon is asked for once per swordsman. If the pools give none, the start stops
        // here, with the earlier swordsmen already armed.
        Combat::Weapons::WeaponInstrument* sword = handWeapons->GetWeapon(*_swordData);
        if (!sword)
            RequireField(false, "sword in the scene's hand weapons for the weapon '" + _swordData->UniqueName() + "'");
        swordsman->Combat()->ChangeWeapon(sword);
    }
    // The leader is fixed once the squad starts, so it is given first.
    if (Combat::CombatSquad* squad = _ledSquad.Get())
    {
        squad->SetLeader(*_squadLeader->Combat());
        squad->Initialize();
    }
    for (std::size_t i = 0; i < _openers.size(); ++i)
    {
        // Openers are checked as they are reached, after the swords and the squad; a gap at index
        // 1 is reported when opener 0 is already subscribed.
        RequireField(static_cast<bool>(_openers[i]), "_openers[" + std::to_string(i) + "]");
        _openers[i]->SelectionsStarted.Subscribe(this, &AiSandboxBootstrap::OnSelectionsStarted);
    }
}

// The offered visuals are ignored, and the default index is used whatever the list holds.
void AiSandboxBootstrap::OnSelectionsStarted(WorldJobs::Openers::WorldOpener& opener,
                                             const std::vector<engine::Ref<WorldJobs::StaticOpenVisualData>>&)
{
    opener.Open(WorldJobs::Openers::WorldOpener::DEFAULT_VARIANT_INDEX);
}

// No flag records whether Bootstrap got as far as subscribing, so each opener still present is
// asked to drop this object's handlers; empty references are skipped.
void AiSandboxBootstrap::OnDestroy()
{
    for (const engine::Ref<WorldJobs::Openers::WorldOpener>& opener : _openers)
        if (WorldJobs::Openers::WorldOpener* worldOpener = opener.Get())
            worldOpener->SelectionsStarted.UnsubscribeAll(this);
}

} // namespace Quorvane::Boot
