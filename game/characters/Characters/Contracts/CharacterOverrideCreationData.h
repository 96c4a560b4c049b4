#pragma once

#include "engine/core/Ref.h"

#include <vector>

namespace Quorvane::Combat::Weapons
{
class WeaponInstrument;
}

namespace Quorvane::Combat
{
class CombatTeam;
} // namespace Quorvane::Combat

namespace Quorvane::WorldJobs::CraftBenches
{
class CraftBenchData;
}

namespace Quorvane::Characters::Visual
{
class CharacterData;
} // namespace Quorvane::Characters::Visual

namespace Quorvane::AI
{
class ZoneBounds;
}

namespace Quorvane::Characters
{

class CharacterMultipliersStaticData;
class MovementData;
class WorkType;

// What a created character takes in place of its template's values; an empty or zero field keeps the template's.
struct CharacterOverrideCreationData
{
    engine::Ref<Characters::MovementData> MovementData;
    engine::Ref<CharacterMultipliersStaticData> MultipliersData;
    // Looks for a worker-type visual; other visuals ignore it.
    engine::Ref<Visual::CharacterData> VisualData;
    engine::Ref<Combat::CombatTeam> Team;
    std::vector<engine::Ref<WorkType>> AvailableWorkType;
    // For a worker's AI only.
    std::vector<engine::Ref<AI::ZoneBounds>> JobBounds;
    // For a craft-bench worker's AI only.
    engine::Ref<WorldJobs::CraftBenches::CraftBenchData> CraftBenchData;
    // For characters that fight.
    engine::Ref<Combat::Weapons::WeaponInstrument> Weapon;
    // Applied only above 0.
    int StartHealthAmount = 0;
    bool OverrideMaxItemsInHand = false;
    int MaxItemsInHand = 0;
};

} // namespace Quorvane::Characters
