#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/characters/Player/Contracts/PlayerMainData.h"
#include "game/characters/Player/PlayerWeaponProgression.h"
#include "game/core/ServiceLocator/Contracts/IProjectService.h"

#include <string_view>

namespace Quorvane::Core::SaveLoad
{
class ISaveLoadSystem;
}

namespace Quorvane::Combat::Weapons
{
class WeaponStaticData;
}

namespace Quorvane::Characters
{

// The project service that gives the hero's current weapon and his profile. The weapon level is read once, from
// the global scope, at Initialize.
class GlobalPlayerProgression final : public engine::Component, public IProjectService
{
public:
    static constexpr std::string_view PLAYER_WEAPON_LEVEL_KEY = "player_weapon_level";

    void Construct(Core::SaveLoad::ISaveLoadSystem& saveLoadSystem);
    // Reads the weapon level (0 when none is saved).
    void Initialize();

    // The weapon table's entry for the weapon level. A saved level outside the table takes its nearest end, with a
    // warning naming the key and the value; an empty table (or none) gives null, with an error. Each is told once.
    Combat::Weapons::WeaponStaticData* CurrentWeapon() const;
    PlayerMainData* CurrentPlayerMainData() const { return _currentPlayerMainData.Get(); }
    int CurrentPlayerWeaponLevel() const { return _currentPlayerWeaponLevel; }

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    engine::Ref<PlayerWeaponProgression> _weaponProgression;
    engine::Ref<PlayerMainData> _currentPlayerMainData;
    engine::Ref<Core::SaveLoad::ISaveLoadSystem> _saveLoadSystem;
    int _currentPlayerWeaponLevel = 0;
    // The problem with the level or the table is told once a run, not at every ask.
    mutable bool _reportedWeaponProblem = false;
};

} // namespace Quorvane::Characters
