#pragma once

namespace Quorvane::UI::Map::RaidSelection
{

// How a raid's row reads in the selection window: locked, done before, or the raid the mission asks for.
enum class RaidStatus
{
    NotAvailable = 0,
    Completed = 1,
    NextTarget = 2,
};

} // namespace Quorvane::UI::Map::RaidSelection
