/*
 * Copies a level's team, work types and job bounds into a fresh set of creation overrides, and
 * presents the same fields by name to a field visitor.
 */
#include "game/characters/Characters/CharacterOpenLevelData.h"

#include "game/characters/AI/ZoneBounds.h"
#include "game/characters/Characters/Contracts/WorkType.h"
#include "game/combat/Combat/Contracts/CombatTeam.h"

namespace Quorvane::Characters
{

CharacterOverrideCreationData CharacterOpenLevelData::ToOverrideCreationData() const
{
    // Whatever is not assigned below keeps its default.
    CharacterOverrideCreationData data;
    data.Team = Team;
    data.AvailableWorkType = AvailableWorkType;
    data.JobBounds = JobBounds;
    return data;
}

void CharacterOpenLevelData::Reflect(engine::FieldVisitor& visitor)
{
    visitor("Team", Team);
    visitor("AvailableWorkType", AvailableWorkType);
    visitor("JobBounds", JobBounds);
}

} // namespace Quorvane::Characters
