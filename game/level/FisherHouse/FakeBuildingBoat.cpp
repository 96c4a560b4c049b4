#include "game/level/FisherHouse/FakeBuildingBoat.h"

#include "game/level/FisherHouse/EndlessRaidBringItemsFakeTarget.h"

namespace Quorvane::Environment::FisherHouse
{

void FakeBuildingBoat::SetEndlessItemTarget(Level::FisherHouse::EndlessRaidBringItemsFakeTarget& target)
{
    _endlessItemTarget.Reset(&target);
}

Level::FisherHouse::EndlessRaidBringItemsFakeTarget* FakeBuildingBoat::EndlessItemTarget() const
{
    return _endlessItemTarget.Get();
}

} // namespace Quorvane::Environment::FisherHouse
