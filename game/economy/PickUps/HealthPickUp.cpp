/*
 * Decides which characters may take a healing item and heals the taker by a serialized amount.
 */
#include "game/economy/PickUps/HealthPickUp.h"

#include "engine/serialize/FieldType.h"
#include "game/characters/Characters/CharacterHealth.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/characters/Player/Contracts/Player.h"

namespace Quorvane::Environment::PickUps
{

bool HealthPickUp::ShouldBePickedUpBy(Characters::Character* character) const
{
    // A null character is accepted, because the first test settles the answer before the cast; a
    // Player is refused.
    return character == nullptr || dynamic_cast<const Characters::Player*>(character) == nullptr;
}

void HealthPickUp::ApplyPickedUpAction(Characters::Character& character)
{
    character.Health().ApplyHealing(_healAmount);
}

void HealthPickUp::Reflect(engine::FieldVisitor& visitor)
{
    PickUp::Reflect(visitor);
    visitor("_healAmount", _healAmount);
}

} // namespace Quorvane::Environment::PickUps
