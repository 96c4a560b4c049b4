#pragma once

#include "engine/core/Ref.h"
#include "engine/serialize/Asset.h"
#include "engine/serialize/FieldType.h"
#include "game/core/SceneChanger/Contracts/SceneData.h"
#include "game/economy/IdleIncome/Contracts/IncomeTimingData.h"

#include <vector>

namespace Quorvane::Core::GameProgression::IdleIncome
{

// The income that one finished scene pays while the player is elsewhere: the scene it belongs to and one timing
// per produced resource.
class IdleIncomeData : public engine::Asset
{
public:
    const engine::Ref<SceneData>& AssociatedScene() const { return _associatedScene; }
    const std::vector<IncomeTimingData>& TimingsData() const { return _timingsData; }

    void Reflect(engine::FieldVisitor& visitor) override
    {
        engine::Asset::Reflect(visitor);
        visitor("_associatedScene", _associatedScene);
        visitor("_timingsData", _timingsData);
    }

private:
    engine::Ref<SceneData> _associatedScene;
    std::vector<IncomeTimingData> _timingsData;
};

} // namespace Quorvane::Core::GameProgression::IdleIncome
