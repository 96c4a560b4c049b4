#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/Pools/Contracts/IInitializable.h"
#include "game/core/Pools/Contracts/IReleaseable.h"
#include "game/core/Pools/Contracts/IResetable.h"

namespace engine
{
class LineRenderer;
}

namespace Quorvane::Environment::PointingArrows
{
class PointsPath;
}

namespace Quorvane::Map
{
class GlobalMapSquadIcon;
}

namespace Quorvane::Map::Roads
{

// The route of one raid icon drawn on the map. Pooled with the icons and lives as long as its icon.
class MapRoadLineVisualization final : public engine::Component,
                                       public Quorvane::Pool::IInitializable,
                                       public Quorvane::Pool::IResetable,
                                       public Quorvane::Pool::IReleaseable<MapRoadLineVisualization>
{
public:
    void Initialize() override {}
    void ResetData() override {}
    Quorvane::Pool::ReleasedEvent<MapRoadLineVisualization>& Released() override { return _released; }
    // Switches the line off and gives it back.
    void Release() override;

    // One line position per route point, in order; remembers whose route it is. A missing line renderer is a
    // configuration error.
    void Show(const Environment::PointingArrows::PointsPath& path, GlobalMapSquadIcon& squadIcon);

    GlobalMapSquadIcon* SquadIcon() const { return _squadIcon.Get(); }

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    engine::Ref<engine::LineRenderer> _lineRenderer;
    engine::Ref<GlobalMapSquadIcon> _squadIcon;
    Quorvane::Pool::ReleasedEvent<MapRoadLineVisualization> _released;
};

} // namespace Quorvane::Map::Roads
