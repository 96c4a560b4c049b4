#include "game/level/FisherHouse/FakeBuildingBoat.h"

#include "game/level/FisherHouse/EndlessRaidBringItemsFakeTarget.h"

namespace Quorvane::Level::FisherHouse
{

void FakeBuildingBoat::SetEndlessItemTarget(EndlessRaidBringItemsFakeTarget& target)
{
    _endlessItemTarget.Reset(&target);
}

EndlessRaidBringItemsFakeTarget* FakeBuildingBoat::EndlessItemTarget() const
{
    return _endlessItemTarget.Get();
}

} // namespace Quorvane::Level::FisherHouse
