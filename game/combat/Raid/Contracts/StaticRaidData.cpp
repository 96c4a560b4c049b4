/*
 * Chooses which reward list a raid gives and holds the links that are set at run time.
 */
#include "game/combat/Raid/Contracts/StaticRaidData.h"

#include "engine/serialize/FieldType.h"
#include "game/combat/Raid/Contracts/StaticRaidGroupData.h"
#include "game/combat/Raid/GlobalGameRaidsPlayer.h"
#include "game/economy/WorldResources/ResourcesAmountData.h"

namespace Quorvane::Core::Raids
{

// Defined here because the header only forward-declares ResourcesAmountData, and the reward
// vectors need the complete type to destroy their elements.
StaticRaidData::StaticRaidData() = default;
StaticRaidData::~StaticRaidData() = default;

const StaticRaidData::Rewards& StaticRaidData::ResultResources() const
{
    // The count is read on every call, so the answer can change between calls. With a filled
    // second list, 0 completions give the first list and 1 or more give the second.
    if (!_secondResultResources.empty())
        if (const GlobalGameRaidsPlayer* service = _globalGameRaidsPlayer.Get();
            service && service->GetCompletedRaidsCount(this) > 0)
            return _secondResultResources;
    return _resultResources;
}

void StaticRaidData::Construct(StaticRaidGroupData& group, GlobalGameRaidsPlayer& raidsService)
{
    _raidGroup.Reset(&group);
    _globalGameRaidsPlayer.Reset(&raidsService);
}

void StaticRaidData::Reflect(engine::FieldVisitor& visitor)
{
    // The group, the service and _difficultyData are left out: they are not asset data but are set
    // through Construct and SetDifficultyData.
    engine::Asset::Reflect(visitor);
    visitor("_uniqueRaidKey", _uniqueRaidKey);
    visitor("_raidScene", _raidScene);
    visitor("_customDefaultWeather", _customDefaultWeather);
    visitor("_resultResources", _resultResources);
    visitor("_secondResultResources", _secondResultResources);
    visitor("_difficulty", _difficulty);
    visitor("_requiredPower", _requiredPower);
    visitor("_requiredEnergy", _requiredEnergy);
    visitor("_timeToMoveToRaid", _timeToMoveToRaid);
    visitor("_raidTime", _raidTime);
    visitor("_returnTime", _returnTime);
}

} // namespace Quorvane::Core::Raids
