#pragma once

#include "engine/core/Ref.h"

namespace engine
{
class Transform;
}

namespace Quorvane::Combat::Weapons
{
class WeaponInstrument;
}

namespace Quorvane::Combat
{

// What code below combat does with a hand weapon it holds without seeing the weapon's class: keep it across
// frames and lay it somewhere in the world.
class HandWeaponPlacement
{
public:
    // Empty for null.
    static engine::Ref<Weapons::WeaponInstrument> RefTo(Weapons::WeaponInstrument* weapon);
    // Parents the weapon to the node at zero local position and identity rotation.
    static void PlaceAt(Weapons::WeaponInstrument& weapon, engine::Transform& parent);
};

} // namespace Quorvane::Combat
