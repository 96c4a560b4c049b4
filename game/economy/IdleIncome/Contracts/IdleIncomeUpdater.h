#pragma once

#include "game/economy/IdleIncome/Contracts/IdleIncomeData.h"
#include "game/economy/IdleIncome/Contracts/ResourceIncomeUpdater.h"

#include <span>
#include <vector>

namespace Quorvane::Core::GameProgression::IdleIncome
{

// One finished scene's income: one resource updater per timing entry, in entry order.
class IdleIncomeUpdater
{
public:
    explicit IdleIncomeUpdater(IdleIncomeData& incomeData) : _incomeData(incomeData)
    {
        _resourceUpdaters.reserve(incomeData.TimingsData().size());
        for (const IncomeTimingData& timing : incomeData.TimingsData())
            _resourceUpdaters.emplace_back(timing);
    }

    IdleIncomeData* IncomeData() const { return _incomeData.Get(); }
    std::span<ResourceIncomeUpdater> ResourceUpdaters() { return _resourceUpdaters; }

private:
    engine::Ref<IdleIncomeData> _incomeData;
    std::vector<ResourceIncomeUpdater> _resourceUpdaters;
};

} // namespace Quorvane::Core::GameProgression::IdleIncome
