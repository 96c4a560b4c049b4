/*
 * Ties a combat component to its character: Construct stores the reference that Character() reads
 * back for the other code.
 */
#include "game/combat/Combat/CharacterCombat.h"

#include "game/characters/Characters/Character.h"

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
