#pragma once

#include "engine/core/Ref.h"
#include "engine/serialize/Asset.h"
#include "game/combat/Weapons/Contracts/WeaponStaticData.h"

#include <span>
#include <vector>

namespace Quorvane::Characters
{

// The hero's weapons by weapon level: entry N is the weapon of level N.
class PlayerWeaponProgression final : public engine::Asset
{
public:
    std::span<const engine::Ref<Combat::Weapons::WeaponStaticData>> DefaultWeapons() const { return _defaultWeapons; }

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    std::vector<engine::Ref<Combat::Weapons::WeaponStaticData>> _defaultWeapons;
};

} // namespace Quorvane::Characters
