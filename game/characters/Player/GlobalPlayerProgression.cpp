/*
 * Looks up the hero's weapon by a saved level in a weapon table. Construct supplies the save
 * system, Initialize copies the level from it, and CurrentWeapon maps that copy to a table entry
 * at each call. Construct therefore has to come before Initialize, or the level is 0.
 */
#include "game/characters/Player/GlobalPlayerProgression.h"

#include "engine/core/Log.h"
#include "engine/serialize/FieldType.h"
#include "game/combat/Weapons/Contracts/WeaponStaticData.h"
#include "game/core/SaveLoad/Contracts/ISaveLoadSystem.h"

#include <string>

namespace Quorvane::Characters
{

void GlobalPlayerProgression::Construct(Core::SaveLoad::ISaveLoadSystem& saveLoadSystem)
{
    _saveLoadSystem = saveLoadSystem;
}

void GlobalPlayerProgression::Initialize()
{
    _currentPlayerWeaponLevel = _saveLoadSystem ? _saveLoadSystem->GlobalScope().GetInt(PLAYER_WEAPON_LEVEL_KEY, 0) : 0;
}

Combat::Weapons::WeaponStaticData* GlobalPlayerProgression::CurrentWeapon() const
{
    // A table that is not set counts as an empty one, so both take the same branch.
    const int count = _weaponProgression ? static_cast<int>(_weaponProgression->DefaultWeapons().size()) : 0;
    if (count == 0)
    {
        // Later calls still return null but skip the log, as callers may ask often.
        if (_reportedWeaponProblem)
            return nullptr;
        _reportedWeaponProblem = true;
        engine::Log::Error("GlobalPlayerProgression '" + GetGameObject().Name() +
                               "' has no weapons in its _weaponProgression: the hero has no weapon",
                           this);
        return nullptr;
    }
    int level = _currentPlayerWeaponLevel;
    // The saved level comes from the store, which nothing in the game writes: keep the hero armed whatever it holds.
    if (level < 0 || level >= count)
    {
        // With 3 weapons, a saved 5 becomes 2 and a saved -1 becomes 0. The correction is local:
        // CurrentPlayerWeaponLevel still returns the saved number.
        const int nearest = level < 0 ? 0 : count - 1;
        if (!_reportedWeaponProblem)
            engine::Log::Warning("Saved " + std::string(PLAYER_WEAPON_LEVEL_KEY) + " " + std::to_string(level) +
                                     " is outside the " + std::to_string(count) + " weapon levels; using level " +
                                     std::to_string(nearest),
                                 this);
        _reportedWeaponProblem = true;
        level = nearest;
    }
    // The level is within 0 to count - 1 here, so the index is valid.
    return _weaponProgression->DefaultWeapons()[static_cast<std::size_t>(level)].Get();
}

void GlobalPlayerProgression::Reflect(engine::FieldVisitor& visitor)
{
    visitor("_weaponProgression", _weaponProgression);
    visitor("_currentPlayerMainData", _currentPlayerMainData);
}

} // namespace Quorvane::Characters
