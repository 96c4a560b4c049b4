#pragma once

#include "engine/core/Ref.h"
#include "engine/serialize/Asset.h"
#include "engine/serialize/FieldType.h"
#include "game/core/SaveLoad/UniqueObjectData.h"
#include "game/core/SceneChanger/Contracts/SceneData.h"

#include <string>

namespace Quorvane::Combat::Raid
{

// One raid of the world map: the scene it is played in and the name its saved counts are keyed by.
class StaticRaidData : public engine::Asset
{
public:
    const engine::Ref<Core::SceneData>& RaidScene() const { return _raidScene; }
    // The raid's key part; the asset's own name when it has no unique data.
    const std::string& UniqueName() const
    {
        if (const Core::SaveLoad::UniqueObjectData* data = _uniqueData.Get())
            return data->UniqueName();
        return Name();
    }

    void Reflect(engine::FieldVisitor& visitor) override
    {
        engine::Asset::Reflect(visitor);
        visitor("_raidScene", _raidScene);
        visitor("_uniqueData", _uniqueData);
    }

private:
    engine::Ref<Core::SceneData> _raidScene;
    engine::Ref<Core::SaveLoad::UniqueObjectData> _uniqueData;
};

} // namespace Quorvane::Combat::Raid
