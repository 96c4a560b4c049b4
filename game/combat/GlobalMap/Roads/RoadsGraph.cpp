/*
 * Builds a graph from the listed roads and finds shortest routes in it with Dijkstra's algorithm.
 * Initialize must run before CalculatePath, as it samples the roads, creates the nodes and gives
 * each its index. A search works in member tables addressed by that index, so only one can run at
 * a time. The nodes found are then turned into points by their roads, and where the roads give no
 * route, two points in a straight line take its place.
 */
#include "game/combat/GlobalMap/Roads/RoadsGraph.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/serialize/FieldType.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/level/Arrows/Contracts/PointsPath.h"

#include <limits>

namespace Quorvane::Map::Roads
{

void RoadsGraph::Initialize()
{
    // A pass of its own: BuildPoints throws for a road without an end point, so the second pass
    // can use both ends unchecked.
    for (const engine::Ref<MapRoad>& road : _allRoads)
    {
        if (!road)
            Helpers::ThrowMisconfigured(*this, "RoadsGraph", "Lists A Missing Road");
        road->BuildPoints();
    }

    for (const engine::Ref<MapRoad>& roadRef : _allRoads)
    {
        MapRoad& road = *roadRef;
        // This reference survives the creation of the end node: the list holds pointers, and its
        // growth does not move the nodes themselves.
        RoadNode& startNode = GetOrCreateNode(road.StartPoint()->GetTransform());
        RoadNode& endNode = GetOrCreateNode(road.EndPoint()->GetTransform());
        // A road from A to B can be travelled both ways: A gets a connection to B read forwards, B
        // one to A read backwards.
        startNode.AddConnection(endNode, road, false);
        endNode.AddConnection(startNode, road, true);
    }

    const std::size_t count = _allNodes.size();
    _previous.assign(count, nullptr);
    _distances.assign(count, 0.0f);
    _tempPath.reserve(count);
    _unvisited.reserve(count);
}

bool RoadsGraph::HasRoadNode(const engine::Transform& nodeOrigin, RoadNode*& roadNode) const
{
    for (auto it = _allNodes.rbegin(); it != _allNodes.rend(); ++it)
        if ((*it)->Origin() == &nodeOrigin)
        {
            roadNode = it->get();
            return true;
        }
    roadNode = nullptr;
    return false;
}

RoadNode& RoadsGraph::GetOrCreateNode(engine::Transform& origin)
{
    RoadNode* node = nullptr;
    if (HasRoadNode(origin, node))
        return *node;
    // The index is the list size before the append, so it equals the node's place as long as nodes
    // are neither removed nor reordered.
    _allNodes.push_back(std::make_unique<RoadNode>(origin, static_cast<int>(_allNodes.size())));
    return *_allNodes.back();
}

void RoadsGraph::CalculatePath(engine::Transform& startPoint, engine::Transform& endPoint,
                               Environment::PointingArrows::PointsPath& pathToRecord)
{
    pathToRecord.ClearPath();
    if (&startPoint == &endPoint)
    {
        RecordStraightPath(startPoint, endPoint, pathToRecord);
        return;
    }
    RoadNode* startNode = nullptr;
    RoadNode* endNode = nullptr;
    if (!HasRoadNode(startPoint, startNode) || !HasRoadNode(endPoint, endNode))
    {
        engine::Log::WarningF("Map Points '{}' And '{}' Are Not Both On The Roads! A Straight Route Is Used",
                              startPoint.GetGameObject().Name(), endPoint.GetGameObject().Name());
        RecordStraightPath(startPoint, endPoint, pathToRecord);
        return;
    }

    _unvisited.clear();
    for (const std::unique_ptr<RoadNode>& node : _allNodes)
        _unvisited.push_back(node.get());
    _tempPath.clear();
    _previous.assign(_allNodes.size(), nullptr);
    // The largest float stands for not reached yet. Adding a road length to it never gives a
    // smaller value, so an unreached node cannot improve its neighbours.
    _distances.assign(_allNodes.size(), std::numeric_limits<float>::max());
    _distances[static_cast<std::size_t>(startNode->Index())] = 0.0f;

    while (!_unvisited.empty())
    {
        // Sorted again each round because the previous round may have shortened distances; the
        // front is then the nearest unvisited node.
        SortUnvisited();
        RoadNode* node = _unvisited.front();
        _unvisited.erase(_unvisited.begin());
        // Once the end is the nearest node left, no later node can shorten its distance, since
        // road lengths are not negative.
        if (node == endNode)
        {
            // Followed back from the end and inserted at the front, so the path reads from start
            // to end. The start has no previous node, which ends the loop.
            for (RoadNode* step = endNode; step; step = _previous[static_cast<std::size_t>(step->Index())])
                _tempPath.insert(_tempPath.begin(), step);
            break;
        }
        const float distance = _distances[static_cast<std::size_t>(node->Index())];
        for (int i = 0; i < node->ConnectionsCount(); ++i)
        {
            const RoadNodeConnection& connection = node->GetConnection(i);
            const auto target = static_cast<std::size_t>(connection.TargetNode->Index());
            const float throughNode = distance + connection.RoadLength();
            // With roads A-B of 2, B-C of 3 and A-C of 6, C first gets 6 from A, then 2 + 3 = 5
            // through B, and B becomes its previous node. On a tie the way found first stays.
            if (throughNode < _distances[target])
            {
                _distances[target] = throughNode;
                _previous[target] = node;
            }
        }
    }

    if (_tempPath.size() < 2)
    {
        // The end was taken out last with no way to it: an empty route would leave the icon nowhere.
        engine::Log::WarningF("Map Point '{}' Cannot Be Reached From '{}' By The Roads! A Straight Route Is Used",
                              endPoint.GetGameObject().Name(), startPoint.GetGameObject().Name());
        RecordStraightPath(startPoint, endPoint, pathToRecord);
        return;
    }

    // Each neighbouring pair is one road: a path of three nodes appends two roads, and the middle
    // node's end is added by both.
    for (std::size_t i = 0; i + 1 < _tempPath.size(); ++i)
    {
        RoadNode& first = *_tempPath[i];
        RoadNode& second = *_tempPath[i + 1];
        const RoadNodeConnection* connection = nullptr;
        if (first.HasConnectionWith(second, connection) && connection->Road)
            connection->Road->AddPointsToPath(pathToRecord, connection->IsReverse);
        else
        {
            pathToRecord.AddPoint(first.Origin()->Position());
            pathToRecord.AddPoint(second.Origin()->Position());
        }
    }
    // Left until all points are in, because appending a road computes no lengths.
    pathToRecord.CalculateDistances();
}

void RoadsGraph::RecordStraightPath(engine::Transform& startPoint, engine::Transform& endPoint,
                                    Environment::PointingArrows::PointsPath& pathToRecord)
{
    pathToRecord.ClearPath();
    pathToRecord.AddPoint(startPoint.Position());
    pathToRecord.AddPoint(endPoint.Position());
    pathToRecord.CalculateDistances();
}

void RoadsGraph::SortUnvisited()
{
    // Insertion sort: stable, in place, and the list holds a few nodes.
    for (std::size_t i = 1; i < _unvisited.size(); ++i)
    {
        RoadNode* node = _unvisited[i];
        const float distance = _distances[static_cast<std::size_t>(node->Index())];
        std::size_t j = i;
        // Strictly greater, so equal distances are not swapped: 5, 2, 5 becomes 2, 5, 5 with the
        // two fives in their old order.
        while (j > 0 && _distances[static_cast<std::size_t>(_unvisited[j - 1]->Index())] > distance)
        {
            _unvisited[j] = _unvisited[j - 1];
            --j;
        }
        _unvisited[j] = node;
    }
}

void RoadsGraph::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    // Only the road list is exposed as a field; nodes and search tables are rebuilt from it by
    // Initialize.
    visitor("_allRoads", _allRoads);
}

} // namespace Quorvane::Map::Roads
