#pragma once

#include "game/characters/Characters/Contracts/Character.h"
#include "game/characters/Characters/Contracts/CharacterMultipliersStaticData.h"
#include "game/economy/WorldJobs/WorldJob.h"

namespace Quorvane::WorldJobs::JobStates
{

// The factor a character's work on a job runs at: his job speed times the job's look speed.
inline float JobSpeed(const Characters::Character& character, const WorldJob& job)
{
    const Characters::CharacterMultipliersStaticData* data = character.MultipliersData();
    return (data ? data->JobSpeedMultiplier() : 1.0f) * job.SpeedMultiplier();
}

} // namespace Quorvane::WorldJobs::JobStates
