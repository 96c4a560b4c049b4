#include "game/combat/Weapons/PlayerWeaponLoader.h"

#include "game/characters/Player/Contracts/Player.h"
#include "game/characters/Player/GlobalPlayerProgression.h"
#include "game/combat/Weapons/Contracts/IGameHandWeapons.h"

namespace Quorvane::Combat
{

void PlayerWeaponLoader::Construct(Characters::GlobalPlayerProgression* playerProgression,
                                   IGameHandWeapons& gameHandWeapons, Characters::Player& player)
{
    _playerProgression.Reset(playerProgression);
    _gameHandWeapons.Reset(&gameHandWeapons);
    _player.Reset(&player);
}

} // namespace Quorvane::Combat
