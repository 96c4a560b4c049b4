#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Quorvane::Characters
{
class GlobalPlayerProgression;
class Player;
} // namespace Quorvane::Characters

namespace Quorvane::Combat::Weapons
{
class IGameHandWeapons;
}

namespace Quorvane::Environment::Raid
{

// Gives the hero his current weapon in a fighting scene: the scene's weapon object for the progression's current
// weapon goes into his combat. A hero without combat, or a progression without a weapon, is left as he is.
class PlayerWeaponLoader final : public engine::Component
{
public:
    void Construct(Characters::GlobalPlayerProgression* playerProgression,
                   Combat::Weapons::IGameHandWeapons& gameHandWeapons, Characters::Player& player);
    // Arms the hero with his current weapon.
    void Initialize();
    // Hands the hero the progression's current weapon again (after the weapon level changed).
    void ChangePlayerWeaponToCurrent();

    bool IsInitialized() const { return _initialized; }

private:
    engine::Ref<Characters::GlobalPlayerProgression> _playerProgression;
    engine::Ref<Combat::Weapons::IGameHandWeapons> _gameHandWeapons;
    engine::Ref<Characters::Player> _player;
    bool _initialized = false;
};

} // namespace Quorvane::Environment::Raid
