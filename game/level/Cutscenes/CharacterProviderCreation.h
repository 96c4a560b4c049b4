#pragma once

#include <string_view>

namespace engine
{
class Transform;
}

namespace Quorvane::Characters
{
class Character;
struct CharacterOverrideCreationData;
} // namespace Quorvane::Characters

namespace Quorvane::Characters::Visual
{
class CharacterData;
}

namespace Quorvane::Level::Cutscenes
{

class CharacterProviderBase;

// What the providers share when they make their character.
class CharacterProviderCreation
{
public:
    // Makes the template's character through the level's characters creator at the provider's place and rotation
    // under `parent` (null: the scene root). A missing template or creator is a content error naming the provider
    // (`providerType` and its object).
    static Characters::Character& Create(const CharacterProviderBase& provider, std::string_view providerType,
                                         const Characters::Character* characterTemplate, engine::Transform* parent,
                                         const Characters::CharacterOverrideCreationData& creationData);
    // The look, multipliers and movement of the data (none: nothing overridden).
    static Characters::CharacterOverrideCreationData DressedBy(Characters::Visual::CharacterData* data);
    // Tells the character to walk to the provider's place, facing its forward, so that he stays on his spot.
    static void StayOnSpot(const CharacterProviderBase& provider, Characters::Character& character);
};

} // namespace Quorvane::Level::Cutscenes
