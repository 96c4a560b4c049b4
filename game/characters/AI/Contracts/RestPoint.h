#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

namespace Quorvane::Characters
{

class Character;

// A parking place for an idle worker or a resting fighter; the character that claimed it is remembered here.
class RestPoint : public engine::Component
{
public:
    engine::Vector3 Position() const;
    engine::Vector3 Forward() const;
    // Null while unclaimed.
    Character* StoredCharacter() const { return _storedCharacter.Get(); }
    // Null releases the point.
    void SetStoredCharacter(Character* character) { _storedCharacter.Reset(character); }

private:
    engine::Ref<Character> _storedCharacter;
};

} // namespace Quorvane::Characters
