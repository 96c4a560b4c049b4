/*
 * Shared steps for providers that create characters. A provider builds its override data with
 * DressedBy, passes it to Create, and may then call StayOnSpot on the result. The helpers take
 * what they need as arguments, apart from the creator service, which Create looks up itself.
 */
#include "game/level/Cutscenes/CharacterProviderCreation.h"

#include "engine/core/Transform.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/characters/Characters/Contracts/CharacterOverrideCreationData.h"
#include "game/characters/Characters/Contracts/ICharactersCreator.h"
#include "game/characters/Movement/Contracts/CharacterMovementBase.h"
#include "game/characters/Visuals/CharacterData.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/core/ServiceLocator/LevelServices.h"
#include "game/level/Cutscenes/Contracts/CharacterProviderBase.h"

namespace Quorvane::Level::Cutscenes
{

// Reports a missing template or creator service as a configuration error under the provider's type
// name, so callers get a valid reference or no result at all.
Characters::Character& CharacterProviderCreation::Create(const CharacterProviderBase& provider,
                                                         std::string_view providerType,
                                                         const Characters::Character* characterTemplate,
                                                         engine::Transform* parent,
                                                         const Characters::CharacterOverrideCreationData& creationData)
{
    if (!characterTemplate)
        Helpers::ThrowMisconfigured(provider, providerType, "has no character template");
    auto* creator = Core::LevelServices::GetService<Characters::ICharactersCreator>();
    if (!creator)
        Helpers::ThrowMisconfigured(provider, providerType, "found no ICharactersCreator among the level services");
    // The place comes from the provider and not from the parent, so the two may be different
    // objects.
    const engine::Transform& place = provider.GetTransform();
    return creator->CreateCharacter(*characterTemplate, place.Position(), place.Rotation(), parent, &creationData);
}

// Null data is allowed: the visual reference is then null, and multipliers and movement keep their
// defaults.
Characters::CharacterOverrideCreationData CharacterProviderCreation::DressedBy(Characters::Visual::CharacterData* data)
{
    Characters::CharacterOverrideCreationData creationData;
    creationData.VisualData.Reset(data);
    if (data)
    {
        creationData.MultipliersData.Reset(data->MultipliersData());
        creationData.MovementData.Reset(data->MovementData());
    }
    return creationData;
}

// The target is the provider's own position, where Create placed him, so the order mainly gives
// him a spot and a facing to keep. A character without movement is left as he is.
void CharacterProviderCreation::StayOnSpot(const CharacterProviderBase& provider, Characters::Character& character)
{
    if (Characters::CharacterMovementBase* movement = character.Movement())
        movement->MoveTo(provider.GetTransform().Position(), provider.GetTransform().Forward());
}

} // namespace Quorvane::Level::Cutscenes
