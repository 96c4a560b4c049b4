#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Quorvane::Combat::Raid
{

// One running raid as "active_raids" keeps it, fields in the saved order.
struct ActiveRaidSavedData
{
    // The raid's unique key.
    std::string RaidDataName;
    // The roster ids of its soldiers, in selection order.
    std::vector<int> SoldiersInRaid;
    bool HasPlayer = false;
    // UTC time of the last save, in ticks of 100 ns since year 1.
    std::int64_t LastSavedTime = 0;
    // Whole seconds of the raid's passed time at the last save.
    int PassedTime = 0;
};

} // namespace Quorvane::Combat::Raid
