#pragma once

#include "engine/serialize/Asset.h"
#include "game/economy/WorldResources/ResourcesAmountData.h"

#include <string>
#include <vector>

namespace Quorvane::Dragon
{

// The dragon's feeding ladder: three fixed main levels, each a list of demands (entry k is sub level k), then an
// endless level whose list repeats with every pass asking `_multiplyPerLoop` times more per completed pass.
class DragonFeedData final : public engine::Asset
{
public:
    static constexpr int ENDLESS_MAIN_LEVEL_INDEX = 3;
    static constexpr int MainLevelsCount = 3;

    // The demand of a sub level. Main levels 0..2 are the fixed lists; any other index is the endless list, where
    // pass p (p = sub / length) asks round(_multiplyPerLoop * p * amount), halves to even, for p of 1 or more. A
    // demand past the int range reads as the largest int. Every list must hold an entry (see Misconfiguration);
    // the sub level must be 0 or more.
    WorldResources::ResourcesAmountData GetFeedLevel(int mainLevelIndex, int subLevelIndex) const;
    // The list of a level: 0, 1, 2 the fixed ones, any other the endless one.
    const std::vector<WorldResources::ResourcesAmountData>& GetFullLevel(int levelIndex) const;
    int SubLevelsCountForLevel(int levelIndex) const;
    float MultiplyPerLoop() const { return _multiplyPerLoop; }

    // What a designer got wrong, naming the field ("_secondLevelFeed is empty"); empty when nothing is.
    std::string Misconfiguration() const;

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    float _multiplyPerLoop = 1.5f;
    std::vector<WorldResources::ResourcesAmountData> _firstLevelFeed;
    std::vector<WorldResources::ResourcesAmountData> _secondLevelFeed;
    std::vector<WorldResources::ResourcesAmountData> _thirdLevelFeed;
    std::vector<WorldResources::ResourcesAmountData> _endlessFeedLevels;
};

} // namespace Quorvane::Dragon
