/*
 * Runs the pooled life of a weapon: set up once, reset on reuse, released at the end, with the
 * subclass's part in the hooks.
 */
#include "game/combat/Weapons/WeaponInstrument.h"

#include "engine/core/GameObject.h"
#include "engine/serialize/FieldType.h"
#include "game/characters/Characters/HandInstrumentData.h"
#include "game/combat/Weapons/Contracts/WeaponStaticData.h"

namespace Quorvane::Combat::Weapons
{

void WeaponInstrument::Initialize()
{
    if (_initialized)
        return;
    // Set before the hook, so a nested Initialize call from inside it returns at once.
    _initialized = true;
    OnInitialized();
}

void WeaponInstrument::ResetData()
{
    OnReseted();
}

void WeaponInstrument::Release()
{
    // Deactivated before the event, so listeners receive a weapon that is already switched off.
    GetGameObject().SetActive(false);
    _released.Raise(*this);
}

Characters::HandType WeaponInstrument::Hand() const
{
    const Characters::HandInstrumentData* data = HandItemData();
    return data ? data->Hand() : Characters::HandType::Right;
}

void WeaponInstrument::SetWeaponData(WeaponStaticData* data)
{
    _weaponData.Reset(data);
}

void WeaponInstrument::Reflect(engine::FieldVisitor& visitor)
{
    Characters::HandInstrument::Reflect(visitor);
    visitor("_holdDataInventory", _holdDataInventory);
    visitor("_weaponData", _weaponData);
}

} // namespace Quorvane::Combat::Weapons
