#include "game/combat/Weapons/Contracts/HandWeaponPlacement.h"

#include "engine/core/Transform.h"
#include "game/combat/Weapons/WeaponInstrument.h"

namespace Quorvane::Combat
{

engine::Ref<WeaponInstrument> HandWeaponPlacement::RefTo(WeaponInstrument* weapon)
{
    return engine::Ref<WeaponInstrument>(weapon);
}

void HandWeaponPlacement::PlaceAt(WeaponInstrument& weapon, engine::Transform& parent)
{
    engine::Transform& transform = weapon.GetTransform();
    transform.SetParent(&parent, false);
    transform.SetLocalPosition(engine::Vector3{0.0f});
    transform.SetLocalRotation(engine::Quaternion{1.0f, 0.0f, 0.0f, 0.0f});
}

} // namespace Quorvane::Combat
