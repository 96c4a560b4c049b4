#include "game/combat/Combat/Contracts/CharacterCombat.h"

#include "game/characters/Characters/Contracts/Character.h"
#include "game/combat/Weapons/WeaponInstrument.h"

namespace Quorvane::Combat
{

void CharacterCombat::Construct(Characters::Character& character)
{
    _character = engine::Ref<Characters::Character>(character);
}

Characters::Character* CharacterCombat::Character() const
{
    return _character.Get();
}

void CharacterCombat::Initialize()
{
    _initialized = true;
}

void CharacterCombat::EnableLogic()
{
    SetEnabled(true);
}

void CharacterCombat::DisableLogic()
{
    SetEnabled(false);
}

void CharacterCombat::ChangeWeapon(WeaponInstrument* newWeapon)
{
    _handWeapon.Reset(newWeapon);
}

} // namespace Quorvane::Combat
