/*
 * Hands out one character, made on the first request and kept while its reference still resolves;
 * how it is made, dressed and told to hold its spot is left to CharacterProviderCreation.
 */
#include "game/level/Cutscenes/CharacterProviderPrefab.h"

#include "engine/serialize/FieldType.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/characters/Characters/Contracts/CharacterOverrideCreationData.h"
#include "game/characters/Visuals/CharacterData.h"
#include "game/level/Cutscenes/CharacterProviderCreation.h"

namespace Quorvane::Level::Cutscenes
{

Characters::Character& CharacterProviderPrefab::GetCharacter()
{
    if (Characters::Character* character = _character.Get())
        return *character;
    Characters::Character& created =
        CharacterProviderCreation::Create(*this, "CharacterProviderPrefab", _characterPrefab.Get(), &GetTransform(),
                                          CharacterProviderCreation::DressedBy(_characterData.Get()));
    // Kept before the stay order is given, so a request arriving during that order would find this
    // character instead of making another.
    _character.Reset(&created);
    CharacterProviderCreation::StayOnSpot(*this, created);
    return created;
}

void CharacterProviderPrefab::Reflect(engine::FieldVisitor& visitor)
{
    CharacterProviderBase::Reflect(visitor);
    visitor("_characterPrefab", _characterPrefab);
    visitor("_characterData", _characterData);
}

} // namespace Quorvane::Level::Cutscenes
