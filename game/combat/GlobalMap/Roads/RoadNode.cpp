/*
 * Holds the outgoing connections of one graph node, at most one for each target, so that the
 * search and the route recording pick the same road between two nodes.
 */
#include "game/combat/GlobalMap/Roads/RoadNode.h"

#include "engine/core/Transform.h"

namespace Quorvane::Map::Roads
{

RoadNode::RoadNode(engine::Transform& origin, int index) : _origin(origin), _index(index) {}

void RoadNode::AddConnection(RoadNode& node, MapRoad& mapRoad, bool isReverse)
{
    const RoadNodeConnection* existing = nullptr;
    if (HasConnectionWith(node, existing))
        return;
    _connections.push_back(RoadNodeConnection{&node, engine::Ref<MapRoad>(mapRoad), isReverse});
}

bool RoadNode::HasConnectionWith(const RoadNode& node, const RoadNodeConnection*& connectionData) const
{
    for (auto it = _connections.rbegin(); it != _connections.rend(); ++it)
        if (it->TargetNode == &node)
        {
            // Points into the connection list, so it holds only until the next AddConnection,
            // which may move the elements.
            connectionData = &*it;
            return true;
        }
    connectionData = nullptr;
    return false;
}

} // namespace Quorvane::Map::Roads
