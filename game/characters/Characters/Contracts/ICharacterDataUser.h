#pragma once

#include "game/core/Pools/Contracts/IInitializable.h"

namespace Quorvane::Characters
{

class Character;

// An add-on of a character: told its character at construction and initialised with it. The character's visual
// also passes its logic switches on to its own data users.
class ICharacterDataUser : public Quorvane::Pool::IInitializable
{
public:
    virtual void SetNewCharacter(Character& character) = 0;
    virtual void OnLogicEnabled() = 0;
    virtual void OnLogicDisabled() = 0;
};

} // namespace Quorvane::Characters
