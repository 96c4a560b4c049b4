#pragma once

#include "game/core/Pools/Contracts/IInitializable.h"

namespace Quorvane::Characters
{

class Character;

// An add-on of a character (a procedural bone animation, the hit flash): it is told its character at
// construction, initialised with it and, when its visual lists it, follows the character's logic switch.
class ICharacterDataUser : public Core::Pools::IInitializable
{
public:
    virtual void SetNewCharacter(Character& character) = 0;
    virtual void OnLogicEnabled() = 0;
    virtual void OnLogicDisabled() = 0;
};

} // namespace Quorvane::Characters
