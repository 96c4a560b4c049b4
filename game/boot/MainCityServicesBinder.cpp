/*
 * Hands one designer-set reference, the squad's rest and upgrade zone, to the service locator once
 * it is known to be set.
 */
#include "game/boot/MainCityServicesBinder.h"

#include "engine/serialize/FieldType.h"
#include "game/combat/Squad/SquadChillUpgradeZoneCreator.h"
#include "game/core/Helpers/Misconfigured.h"

namespace Quorvane::Boot
{

void MainCityServicesBinder::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_squadChillUpgradeZoneCreator", _squadChillUpgradeZoneCreator);
}

void MainCityServicesBinder::BindServices()
{
    // Has to come before the dereference in the bind below.
    if (!_squadChillUpgradeZoneCreator)
        Helpers::ThrowMisconfigured(*this, "MainCityServicesBinder", "has no _squadChillUpgradeZoneCreator");
    BindAsSelf<Combat::PlayerSquad::SquadChillUpgradeZoneCreator>(*_squadChillUpgradeZoneCreator);
}

} // namespace Quorvane::Boot
