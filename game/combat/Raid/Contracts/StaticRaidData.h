#pragma once

#include "engine/core/Ref.h"
#include "engine/serialize/Asset.h"
#include "game/core/SceneChanger/Contracts/SceneData.h"

#include <string>
#include <vector>

namespace Quorvane::WorldResources
{
struct ResourcesAmountData;
}

namespace Quorvane::Core::Raids
{

// One raid as designers set it: its key in saves and the scene it is played in. Rewards and timings come with
// the raids.
class StaticRaidData final : public engine::Asset
{
public:
    StaticRaidData();
    ~StaticRaidData() override;

    // The raid's identity in saves.
    const std::string& UniqueRaidKey() const { return _uniqueRaidKey; }
    const engine::Ref<Core::SceneData>& RaidScene() const { return _raidScene; }
    // What the raid pays, entry by entry; may be empty.
    const std::vector<WorldResources::ResourcesAmountData>& ResultResources() const { return _resultResources; }

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    std::string _uniqueRaidKey = "raid_key";
    engine::Ref<Core::SceneData> _raidScene;
    std::vector<WorldResources::ResourcesAmountData> _resultResources;
};

} // namespace Quorvane::Core::Raids
