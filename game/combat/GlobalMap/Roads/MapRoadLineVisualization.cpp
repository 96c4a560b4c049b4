/*
 * Copies a finished route into a line renderer and switches the object on, until Release switches
 * it off and tells the listeners of the released event.
 */
#include "game/combat/GlobalMap/Roads/MapRoadLineVisualization.h"

#include "engine/core/GameObject.h"
#include "engine/render/LineRenderer.h"
#include "engine/serialize/FieldType.h"
#include "game/combat/GlobalMap/Roads/GlobalMapSquadIcon.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/level/Arrows/Contracts/PointsPath.h"

namespace Quorvane::Map::Roads
{

void MapRoadLineVisualization::Release()
{
    // Switched off before the event, so that listeners receive a line that is already hidden.
    GetGameObject().SetActive(false);
    _released.Raise(*this);
}

void MapRoadLineVisualization::Show(const Environment::PointingArrows::PointsPath& path, GlobalMapSquadIcon& squadIcon)
{
    engine::LineRenderer* line = _lineRenderer.Get();
    // Checked before anything is changed: a throw leaves the former icon and the active state as
    // they were.
    if (!line)
        Helpers::ThrowMisconfigured(*this, "MapRoadLineVisualization", "Has No Line Renderer");
    _squadIcon.Reset(&squadIcon);
    // The count is set first so that every index written below has its slot.
    line->SetPositionCount(path.PointsCount());
    for (int i = 0; i < path.PointsCount(); ++i)
        line->SetPosition(i, path[i]);
    GetGameObject().SetActive(true);
}

void MapRoadLineVisualization::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_lineRenderer", _lineRenderer);
}

} // namespace Quorvane::Map::Roads
