/*
 * Registers the scene's squad upgrade zone creator as a service under its own concrete type,
 * taking it from a reflected reference.
 */
#include "game/boot/SquadUpgradeZoneBinder.h"

#include "engine/serialize/FieldType.h"
#include "game/combat/Squad/SquadChillUpgradeZoneCreator.h"
#include "game/core/Helpers/Misconfigured.h"

namespace Quorvane::Boot
{

void SquadUpgradeZoneBinder::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_squadChillUpgradeZoneCreator", _squadChillUpgradeZoneCreator);
}

void SquadUpgradeZoneBinder::BindServices()
{
    // Checked before binding, since the next statement dereferences the reference to bind the
    // object itself.
    if (!_squadChillUpgradeZoneCreator)
        Helpers::ThrowMisconfigured(*this, "SquadUpgradeZoneBinder", "has no _squadChillUpgradeZoneCreator");
    BindAsSelf<Combat::PlayerSquad::SquadChillUpgradeZoneCreator>(*_squadChillUpgradeZoneCreator);
}

} // namespace Quorvane::Boot
