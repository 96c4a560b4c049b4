#pragma once

#include "engine/core/Ref.h"
#include "engine/serialize/Asset.h"
#include "game/combat/Raid/Contracts/DifficultyData.h"

#include <span>
#include <string_view>
#include <vector>

namespace Quorvane::Core
{
class SceneData;
}

namespace Quorvane::Core::Raids
{
class GlobalGameRaidsPlayer;
}

namespace Quorvane::Core::Raids
{

class StaticRaidData;
class StaticRaidGroupData;

// Every raid of the game, by group, and the looks of the four difficulties.
class AllGameRaidsContainer final : public engine::Asset
{
public:
    // Lays out every raid, groups in order and raids in group order, tells each raid its group and the service
    // and copies in its difficulty's looks. A difficulty without looks is a configuration error.
    void InitializeRaidsData(GlobalGameRaidsPlayer& raidsService);

    std::span<const engine::Ref<StaticRaidData>> AllRaids() const { return _allRaids; }
    std::span<const engine::Ref<StaticRaidGroupData>> AllRaidGroups() const { return _allRaidGroups; }
    // The first raid whose key is exactly `key`.
    bool TryGetRaidByKey(std::string_view key, StaticRaidData*& raid) const;
    bool IsRaidScene(const Core::SceneData& scene) const;
    const DifficultyData& GetDiffictyDataByDifficulty(Difficulty difficulty) const;

    void Reflect(engine::FieldVisitor& visitor) override;
    // A raid's phase of negative length, two raids of one key and one raid listed twice are content errors naming
    // the file and the field.
    void OnLoaded() override;

private:
    void GetAllRaidsAndConstruct(GlobalGameRaidsPlayer& raidsService);

    std::vector<engine::Ref<StaticRaidGroupData>> _allRaidGroups;
    std::vector<DifficultyData> _difficulties;
    std::vector<engine::Ref<StaticRaidData>> _allRaids;
};

} // namespace Quorvane::Core::Raids
