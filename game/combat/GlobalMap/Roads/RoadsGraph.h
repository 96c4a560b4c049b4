#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/combat/GlobalMap/Roads/MapRoad.h"
#include "game/combat/GlobalMap/Roads/RoadNode.h"

#include <memory>
#include <vector>

namespace engine
{
class Transform;
}

namespace Quorvane::Map::Roads
{

// The map's roads as a graph over their end points, and the shortest route by road length between two map
// points. Built once at the map's start-up; a search runs only when a raid starts and reuses its tables.
class RoadsGraph final : public engine::Component
{
public:
    // Samples every road, then joins the nodes of each road's ends both ways, nodes made in the order their
    // points first appear.
    void Initialize();
    // The route from one map point's transform to another's into `pathToRecord` (cleared first), its lengths
    // computed. The same point, a point off the graph, or one the roads cannot reach gives the straight route
    // between the two.
    void CalculatePath(engine::Transform& startPoint, engine::Transform& endPoint,
                       Environment::PointingArrows::PointsPath& pathToRecord);

    // The node at that transform, searched from the last to the first.
    bool HasRoadNode(const engine::Transform& nodeOrigin, RoadNode*& roadNode) const;
    RoadNode& GetOrCreateNode(engine::Transform& origin);

    int NodesCount() const { return static_cast<int>(_allNodes.size()); }
    RoadNode& GetNode(int index) const { return *_allNodes[static_cast<std::size_t>(index)]; }

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    void RecordStraightPath(engine::Transform& startPoint, engine::Transform& endPoint,
                            Environment::PointingArrows::PointsPath& pathToRecord);
    // Orders the unvisited nodes by distance, equal ones keeping their order, without allocating.
    void SortUnvisited();

    std::vector<engine::Ref<MapRoad>> _allRoads;
    std::vector<std::unique_ptr<RoadNode>> _allNodes;
    // By node index: the node reached from, and the shortest distance found.
    std::vector<RoadNode*> _previous;
    std::vector<float> _distances;
    std::vector<RoadNode*> _tempPath;
    std::vector<RoadNode*> _unvisited;
};

} // namespace Quorvane::Map::Roads
