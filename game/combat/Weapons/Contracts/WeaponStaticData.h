#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/serialize/Asset.h"
#include "game/combat/Weapons/Contracts/WeaponHoldPoint.h"

#include <string>

namespace Quorvane::Combat
{

// How a weapon fights and how the game shows it: its names, icon, reach and where it hangs when sheathed. The
// unique name keys the weapon's hand pools.
class WeaponStaticData final : public engine::Asset
{
public:
    const std::string& FancyName() const { return _fancyName; }
    const std::string& UniqueName() const { return _uniqueName; }
    engine::Sprite* Icon() const { return _icon.Get(); }
    WeaponHoldPoint RangeType() const { return _holdPointType; }
    // [Units: wu]
    float AverageAttackRange() const { return _attackRange; }

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    std::string _fancyName = "Weapon Fancy Name";
    std::string _uniqueName = "weapon_name";
    engine::Ref<engine::Sprite> _icon;
    WeaponHoldPoint _holdPointType = WeaponHoldPoint::Sword;
    float _attackRange = 2.0f;
};

} // namespace Quorvane::Combat
