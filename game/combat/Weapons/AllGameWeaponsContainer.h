#pragma once

#include "engine/core/Ref.h"
#include "engine/serialize/Asset.h"

#include <vector>

namespace Quorvane::Combat::Weapons
{

class WeaponInstrument;

// Every weapon object template of the game; the hand weapons service makes one pool per template.
class AllGameWeaponsContainer final : public engine::Asset
{
public:
    const std::vector<engine::Ref<WeaponInstrument>>& AllWeaponPrefabs() const { return _allWeaponPrefabs; }

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    std::vector<engine::Ref<WeaponInstrument>> _allWeaponPrefabs;
};

} // namespace Quorvane::Combat::Weapons
