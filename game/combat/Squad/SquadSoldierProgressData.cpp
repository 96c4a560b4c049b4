/*
 * Answers the card questions of an upgrade node from the look it refers to, finds the first node
 * it leads to, and lists its stored fields for the visitor. The name and icon are looked up at
 * each call, so they follow the current look.
 */
#include "game/combat/Squad/SquadSoldierProgressData.h"

#include "engine/serialize/FieldType.h"
#include "game/characters/Visuals/CharacterData.h"
#include "game/combat/Weapons/Contracts/WeaponStaticData.h"

namespace Quorvane::Combat::PlayerSquad
{

namespace
{
// FancyName returns a reference, so its fallback has to outlive the call; a temporary would
// dangle.
const std::string NoName;
}

const std::string& SquadSoldierProgressData::FancyName() const
{
    const Characters::Visual::CharacterData* look = _characterData.Get();
    return look ? look->FancyName() : NoName;
}

engine::Sprite* SquadSoldierProgressData::Icon() const
{
    const Characters::Visual::CharacterData* look = _characterData.Get();
    return look ? look->Icon() : nullptr;
}

SquadSoldierProgressData* SquadSoldierProgressData::NextFirstProgression() const
{
    // Calling front() on an empty vector is undefined, hence the test first.
    return _nextProgression.empty() ? nullptr : _nextProgression.front().Get();
}

// The warrior type icon is not visited: it is set through Initialize.
void SquadSoldierProgressData::Reflect(engine::FieldVisitor& visitor)
{
    WorldJobs::StaticOpenVisualData::Reflect(visitor);
    visitor("_uniqueName", _uniqueName);
    visitor("_soldierType", _soldierType);
    visitor("_characterData", _characterData);
    visitor("_weaponData", _weaponData);
    visitor("_power", _power);
    visitor("_maxHealth", _maxHealth);
    visitor("_targetXpToProgress", _targetXpToProgress);
    visitor("_shieldAmount", _shieldAmount);
    visitor("_resourcesToUpgrade", _resourcesToUpgrade);
    visitor("_nextProgression", _nextProgression);
}

} // namespace Quorvane::Combat::PlayerSquad
