#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "game/combat/Squad/SoldierType.h"
#include "game/economy/Openers/Contracts/StaticOpenVisualData.h"
#include "game/economy/WorldResources/ResourcesAmountData.h"

#include <span>
#include <string>
#include <vector>

namespace Quorvane::Characters::Visual
{
class CharacterData;
}

namespace Quorvane::Combat::Weapons
{
class WeaponStaticData;
}

namespace Quorvane::Combat::PlayerSquad
{

// One soldier level, a node of the squad's upgrade tree: the look, weapon and stats of a soldier at this level,
// the price of leaving it by an upgrade and the variants it leads to. Shown as a variant card, so it is an open
// visual whose name and icon are its look's.
class SquadSoldierProgressData final : public WorldJobs::StaticOpenVisualData
{
public:
    // The look's; empty texts and no icon without a look.
    const std::string& FancyName() const override;
    engine::Sprite* Icon() const override;

    // The node's save name, unique in the tree.
    const std::string& UniqueName() const { return _uniqueName; }
    PlayerSquad::SoldierType SoldierType() const { return _soldierType; }
    // Null only in a broken tree (BuildMaps refuses it).
    Characters::Visual::CharacterData* CharacterData() const { return _characterData.Get(); }
    // Null for a soldier without a weapon of his own.
    Weapons::WeaponStaticData* WeaponData() const { return _weaponData.Get(); }
    int Power() const { return _power; }
    int MaxHealth() const { return _maxHealth; }
    // The experience cap of this level.
    int TargetXpToProgress() const { return _targetXpToProgress; }
    int ShieldAmount() const { return _shieldAmount; }
    // Set from the tree's icon table when the tree is built; null before.
    engine::Sprite* WarriorTypeIcon() const { return _warriorTypeIcon.Get(); }
    // The upgrade variants in display order; empty for a final level.
    std::span<const engine::Ref<SquadSoldierProgressData>> AllProgressionVariants() const { return _nextProgression; }
    // The price of an upgrade from this node.
    std::span<const WorldResources::ResourcesAmountData> ResourcesToUpgrade() const { return _resourcesToUpgrade; }
    // The first variant; null for a final level (callers check: a hire needs one).
    SquadSoldierProgressData* NextFirstProgression() const;
    bool HasProgressionVariants() const { return !_nextProgression.empty(); }

    void Initialize(engine::Sprite* warriorTypeIcon) { _warriorTypeIcon.Reset(warriorTypeIcon); }

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    std::string _uniqueName = "new_squad_soldier_data";
    PlayerSquad::SoldierType _soldierType = PlayerSquad::SoldierType::Warrior;
    engine::Ref<Characters::Visual::CharacterData> _characterData;
    engine::Ref<Weapons::WeaponStaticData> _weaponData;
    int _power = 20;
    int _maxHealth = 100;
    int _targetXpToProgress = 1000;
    int _shieldAmount = 100;
    std::vector<WorldResources::ResourcesAmountData> _resourcesToUpgrade;
    std::vector<engine::Ref<SquadSoldierProgressData>> _nextProgression;
    engine::Ref<engine::Sprite> _warriorTypeIcon;
};

} // namespace Quorvane::Combat::PlayerSquad
