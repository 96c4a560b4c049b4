#pragma once

#include "engine/core/Component.h"

namespace Quorvane::Characters
{
class Character;
}

namespace Quorvane::Level::Cutscenes
{

// Whatever hands out a character on request.
class ICharacterProvider
{
public:
    virtual ~ICharacterProvider() = default;
    virtual Characters::Character& GetCharacter() = 0;
};

// A component that provides a character; a character is its own provider.
class CharacterProviderBase : public engine::Component, public ICharacterProvider
{
};

} // namespace Quorvane::Level::Cutscenes
