#pragma once

#include "engine/core/Ref.h"
#include "game/combat/GlobalMap/Roads/RoadNodeConnection.h"

#include <vector>

namespace engine
{
class Transform;
}

namespace Quorvane::Map::Roads
{

// A road end of the map's roads graph: the transform of a map point and the roads leaving it.
class RoadNode
{
public:
    RoadNode(engine::Transform& origin, int index);

    // Appends the connection unless one to that node is already there: of several roads between two points,
    // the first one added is kept.
    void AddConnection(RoadNode& node, MapRoad& mapRoad, bool isReverse);
    // The connection to that node, searched from the last to the first; false when there is none.
    bool HasConnectionWith(const RoadNode& node, const RoadNodeConnection*& connectionData) const;
    const RoadNodeConnection& GetConnection(int index) const { return _connections[static_cast<std::size_t>(index)]; }

    engine::Transform* Origin() const { return _origin.Get(); }
    int ConnectionsCount() const { return static_cast<int>(_connections.size()); }
    // The node's place in its graph's creation order, indexing the route search's tables.
    int Index() const { return _index; }

private:
    engine::Ref<engine::Transform> _origin;
    std::vector<RoadNodeConnection> _connections;
    int _index = 0;
};

} // namespace Quorvane::Map::Roads
