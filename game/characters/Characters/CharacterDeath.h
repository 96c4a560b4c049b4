#pragma once

#include "engine/math/Vector.h"
#include "game/core/Helpers/RangeFloat.h"

#include <string_view>

namespace Quorvane::Combat::Health
{
class IDamageable;
}

namespace Quorvane::Combat::Weapons
{
class AttackData;
}

namespace Quorvane::Characters
{

class Character;

// Turns a character's death into a death animation toward the side the blow came from, then switches the
// character's logic off. Angles in degrees, 0 in front, positive to the character's left; ranges inclusive.
//
// A body lies along the side it falls to, head one way and legs the other: when something solid stands in that
// room (a rock, a wall, a crate), the body falls to the first clear side instead, so that it lies on the ground
// and never inside a prop.
class CharacterDeath
{
public:
    CharacterDeath() = default;
    CharacterDeath(const CharacterDeath&) = delete;
    CharacterDeath& operator=(const CharacterDeath&) = delete;

    void Construct(Character& character) { _character = &character; }
    // Listens to the health's DiedDirectional. Once.
    void Initialize();

    // The list a blow from the local-space origin picks from: "Forward", "Left", "Right" or "Backward".
    std::string_view DeathSideFor(const engine::Vector3& localOrigin) const;
    // The side the body falls to: `blowSide` when its room is clear, else the first clear one of Forward,
    // Backward, Left and Right; `blowSide` when none is.
    std::string_view FallSideFrom(std::string_view blowSide) const;
    // Whether a body fallen to that side would lie clear of every solid collider but the characters'.
    bool FallRoomIsClear(std::string_view side) const;

private:
    void OnDiedDirectional(Combat::Health::IDamageable& health, const engine::Vector3& origin,
                           const Combat::Weapons::AttackData& attackData);

    Helpers::RangeFloat _forwardAngle{-60.0f, 60.0f};
    Helpers::RangeFloat _leftAngle{60.0f, 150.0f};
    Helpers::RangeFloat _rightAngle{-150.0f, -60.0f};
    // The owning character holds this, so it outlives it.
    Character* _character = nullptr;
    bool _initialized = false;
};

} // namespace Quorvane::Characters
