/*
 * Sets up an engine with one scene, a map object and a road graph on it, and lets a test place
 * points and roads in map-local coordinates. Points come first, because a road refers to its two
 * end points, and roads made through either helper are collected in one shared list. BuildGraph
 * then hands that list to the graph and initializes it, after which routes can be asked for.
 */
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/registration/EngineTypes.h"
#include "engine/splines/SplineContainer.h"
#include "engine/testing/TestEngine.h"
#include "game/combat/CombatRegistration.h"
#include "game/combat/GlobalMap/Roads/MapRoad.h"
#include "game/combat/GlobalMap/Roads/RoadsGraph.h"
#include "tests/game/core/support/Fields.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <string>
#include <vector>

namespace QuorvaneTests
{

// A map object at `MapOrigin` holding map points (empty objects) and roads whose splines run through straight
// knots, so that a road's length is the sum of its legs.
class RoadsFixture : public ::testing::Test
{
public:
    // Being non-zero, it makes local and world coordinates differ: a map point at (3, 0, 0) stands
    // at (103, 0, 0) in the world, so a result left in local space fails the comparison.
    static constexpr engine::Vector3 MapOrigin{100.0f, 0.0f, 0.0f};

protected:
    using MapRoad = Quorvane::Map::Roads::MapRoad;
    using RoadsGraph = Quorvane::Map::Roads::RoadsGraph;

    // Map and graph are ready when this returns, so a derived fixture can call Point from its own
    // member initializers.
    RoadsFixture()
    {
        engine::RegisterEngineTypes(engine->Components());
        Quorvane::Combat::CombatRegistration::RegisterComponents(engine->Components());
        engine->Scenes().RegisterScene("Test", [](engine::Scene&) {});
        engine.LoadScene("Test");
        map = &Scene().CreateGameObject("Map");
        map->GetTransform().SetPosition(MapOrigin);
        graph = &map->AddComponent<RoadsGraph>();
    }

    engine::Scene& Scene() { return *engine->Scenes().ActiveScene(); }

    // A map point at a local position on the map.
    engine::Component& Point(const std::string& name, engine::Vector3 local)
    {
        engine::GameObject& object = Scene().CreateGameObject(name);
        object.GetTransform().SetParent(&map->GetTransform(), false);
        object.GetTransform().SetPosition(MapOrigin + local);
        return object.GetTransform();
    }

    // A road from `start` to `end` along straight legs through `knots` (map-local), sampled every `step`.
    MapRoad& Road(const std::string& name, engine::Component& start, engine::Component& end,
                  std::initializer_list<engine::Vector3> knots, float step = 0.1f, float tolerance = 0.025f)
    {
        std::vector<engine::BezierKnot> splineKnots;
        for (const engine::Vector3& position : knots)
            splineKnots.push_back(engine::BezierKnot{position});
        return SplineRoad(name, start, end, engine::Spline(splineKnots), step, tolerance);
    }

    MapRoad& SplineRoad(const std::string& name, engine::Component& start, engine::Component& end,
                        engine::Spline spline, float step = 0.1f, float tolerance = 0.025f)
    {
        engine::GameObject& object = Scene().CreateGameObject(name);
        object.GetTransform().SetParent(&map->GetTransform(), false);
        // The road object sits on the map's origin, so knots given relative to the map are also
        // relative to the spline's own object.
        object.GetTransform().SetPosition(MapOrigin);
        auto& container = object.AddComponent<engine::SplineContainer>();
        container.AddSpline(std::move(spline));
        auto& road = object.AddComponent<MapRoad>();
        SetField(road, "_startPoint", engine::Ref<engine::Component>(start));
        SetField(road, "_endPoint", engine::Ref<engine::Component>(end));
        SetField(road, "_sampleDistance", step);
        SetField(road, "_tolerance", tolerance);
        SetField(road, "_spline", engine::Ref<engine::SplineContainer>(container));
        // BuildGraph passes the whole list each time; a test that wants a fresh set of roads has
        // to clear it first.
        roads.emplace_back(road);
        return road;
    }

    // Gives the graph the roads made so far, in order, and builds it.
    void BuildGraph()
    {
        SetField(*graph, "_allRoads", roads);
        graph->Initialize();
    }

    // Declared first and so destroyed last, after the references in `roads` that point to its
    // components.
    engine::testing::TestEngine engine;
    engine::GameObject* map = nullptr;
    RoadsGraph* graph = nullptr;
    std::vector<engine::Ref<MapRoad>> roads;
};

inline void ExpectNear(const engine::Vector3& actual, const engine::Vector3& expected, float tolerance = 1e-3f)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

} // namespace QuorvaneTests
