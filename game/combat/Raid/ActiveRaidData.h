#pragma once

#include "engine/core/Ref.h"
#include "game/combat/Raid/Contracts/StaticRaidData.h"

#include <vector>

namespace Quorvane::Combat::Raid
{

// The phases of a running raid, in the order it passes them.
enum class RaidState
{
    GoingToTarget = 0,
    Raiding = 1,
    ReturningToCity = 2,
};

// One running raid: which raid, whether the hero goes along, where it is, and the roster ids of its soldiers.
struct ActiveRaidData
{
    engine::Ref<Core::Raids::StaticRaidData> RaidData;
    bool _hasPlayer = false;
    RaidState State = RaidState::GoingToTarget;
    std::vector<int> MemberUids;
};

} // namespace Quorvane::Combat::Raid
