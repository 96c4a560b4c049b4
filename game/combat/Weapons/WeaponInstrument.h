#pragma once

#include "engine/core/Ref.h"
#include "game/characters/Characters/Contracts/HandType.h"
#include "game/characters/Characters/HandInstrument.h"
#include "game/core/Pools/Contracts/IInitializable.h"
#include "game/core/Pools/Contracts/IReleaseable.h"
#include "game/core/Pools/Contracts/IResetable.h"

namespace Quorvane::Characters
{
class HandInstrumentData;
}

namespace Quorvane::Combat::Weapons
{

class WeaponStaticData;

// The visible weapon a character holds: pooled per weapon kind, it cycles between its pool (inactive) and a
// character (sheathed at the sword hold point with its inventory pose, or in the hand with its hand pose). The
// four hooks are empty here; weapons with effects of their own (the bow) override them.
class WeaponInstrument : public Characters::HandInstrument,
                         public Quorvane::Pool::IInitializable,
                         public Quorvane::Pool::IResetable,
                         public Quorvane::Pool::IReleaseable<WeaponInstrument>
{
public:
    // The first call marks it initialised and runs OnInitialized; later calls do nothing.
    void Initialize() override;
    bool IsInitialized() const { return _initialized; }
    // Runs OnReseted; the pool calls it when it hands the object out again.
    void ResetData() override;
    Quorvane::Pool::ReleasedEvent<WeaponInstrument>& Released() override { return _released; }
    // Deactivates the object and raises Released, which takes it back to its pool.
    void Release() override;
    void ShowWeapon() { OnShowed(); }
    void HideWeapon() { OnHided(); }

    // The hand data's hand; the right hand without hand data.
    Characters::HandType Hand() const;
    // The pose at the sword hold point while sheathed; null places it at the hold point itself.
    Characters::HandInstrumentData* HoldDataInventory() const { return _holdDataInventory.Get(); }
    WeaponStaticData* WeaponData() const { return _weaponData.Get(); }
    void SetWeaponData(WeaponStaticData* data);

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    virtual void OnInitialized() {}
    virtual void OnReseted() {}
    virtual void OnShowed() {}
    virtual void OnHided() {}

private:
    engine::Ref<Characters::HandInstrumentData> _holdDataInventory;
    engine::Ref<WeaponStaticData> _weaponData;
    bool _initialized = false;
    Quorvane::Pool::ReleasedEvent<WeaponInstrument> _released;
};

} // namespace Quorvane::Combat::Weapons
