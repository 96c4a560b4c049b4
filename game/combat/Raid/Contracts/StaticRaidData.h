#pragma once

#include "engine/core/Ref.h"
#include "engine/serialize/Asset.h"
#include "game/core/SceneChanger/Contracts/SceneData.h"

#include <string>

namespace Quorvane::Core::Raids
{

// One raid as designers set it: its key in saves and the scene it is played in. Rewards and timings come with
// the raids.
class StaticRaidData final : public engine::Asset
{
public:
    // The raid's identity in saves.
    const std::string& UniqueRaidKey() const { return _uniqueRaidKey; }
    const engine::Ref<Core::SceneData>& RaidScene() const { return _raidScene; }

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    std::string _uniqueRaidKey = "raid_key";
    engine::Ref<Core::SceneData> _raidScene;
};

} // namespace Quorvane::Core::Raids
