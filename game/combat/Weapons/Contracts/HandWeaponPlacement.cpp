/*
 * Lays a hand weapon on a node and wraps it in a Ref for code that knows the class only by its
 * forward declaration.
 */
#include "game/combat/Weapons/Contracts/HandWeaponPlacement.h"

#include "engine/core/Transform.h"
#include "game/combat/Weapons/WeaponInstrument.h"

namespace Quorvane::Combat
{

engine::Ref<Weapons::WeaponInstrument> HandWeaponPlacement::RefTo(Weapons::WeaponInstrument* weapon)
{
    return engine::Ref<Weapons::WeaponInstrument>(weapon);
}

void HandWeaponPlacement::PlaceAt(Weapons::WeaponInstrument& weapon, engine::Transform& parent)
{
    engine::Transform& transform = weapon.GetTransform();
    // Parenting comes first, since the local values set next are relative to the parent.
    transform.SetParent(&parent, false);
    transform.SetLocalPosition(engine::Vector3{0.0f});
    transform.SetLocalRotation(engine::Quaternion{1.0f, 0.0f, 0.0f, 0.0f});
}

} // namespace Quorvane::Combat
