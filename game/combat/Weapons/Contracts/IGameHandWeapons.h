#pragma once

#include "game/core/ServiceLocator/Contracts/ILevelService.h"

#include <string_view>

namespace Quorvane::Combat::Weapons
{

class WeaponInstrument;
class WeaponStaticData;

// The scene's weapon objects, one pool per weapon kind, by the weapon's unique name. A weapon handed out goes to
// CharacterCombat::ChangeWeapon, which releases the previous one back to its pool.
class IGameHandWeapons : public ILevelService
{
public:
    // A weapon object of that name, activated; null when no pool has the name.
    virtual WeaponInstrument* GetWeapon(std::string_view uniqueName) = 0;
    // By the data's unique name.
    virtual WeaponInstrument* GetWeapon(const WeaponStaticData& weaponData) = 0;
};

} // namespace Quorvane::Combat::Weapons
