#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Quorvane::Characters
{
class Character;
}

namespace Quorvane::Combat
{

// The fighting component of a character. This is the part squads and squad triggers rely on: the character
// that owns it.
class CharacterCombat : public engine::Component
{
public:
    void Construct(Characters::Character& character);
    // The owning character; null until constructed.
    Characters::Character* Character() const;

private:
    engine::Ref<Characters::Character> _character;
};

} // namespace Quorvane::Combat
