/*
 * Tracks the paid amount, sub level and main level in memory and writes them to the global save
 * scope as feedings change them. Construct comes first, then Initialize, then AddFeededItems; the
 * getters read only memory and the loaded demand. Each feeding saves before it raises events, so
 * listeners run with the new place already handed to the store.
 */
#include "game/level/Dragon/DragonFeedProgress.h"

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "game/core/SaveLoad/Contracts/ISaveLoadSystem.h"
#include "game/level/Dragon/DragonFeedData.h"

#include <cmath>
#include <string>

namespace Quorvane::Dragon
{

void DragonFeedProgress::Construct(Core::SaveLoad::ISaveLoadSystem& saveLoadSystem, DragonFeedData& dragonFeedData)
{
    _saveLoadSystem.Reset(&saveLoadSystem);
    _dragonFeedData.Reset(&dragonFeedData);
}

int DragonFeedProgress::ReadNotNegative(std::string_view key) const
{
    const int value = _saveLoadSystem->GlobalScope().GetInt(key, 0);
    if (value >= 0)
        return value;
    // Only a damaged store holds one: the ladder never goes below 0, and a negative index would read before the
    // feed lists.
    engine::Log::Warning("DragonFeedProgress: the saved \"" + std::string(key) + "\" is " + std::to_string(value) +
                         ", below 0; read as 0");
    return 0;
}

void DragonFeedProgress::Initialize()
{
    const DragonFeedData& data = *_dragonFeedData;
    _mainLevelIndex = ReadNotNegative(FEED_MAIN_LEVEL_INDEX);
    _subLevelIndex = ReadNotNegative(FEED_SUB_LEVEL_INDEX);
    _spentResourcesAmount = ReadNotNegative(SPENT_FEED_RESOURCES);
    // A fixed list may be shorter than the saved sub level. Unclamped, GetFeedLevel would wrap
    // around and ask a multiplied amount. The endless level wraps by design, so it is left alone.
    if (!InEndlessMode())
    {
        const int length = data.SubLevelsCountForLevel(_mainLevelIndex);
        if (_subLevelIndex >= length)
            _subLevelIndex = length - 1;
    }
    _currentFeedData = data.GetFeedLevel(_mainLevelIndex, _subLevelIndex);
    // Leaves at least one item to pay: a saved 12 against a demand of 10 becomes 9.
    if (_spentResourcesAmount >= _currentFeedData.Amount)
        _spentResourcesAmount = _currentFeedData.Amount - 1;
}

void DragonFeedProgress::AddFeededItems(int count)
{
    Core::SaveLoad::IScopeData& global = _saveLoadSystem->GlobalScope();
    _spentResourcesAmount += count;
    global.SaveInt(SPENT_FEED_RESOURCES, _spentResourcesAmount);
    // Taken before the demand moves on, so DragonFed reports the kind that was paid and not the
    // next one.
    WorldResources::WorldResourceType* fedType = _currentFeedData.ResourceType.Get();
    if (_spentResourcesAmount >= _currentFeedData.Amount)
    {
        ++_subLevelIndex;
        global.SaveInt(FEED_SUB_LEVEL_INDEX, _subLevelIndex);
        // With 8 of 10 paid, feeding 5 makes 13 and the next demand starts at 0, not 3.
        _spentResourcesAmount = 0;
        global.SaveInt(SPENT_FEED_RESOURCES, _spentResourcesAmount);
        const DragonFeedData& data = *_dragonFeedData;
        // Tested after the increment: in a level of 3 sub levels, paying sub level 2 gives 3,
        // which opens the next main level at sub level 0.
        if (!InEndlessMode() && _subLevelIndex >= data.SubLevelsCountForLevel(_mainLevelIndex))
        {
            ++_mainLevelIndex;
            global.SaveInt(FEED_MAIN_LEVEL_INDEX, _mainLevelIndex);
            _subLevelIndex = 0;
            global.SaveInt(FEED_SUB_LEVEL_INDEX, _subLevelIndex);
            ReachedNewMainLevel.Invoke();
        }
        // Loaded before ReachedNextSubLevel, so its listeners read the new demand; those of
        // ReachedNewMainLevel run ahead of this load.
        _currentFeedData = data.GetFeedLevel(_mainLevelIndex, _subLevelIndex);
        ReachedNextSubLevel.Invoke();
    }
    DragonFed.Invoke(fedType, count);
}

bool DragonFeedProgress::InEndlessMode() const
{
    return _mainLevelIndex > DragonFeedData::MainLevelsCount - 1;
}

float DragonFeedProgress::NormalizedProgress() const
{
    if (InEndlessMode())
    {
        // With a share of 0.25, sub level 1 gives 0.25 and sub level 2 gives 1 - 0.75 * 0.75 =
        // 0.4375, nearing 1 as the sub level grows.
        if (_subLevelIndex <= 0)
            return 0.0f;
        // Each endless step adds its share of what is left: the sum of those steps in closed form.
        return 1.0f - std::pow(1.0f - _endlessAddPerLoop, static_cast<float>(_subLevelIndex));
    }
    const float paidShare =
        engine::Mathf::Clamp01(static_cast<float>(_spentResourcesAmount) / static_cast<float>(_currentFeedData.Amount));
    // Sub level 1 of 4 with 5 of 10 paid gives (1 + 0.5) / 4 = 0.375.
    return (static_cast<float>(_subLevelIndex) + paidShare) /
           static_cast<float>(_dragonFeedData->SubLevelsCountForLevel(_mainLevelIndex));
}

void DragonFeedProgress::ClearSubscribers()
{
    ReachedNextSubLevel.ClearAllActions();
    ReachedNewMainLevel.ClearAllActions();
    DragonFed.ClearAllActions();
}

} // namespace Quorvane::Dragon
