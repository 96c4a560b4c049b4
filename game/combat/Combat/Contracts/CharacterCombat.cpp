#include "game/combat/Combat/Contracts/CharacterCombat.h"

#include "game/characters/Characters/Contracts/Character.h"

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

} // namespace Quorvane::Combat
