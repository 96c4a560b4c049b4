#pragma once

#include "game/economy/IdleIncome/Contracts/IncomeTimingData.h"

namespace Quorvane::Core::GameProgression::IdleIncome
{

// The live state of one produced resource of one finished scene. So far only what the inventory pays out at a
// scene load: the steps credited while the game was closed and not yet paid.
class ResourceIncomeUpdater
{
public:
    explicit ResourceIncomeUpdater(const IncomeTimingData& timingData) : _timingData(timingData) {}

    const IncomeTimingData& TimingData() const { return _timingData; }
    // Steps credited by the last catch-up and not yet paid out.
    int ProducedItemsAFK() const { return _producedItemsAFK; }
    // What the catch-up credits. [Limit: >= 0]
    void SetProducedItemsAFK(int count) { _producedItemsAFK = count; }
    void ClearAfkResources() { _producedItemsAFK = 0; }

private:
    IncomeTimingData _timingData;
    int _producedItemsAFK = 0;
};

} // namespace Quorvane::Core::GameProgression::IdleIncome
