/*
 * Looks up the dragon's demand for a main and sub level from four designer-filled lists.
 * GetFullLevel picks the list and the other lookups go through it, so the choice of list is made
 * in one place. Misconfiguration walks the same lists and has to come back empty before
 * GetFeedLevel is used, since that divides by the list's length.
 */
#include "game/level/Dragon/DragonFeedData.h"

#include "engine/math/Mathf.h"
#include "engine/serialize/FieldType.h"

#include <limits>

namespace Quorvane::Dragon
{

const std::vector<WorldResources::ResourcesAmountData>& DragonFeedData::GetFullLevel(int levelIndex) const
{
    switch (levelIndex)
    {
    case 0: return _firstLevelFeed;
    case 1: return _secondLevelFeed;
    case 2: return _thirdLevelFeed;
    default: return _endlessFeedLevels;
    }
}

int DragonFeedData::SubLevelsCountForLevel(int levelIndex) const
{
    return static_cast<int>(GetFullLevel(levelIndex).size());
}

WorldResources::ResourcesAmountData DragonFeedData::GetFeedLevel(int mainLevelIndex, int subLevelIndex) const
{
    const std::vector<WorldResources::ResourcesAmountData>& level = GetFullLevel(mainLevelIndex);
    const int length = static_cast<int>(level.size());
    // A copy, so scaling the amount below leaves the designer's list as it is.
    WorldResources::ResourcesAmountData feed = level[static_cast<std::size_t>(subLevelIndex % length)];
    const int loops = subLevelIndex / length;
    if (loops >= 1)
    {
        // The factor grows by a fixed step per pass and does not compound. With 4 entries and a
        // factor of 1.5, sub level 9 is entry 1 on pass 2, so an amount of 10 becomes 1.5 * 2 * 10
        // = 30.
        const float amount = _multiplyPerLoop * static_cast<float>(loops) * static_cast<float>(feed.Amount);
        // Far enough into the endless level the demand outgrows an int: it stays at the largest one.
        constexpr float IntLimit = 2147483648.0f;
        // Compared as a float first, because converting a float beyond the int range is undefined.
        feed.Amount = amount >= IntLimit ? std::numeric_limits<int>::max() : engine::Mathf::RoundToInt(amount);
    }
    return feed;
}

std::string DragonFeedData::Misconfiguration() const
{
    static constexpr const char* Names[] = {"_firstLevelFeed", "_secondLevelFeed", "_thirdLevelFeed",
                                            "_endlessFeedLevels"};
    // Runs up to and including the endless index, which takes the default branch of GetFullLevel.
    // Names must keep the order of that switch.
    for (int level = 0; level <= ENDLESS_MAIN_LEVEL_INDEX; ++level)
    {
        const std::vector<WorldResources::ResourcesAmountData>& feeds = GetFullLevel(level);
        if (feeds.empty())
            return std::string(Names[level]) + " is empty";
        for (std::size_t i = 0; i < feeds.size(); ++i)
        {
            const std::string entry = std::string(Names[level]) + "[" + std::to_string(i) + "]";
            // DragonFeedProgress divides by the amount and caps the paid part at one below it, so
            // both need at least 1.
            if (feeds[i].Amount < 1)
                return entry + " asks for " + std::to_string(feeds[i].Amount) + ", below 1";
            if (!feeds[i].ResourceType)
                return entry + " has no ResourceType";
        }
    }
    return {};
}

void DragonFeedData::Reflect(engine::FieldVisitor& visitor)
{
    engine::Asset::Reflect(visitor);
    visitor("_multiplyPerLoop", _multiplyPerLoop);
    visitor("_firstLevelFeed", _firstLevelFeed);
    visitor("_secondLevelFeed", _secondLevelFeed);
    visitor("_thirdLevelFeed", _thirdLevelFeed);
    visitor("_endlessFeedLevels", _endlessFeedLevels);
}

} // namespace Quorvane::Dragon
