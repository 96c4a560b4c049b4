#pragma once

#include <cstdint>

namespace engine
{
class GameObject;
}

namespace Quorvane::Characters
{
class Character;
}

namespace Quorvane::Combat
{

class CombatTargetTrigger;
class CombatTeam;

// Keeps a fighter's detector from pairing with the bodies of its own team. The searcher lists only enemies, and a
// team is its own enemy only when it lists itself, so those pairs would be tested at every step for nothing: a
// squad of hundreds standing close makes them nearly all the pairs there are. Each team gets a bit of the physics
// pair filter (Collider::SetPairFilter): the fighter's body colliders carry it as their group, its detector leaves
// it out of its mask.
//
// What else the two objects would hear is kept: a body object or a detector object that carries another trigger
// component is left as every collider is.
class TeamPairFilter
{
public:
    // For the character's current team; called again whenever the team changes. Pairs that end or begin do so
    // at the next physics step.
    static void Apply(Characters::Character& character, CombatTargetTrigger& detector);

    // The group bit of a team, 0 for none: no team, a team that lists itself, or no bit left (31 teams in use).
    static std::uint32_t BitOf(const CombatTeam* team);

private:
    // Trigger components other than the detector hear the pairs too, so theirs are left alone.
    static bool HasOtherTriggers(const engine::GameObject& object, const CombatTargetTrigger* detector);
    static void SetOnColliders(engine::GameObject& object, std::uint32_t group, std::uint32_t mask);
};

} // namespace Quorvane::Combat
