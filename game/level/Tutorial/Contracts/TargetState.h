#pragma once

namespace Quorvane::Tutorial::DetailedArrows
{

// Which kind of place the detailed arrows were last asked to point at.
enum class TargetState
{
    None = 0,
    SpendZone = 1,
    Job = 2,
    Storage = 3,
};

} // namespace Quorvane::Tutorial::DetailedArrows
