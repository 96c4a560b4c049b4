#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/combat/Weapons/Contracts/IGameHandWeapons.h"
#include "game/combat/Weapons/WeaponInstrument.h"
#include "game/core/Pools/ComponentStackPool.h"

#include <map>
#include <memory>
#include <string>

namespace Quorvane::Combat::Weapons
{

class AllGameWeaponsContainer;

// Hands out weapon objects from one pool per template of the game's weapons container: a new copy the first
// time, a released one (reset) after. Free objects wait inactive under this object.
class GameHandWeapons final : public engine::Component, public IGameHandWeapons
{
public:
    // Creates the pools; two templates of one unique name are a configuration error naming it.
    void Initialize();
    WeaponInstrument* GetWeapon(std::string_view uniqueName) override;
    WeaponInstrument* GetWeapon(const WeaponStaticData& weaponData) override;

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    using Pool = Quorvane::Pool::ComponentStackPool<WeaponInstrument>;

    engine::Ref<AllGameWeaponsContainer> _allGameWeapons;
    std::map<std::string, std::unique_ptr<Pool>, std::less<>> _weaponPools;
};

} // namespace Quorvane::Combat::Weapons
