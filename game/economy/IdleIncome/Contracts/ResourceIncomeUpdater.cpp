/*
 * Counts income steps for one resource, both live and for the time the game was closed, and keeps
 * the count and a time stamp in the global scope. Initialize must run before LoadResourcesAFK,
 * because the catch-up adds its credit to the count read there. Update then gathers frame time and
 * takes single steps. Both paths end in SetStoredItemsCount, which caps the count and stamps the
 * current time, so the next catch-up measures from the last write.
 */
#include "game/economy/IdleIncome/Contracts/ResourceIncomeUpdater.h"

#include "engine/core/Clock.h"
#include "game/core/SaveLoad/Contracts/IScopeData.h"
#include "game/economy/WorldResources/WorldResourceType.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace Quorvane::Core::GameProgression::IdleIncome
{

namespace
{
// A float step count as an int: a credit of centuries (or a clock set far back) saturates instead of overflowing.
int ToSaturatedInt(float steps)
{
    if (std::isnan(steps))
        return 0;
    // The bound is 2 to the power 31, which a float holds exactly, unlike the largest int. Casting
    // a float outside the int range is undefined, so both ends are cut off before the cast.
    if (steps >= 2147483648.0f)
        return std::numeric_limits<int>::max();
    if (steps <= -2147483648.0f)
        return std::numeric_limits<int>::min();
    return static_cast<int>(steps);
}

int SaturatedSum(int a, int b)
{
    // One operand is widened first, so the addition itself cannot overflow an int.
    const std::int64_t sum = static_cast<std::int64_t>(a) + b;
    return static_cast<int>(
        std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
} // namespace

ResourceIncomeUpdater::ResourceIncomeUpdater(const IncomeTimingData& timingData,
                                             engine::Ref<SaveLoad::ISaveLoadSystem> saveLoadSystem,
                                             std::string_view sceneKey)
    : _timingData(timingData), _saveLoadSystem(std::move(saveLoadSystem))
{
    const WorldResources::WorldResourceType* kind = _timingData.ResourceType();
    const std::string resourceName = kind ? kind->ShortNameForSaving() : std::string();
    // Scene "Farm" with resource "Wood" gives "Farm_income_Wood" and "Farm_income_time_Wood". A
    // changed name means a new key, and the old count is no longer found.
    _resourceKey = std::string(sceneKey) + "_income_" + resourceName;
    _resourceLastSaveTimeKey = std::string(sceneKey) + "_income_time_" + resourceName;
}

bool ResourceIncomeUpdater::CanProduce() const
{
    return _timingData.ResourceType() != nullptr && _timingData.DelayBetweenAdding() > 0.0f;
}

void ResourceIncomeUpdater::Initialize()
{
    if (SaveLoad::ISaveLoadSystem* save = _saveLoadSystem.Get())
        _storedItemsCount = save->GlobalScope().GetInt(_resourceKey, 0);
}

void ResourceIncomeUpdater::LoadResourcesAFK()
{
    SaveLoad::ISaveLoadSystem* save = _saveLoadSystem.Get();
    if (!save || !CanProduce())
        return;
    const std::int64_t now = engine::Clock::UtcNowTicks();
    // With no saved time the default is the present, so a first run credits 0 steps; the write at
    // the end then starts the clock.
    const std::int64_t savedTime = save->GlobalScope().GetLong(_resourceLastSaveTimeKey, now);
    // Integer division cuts toward zero: the fraction of a second is lost either way the clock went.
    const std::int64_t wholeSeconds = (now - savedTime) / engine::Clock::TicksPerSecond;
    const float seconds = static_cast<float>(wholeSeconds);
    const float delay = _timingData.DelayBetweenAdding();
    // With a delay of 10 s, 47 s away gives 4 steps and a rest of 7 s. A clock set back by 25 s
    // gives floor(-2.5) = -3 steps and a rest of 5 s, so flooring keeps the rest at 0 or more.
    const float steps = std::floor(seconds / delay);
    const int credited = ToSaturatedInt(steps);
    _producedItemsAFK = credited;
    // What is left of an unfinished step; a saturated credit (or float rounding far out) leaves none.
    const float rest = seconds - delay * static_cast<float>(credited);
    _passedTime = (rest >= 0.0f && rest < delay) ? rest : 0.0f;
    SetStoredItemsCount(SaturatedSum(_storedItemsCount, credited));
}

void ResourceIncomeUpdater::Update(float passedTime)
{
    if (!CanProduce())
        return;
    _passedTime += passedTime;
    const float delay = _timingData.DelayBetweenAdding();
    if (_passedTime < delay)
        return;
    // Subtracting keeps the surplus: with a delay of 2 s, 1.9 + 0.3 leaves 0.2 s for the next
    // step.
    _passedTime -= delay;
    SetStoredItemsCount(SaturatedSum(_storedItemsCount, 1));
    _updateFinished->Raise(*this, _timingData);
}

void ResourceIncomeUpdater::SetStoredItemsCount(int count)
{
    _storedItemsCount = std::min(count, _timingData.MaxProducedItemsCount());
    if (SaveLoad::ISaveLoadSystem* save = _saveLoadSystem.Get())
    {
        save->GlobalScope().SaveInt(_resourceKey, _storedItemsCount);
        save->GlobalScope().SaveLong(_resourceLastSaveTimeKey, engine::Clock::UtcNowTicks());
    }
}

} // namespace Quorvane::Core::GameProgression::IdleIncome
