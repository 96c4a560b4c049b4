#pragma once

#include "engine/core/Ref.h"
#include "game/combat/GlobalMap/Roads/MapRoad.h"

namespace Quorvane::Map::Roads
{

class RoadNode;

// One way out of a road node: the node at the other end and the road leading there. Nodes live as long as
// their graph, which owns them all.
struct RoadNodeConnection
{
    RoadNode* TargetNode = nullptr;
    engine::Ref<MapRoad> Road;
    // The road runs from the target to this node, so it is walked backwards.
    bool IsReverse = false;

    float RoadLength() const { return Road ? Road->TotalLength() : 0.0f; }
};

} // namespace Quorvane::Map::Roads
