/*
 * Wires the squad's upgrade zone creator from two other bootstraps and starts it. Bootstrap passes
 * through two gates before touching the creator: its three references must be set, then the four
 * objects taken from those bootstraps must exist. Reflect exposes the same three references under
 * the names that the error messages use.
 */
#include "game/boot/SquadChillUpgradeZoneBootstrap.h"

#include "engine/serialize/FieldType.h"
#include "game/boot/CombatSceneBootstrap.h"
#include "game/boot/DefaultSceneBootstrap.h"
#include "game/combat/Squad/Contracts/PlayerSquadCreator.h"
#include "game/combat/Squad/GlobalPlayerSquadData.h"
#include "game/combat/Squad/SquadChillUpgradeZoneCreator.h"
#include "game/combat/Weapons/Contracts/IGameHandWeapons.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/ui/Canvases/Contracts/MainCanvas.h"

namespace Quorvane::Boot
{

void SquadChillUpgradeZoneBootstrap::Reflect(engine::FieldVisitor& visitor)
{
    Core::Bootstrapper::Reflect(visitor);
    visitor("_defaultSceneBootstrap", _defaultSceneBootstrap);
    visitor("_combatSceneBootstrap", _combatSceneBootstrap);
    visitor("_squadChillUpgradeZoneCreator", _squadChillUpgradeZoneCreator);
}

void SquadChillUpgradeZoneBootstrap::Bootstrap()
{
    constexpr const char* self = "SquadChillUpgradeZoneBootstrap";
    if (!_defaultSceneBootstrap)
        Helpers::ThrowMisconfigured(*this, self, "has no _defaultSceneBootstrap");
    if (!_combatSceneBootstrap)
        Helpers::ThrowMisconfigured(*this, self, "has no _combatSceneBootstrap");
    if (!_squadChillUpgradeZoneCreator)
        Helpers::ThrowMisconfigured(*this, self, "has no _squadChillUpgradeZoneCreator");
    auto* roster = _defaultSceneBootstrap->GlobalPlayerSquadData();
    auto* mainCanvas = _defaultSceneBootstrap->MainCanvas();
    auto* squadCreator = _combatSceneBootstrap->PlayerSquadCreator();
    auto* handWeapons = _combatSceneBootstrap->GameHandWeapons();
    // Both bootstraps must have run by now; a single null, say handWeapons while the other three
    // are set, ends the step with this message, which does not tell which one was missing.
    if (!roster || !mainCanvas || !squadCreator || !handWeapons)
        Helpers::ThrowMisconfigured(*this, self, "runs before its _defaultSceneBootstrap and _combatSceneBootstrap");

    // Construct comes first so that Initialize starts with all four dependencies in place.
    _squadChillUpgradeZoneCreator->Construct(*roster, *squadCreator, *handWeapons, *mainCanvas);
    _squadChillUpgradeZoneCreator->Initialize();
}

} // namespace Quorvane::Boot
