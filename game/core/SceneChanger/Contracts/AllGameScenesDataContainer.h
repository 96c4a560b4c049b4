#pragma once

#include "engine/core/Ref.h"
#include "engine/serialize/Asset.h"
#include "game/core/SceneChanger/Contracts/SceneData.h"

#include <vector>

namespace Quorvane::Core::GameProgression::IdleIncome
{
class IdleIncomeData;
}

namespace Quorvane::Core
{

// The catalogue of the game's scenes: every scene, the three that code names (the none scene stands in for an
// engine scene that isn't listed), and the idle income of the scenes that pay one.
class AllGameScenesDataContainer : public engine::Asset
{
public:
    using IdleIncomeDataRef = engine::Ref<GameProgression::IdleIncome::IdleIncomeData>;

    const engine::Ref<SceneData>& NoneScene() const { return _noneScene; }
    const engine::Ref<SceneData>& BootScene() const { return _bootScene; }
    const engine::Ref<SceneData>& MainCity() const { return _mainCity; }
    const std::vector<engine::Ref<SceneData>>& AllGameScenes() const { return _allGameScenes; }
    const std::vector<IdleIncomeDataRef>& AllScenesIdleIncomeData() const { return _allScenesIdleIncomeData; }

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    engine::Ref<SceneData> _noneScene;
    engine::Ref<SceneData> _bootScene;
    engine::Ref<SceneData> _mainCity;
    std::vector<engine::Ref<SceneData>> _allGameScenes;
    std::vector<IdleIncomeDataRef> _allScenesIdleIncomeData;
};

} // namespace Quorvane::Core
