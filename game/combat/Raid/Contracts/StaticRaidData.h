#pragma once

#include "engine/core/Ref.h"
#include "engine/serialize/Asset.h"
#include "game/combat/Raid/Contracts/Difficulty.h"
#include "game/combat/Raid/Contracts/DifficultyData.h"
#include "game/core/SceneChanger/Contracts/SceneData.h"
#include "game/level/Weather/Contracts/WeatherData.h"

#include <string>
#include <vector>

namespace Quorvane::WorldResources
{
struct ResourcesAmountData;
}

namespace Quorvane::Core::Raids
{
class GlobalGameRaidsPlayer;
}

namespace Quorvane::Core::Raids
{

class StaticRaidGroupData;

// One raid as designers set it: its key in saves, the scene the hero plays it in, its rewards, the figures the
// raid windows show and the three phases' lengths. The raids catalogue fills in the group, the difficulty's
// looks and the raids service when the service starts.
class StaticRaidData final : public engine::Asset
{
public:
    using Rewards = std::vector<WorldResources::ResourcesAmountData>;

    StaticRaidData();
    ~StaticRaidData() override;

    // The raid's identity in saves, and the start of its completion key.
    const std::string& UniqueRaidKey() const { return _uniqueRaidKey; }
    const engine::Ref<Core::SceneData>& RaidScene() const { return _raidScene; }
    // The weather the raid scene starts in; null leaves the choice to the scene's list.
    Level::Weather::WeatherData* CustomDefaultWeather() const { return _customDefaultWeather.Get(); }
    // The reward in force: the second list once the raid was completed (when that list is not empty and the
    // raid knows its service), else the first.
    const Rewards& ResultResources() const;
    const Rewards& GetResultResources() const { return ResultResources(); }
    Raids::Difficulty Difficulty() const { return _difficulty; }
    const Raids::DifficultyData& DifficultyData() const { return _difficultyData; }
    // Null until the catalogue has been prepared.
    StaticRaidGroupData* RaidGroup() const { return _raidGroup.Get(); }
    int RequiredPower() const { return _requiredPower; }
    int RequiredEnergy() const { return _requiredEnergy; }
    // Lengths of the phases going, raiding and returning. [Units: s]
    float TimeToMoveToRaid() const { return _timeToMoveToRaid; }
    float RaidTime() const { return _raidTime; }
    float ReturnTime() const { return _returnTime; }

    // Set by the catalogue when the raids service starts.
    void Construct(StaticRaidGroupData& group, GlobalGameRaidsPlayer& raidsService);
    void SetDifficultyData(const Raids::DifficultyData& data) { _difficultyData = data; }

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    std::string _uniqueRaidKey = "raid_key";
    engine::Ref<Core::SceneData> _raidScene;
    engine::Ref<Level::Weather::WeatherData> _customDefaultWeather;
    Rewards _resultResources;
    Rewards _secondResultResources;
    Raids::Difficulty _difficulty = Raids::Difficulty::Easy;
    int _requiredPower = 10;
    int _requiredEnergy = 5;
    float _timeToMoveToRaid = 15.0f;
    float _raidTime = 10.0f;
    float _returnTime = 15.0f;

    Raids::DifficultyData _difficultyData;
    engine::Ref<StaticRaidGroupData> _raidGroup;
    engine::Ref<GlobalGameRaidsPlayer> _globalGameRaidsPlayer;
};

} // namespace Quorvane::Core::Raids
