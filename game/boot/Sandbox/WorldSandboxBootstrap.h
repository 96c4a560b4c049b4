#pragma once

#include "engine/core/Ref.h"
#include "game/core/ServiceLocator/Bootstrapper.h"

#include <vector>

namespace Quorvane::Buildings
{
class BuildingOpener;
}

namespace Quorvane::Level::Progression
{
class ProgressTarget;
}

namespace Quorvane::SpendZone
{
class OpenTileBySpendZone;
}

namespace Quorvane::Boot
{

class DefaultSceneBootstrap;

// The world sandbox's show, once the scene has started: a tile behind its spend zone, then a building opener. With
// nobody to pay the zones, the sandbox completes the tile's step after `_completeTileStepAfter` seconds and the
// opener after `_completeBuildingOpenerAfter`, each only when it is not opened already, so that a run shows the
// reveal and the construction under way; a start over a store that has them opened shows both finished at once.
// Beside them stands a resource stack offer: the hero walks into it, the claim screen (which this step
// constructs) opens, and a claim pays the stack into the inventory (every load offers it again).
class WorldSandboxBootstrap final : public Core::Bootstrapper
{
public:
    int DefaultStartOrder() const override { return 50; }
    void Bootstrap() override;

    SpendZone::OpenTileBySpendZone* TileStep() const { return _tileStep.Get(); }
    Buildings::BuildingOpener* BuildingOpener() const { return _buildingOpener.Get(); }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void Update() override;

private:
    void RequireField(bool present, const char* field) const;
    void CompleteIfNotOpened(Level::Progression::ProgressTarget& step);

    engine::Ref<DefaultSceneBootstrap> _defaultSceneBootstrap;
    engine::Ref<SpendZone::OpenTileBySpendZone> _tileStep;
    engine::Ref<Buildings::BuildingOpener> _buildingOpener;
    // From the start. [Units: s] [Limit: >= 0]
    float _completeTileStepAfter = 1.0f;
    // From the start. [Units: s] [Limit: >= 0]
    float _completeBuildingOpenerAfter = 3.0f;
    float _passedTime = 0.0f;
    // Until Bootstrap runs, nothing is due.
    bool _tileStepDone = true;
    bool _buildingOpenerDone = true;
};

} // namespace Quorvane::Boot
