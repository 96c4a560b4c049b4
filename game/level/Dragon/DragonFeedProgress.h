#pragma once

#include "engine/core/Ref.h"
#include "game/core/Events/NonAllocEvent.h"
#include "game/economy/WorldResources/ResourcesAmountData.h"

#include <string_view>

namespace Quorvane::Core::SaveLoad
{
class ISaveLoadSystem;
}

namespace Quorvane::Dragon
{

class DragonFeedData;

// Where the player's dragon stands on its feeding ladder: a main level, a sub level in it and what has been paid
// toward the current demand, kept in the global scope. It only moves forward: a paid demand moves to the next sub
// level, the last sub level of a fixed main level to the next main level, and from main level 3 on the sub level
// grows without end.
class DragonFeedProgress
{
public:
    static constexpr std::string_view FEED_MAIN_LEVEL_INDEX = "dragon_feed_main_level";
    static constexpr std::string_view FEED_SUB_LEVEL_INDEX = "dragon_feed_sub_level";
    static constexpr std::string_view SPENT_FEED_RESOURCES = "dragon_feed_spent";

    DragonFeedProgress() = default;
    DragonFeedProgress(const DragonFeedProgress&) = delete;
    DragonFeedProgress& operator=(const DragonFeedProgress&) = delete;

    // The feed data must be sound (DragonFeedData::Misconfiguration empty).
    void Construct(Core::SaveLoad::ISaveLoadSystem& saveLoadSystem, DragonFeedData& dragonFeedData);
    // Reads the saved place. A saved index or paid amount below 0 reads as 0 with a warning, a sub level past the
    // end of a fixed level as its last one, and a paid amount at or past the demand as one short of it; each
    // repair stays in memory until the next feeding saves.
    void Initialize();
    // Pays `count` toward the demand and saves; a paid demand moves on (an excess is dropped), raising
    // ReachedNewMainLevel, then ReachedNextSubLevel, then, in every case, DragonFed. [Limit: >= 0]
    void AddFeededItems(int count);

    int MainLevel() const { return _mainLevelIndex; }
    int SubLevel() const { return _subLevelIndex; }
    bool InEndlessMode() const;
    DragonFeedData* GlobalFeedData() const { return _dragonFeedData.Get(); }
    WorldResources::WorldResourceType* CurrentTargetResource() const { return _currentFeedData.ResourceType.Get(); }
    int SpentResourcesAmount() const { return _spentResourcesAmount; }
    int TargetResourcesCount() const { return _currentFeedData.Amount; }
    int ResourcesToSpentLeft() const { return _currentFeedData.Amount - _spentResourcesAmount; }
    // Fixed levels: (sub + paid share) / sub levels of the main level. Endless: 1 - (1 - 0.25)^sub, the paid
    // amount not counted. In 0..1.
    float NormalizedProgress() const;

    // Raised from the last subscriber to the first; the scene's listeners are dropped at every scene unload.
    Helpers::NonAllocEvent<> ReachedNextSubLevel;
    Helpers::NonAllocEvent<> ReachedNewMainLevel;
    // (the kind paid, the count paid)
    Helpers::NonAllocEvent<WorldResources::WorldResourceType*, int> DragonFed;

    // Every subscriber of the three events goes.
    void ClearSubscribers();

private:
    int ReadNotNegative(std::string_view key) const;

    float _endlessAddPerLoop = 0.25f;
    int _mainLevelIndex = 0;
    int _subLevelIndex = 0;
    WorldResources::ResourcesAmountData _currentFeedData;
    int _spentResourcesAmount = 0;
    engine::Ref<Core::SaveLoad::ISaveLoadSystem> _saveLoadSystem;
    engine::Ref<DragonFeedData> _dragonFeedData;
};

} // namespace Quorvane::Dragon
