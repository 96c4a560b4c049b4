#pragma once

#include "engine/core/Ref.h"
#include "engine/serialize/FieldType.h"
#include "game/characters/Characters/Contracts/CharacterOverrideCreationData.h"

#include <vector>

namespace Quorvane::Characters
{

// What a level gives a character it opens: its team, its work types and where it may work.
struct CharacterOpenLevelData
{
    engine::Ref<Combat::CombatTeam> Team;
    std::vector<engine::Ref<WorkType>> AvailableWorkType;
    std::vector<engine::Ref<AI::ZoneBounds>> JobBounds;

    // New override data holding these three, the rest left to the template.
    CharacterOverrideCreationData ToOverrideCreationData() const;

    void Reflect(engine::FieldVisitor& visitor);
};

} // namespace Quorvane::Characters
