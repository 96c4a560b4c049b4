#pragma once

#include "engine/core/Event.h"
#include "engine/math/Vector.h"
#include "game/core/ServiceLocator/Contracts/ILevelService.h"

namespace engine
{
class Transform;
}

namespace Quorvane::Characters
{

class Character;
struct CharacterOverrideCreationData;

// The scene's maker of characters from templates.
class ICharactersCreator : public ILevelService
{
public:
    // Clones the template at the pose under the parent (null: the scene root), applies the overrides when given,
    // constructs and initialises it, then raises CreatedNewCharacter.
    virtual Character& CreateCharacter(const Character& characterTemplate, const engine::Vector3& position,
                                       const engine::Quaternion& rotation, engine::Transform* parent,
                                       const CharacterOverrideCreationData* creationData) = 0;
    // Wires a placed or cloned character with the scene's services.
    virtual void ConstructCharacter(Character& character) = 0;
    virtual engine::Event<Character&>& CreatedNewCharacter() = 0;
};

} // namespace Quorvane::Characters
