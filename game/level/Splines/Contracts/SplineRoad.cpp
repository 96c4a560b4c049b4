#include "game/level/Splines/Contracts/SplineRoad.h"

namespace Quorvane::Splines
{

void SplineRoad::Rebuild()
{
    ++_rebuildsCount;
}

} // namespace Quorvane::Splines
