#include "game/combat/CombatRegistration.h"

#include "engine/serialize/ComponentRegistry.h"
#include "game/combat/Weapons/Contracts/WeaponStaticData.h"

namespace Quorvane::Combat
{

void CombatRegistration::RegisterComponents(engine::ComponentRegistry& registry)
{
    registry.RegisterAsset<WeaponStaticData>("WeaponStaticData");
}

} // namespace Quorvane::Combat
