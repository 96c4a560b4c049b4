/*
 * Takes the current weapon from the progression, gets its object from the scene's pools and hands
 * it to the hero's combat. Construct must come before Initialize, which uses the three references
 * at once, and the pools must exist by then for the weapon to be found.
 */
#include "game/combat/Weapons/PlayerWeaponLoader.h"

#include "game/characters/Player/Contracts/Player.h"
#include "game/characters/Player/GlobalPlayerProgression.h"
#include "game/combat/Combat/Contracts/CharacterCombat.h"
#include "game/combat/Weapons/Contracts/IGameHandWeapons.h"

namespace Quorvane::Environment::Raid
{

void PlayerWeaponLoader::Construct(Characters::GlobalPlayerProgression* playerProgression,
                                   Combat::Weapons::IGameHandWeapons& gameHandWeapons, Characters::Player& player)
{
    _playerProgression.Reset(playerProgression);
    _gameHandWeapons.Reset(&gameHandWeapons);
    _player.Reset(&player);
}

void PlayerWeaponLoader::Initialize()
{
    // Says that Initialize has run, not that the hero is armed: the call below may return without
    // handing over a weapon.
    _initialized = true;
    ChangePlayerWeaponToCurrent();
}

void PlayerWeaponLoader::ChangePlayerWeaponToCurrent()
{
    Characters::Player* player = _player.Get();
    Combat::CharacterCombat* combat = player ? player->Combat() : nullptr;
    Characters::GlobalPlayerProgression* progression = _playerProgression.Get();
    Combat::Weapons::IGameHandWeapons* handWeapons = _gameHandWeapons.Get();
    // With one of the three missing, the hero keeps whatever he holds.
    if (!combat || !progression || !handWeapons)
        return;
    // The progression tells of a missing weapon itself.
    if (Combat::Weapons::WeaponStaticData* weapon = progression->CurrentWeapon())
        combat->ChangeWeapon(handWeapons->GetWeapon(*weapon));
}

} // namespace Quorvane::Environment::Raid
