/*
 * Builds one pool for each weapon template of the container and finds the pool again by the
 * weapon's unique name. Initialize has to run before the first GetWeapon, because until then the
 * map is empty and each lookup gives null.
 */
#include "game/combat/Weapons/GameHandWeapons.h"

#include "engine/core/GameObject.h"
#include "engine/serialize/FieldType.h"
#include "game/combat/Weapons/AllGameWeaponsContainer.h"
#include "game/combat/Weapons/Contracts/WeaponStaticData.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/core/Pools/ComponentInitializableFactory.h"

namespace Quorvane::Combat::Weapons
{

void GameHandWeapons::Initialize()
{
    const AllGameWeaponsContainer* container = _allGameWeapons.Get();
    if (!container)
        Helpers::ThrowMisconfigured(*this, "GameHandWeapons", "has no _allGameWeapons");
    const auto& templates = container->AllWeaponPrefabs();
    // Counts down with the test before the decrement, so the unsigned index stays valid in the
    // body: three templates are visited as 2, 1, 0, and an empty list skips the loop.
    for (std::size_t i = templates.size(); i-- > 0;)
    {
        WeaponInstrument* weaponTemplate = templates[i].Get();
        if (!weaponTemplate)
            Helpers::ThrowMisconfigured(*this, "GameHandWeapons",
                                        "lists an empty weapon template at _allWeaponPrefabs[" + std::to_string(i) +
                                            "]");
        const WeaponStaticData* data = weaponTemplate->WeaponData();
        if (!data)
            Helpers::ThrowMisconfigured(*this, "GameHandWeapons",
                                        "lists the weapon template '" + weaponTemplate->GetGameObject().Name() +
                                            "' without _weaponData");
        // Checked before the pool is built, because emplace would silently keep the first entry. A
        // repeated Initialize over the same templates ends here too, as the names are already
        // taken.
        if (_weaponPools.count(data->UniqueName()))
            Helpers::ThrowMisconfigured(*this, "GameHandWeapons",
                                        "lists two weapon templates of the unique name '" + data->UniqueName() + "'");
        auto pool = std::make_unique<Pool>(weaponTemplate, 0, &GetTransform(), true);
        pool->Initialize(
            std::make_unique<Quorvane::Pool::ComponentInitializableFactory<WeaponInstrument>>(weaponTemplate, nullptr));
        // Stored only once it is set up, so a throw on the way leaves no half-made pool in the
        // map.
        _weaponPools.emplace(data->UniqueName(), std::move(pool));
    }
}

WeaponInstrument* GameHandWeapons::GetWeapon(std::string_view uniqueName)
{
    // The map's transparent comparator lets the view be looked up without building a string.
    auto it = _weaponPools.find(uniqueName);
    if (it == _weaponPools.end())
        return nullptr;
    return &it->second->GetItem();
}

WeaponInstrument* GameHandWeapons::GetWeapon(const WeaponStaticData& weaponData)
{
    return GetWeapon(weaponData.UniqueName());
}

void GameHandWeapons::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_allGameWeapons", _allGameWeapons);
}

} // namespace Quorvane::Combat::Weapons
