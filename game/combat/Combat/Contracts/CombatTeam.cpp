/*
 * Decides hostility by looking for the other team's address in this team's own list, so it is
 * one-way unless both teams list each other.
 */
#include "game/combat/Combat/Contracts/CombatTeam.h"

#include "engine/serialize/FieldType.h"

namespace Quorvane::Combat
{

bool CombatTeam::IsEnemy(const CombatTeam* otherTeam) const
{
    if (!otherTeam)
        return false;
    for (const auto& team : _enemyTeams)
        if (team.Get() == otherTeam)
            return true;
    return false;
}

void CombatTeam::Reflect(engine::FieldVisitor& visitor)
{
    engine::Asset::Reflect(visitor);
    visitor("_enemyTeams", _enemyTeams);
}

} // namespace Quorvane::Combat
