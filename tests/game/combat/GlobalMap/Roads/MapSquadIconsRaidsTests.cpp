// The raid icons over the raids service of the whole game: raids running at boot get their icons, a started
// raid gets one, and a raid's return or completion takes its icon away. The map is built in the main city for
// the test: the city at the map's origin, Sandbox 3 to its right and Forest, the raid camp's point, 4 above it.

#include "engine/render/LineRenderer.h"
#include "engine/splines/SplineContainer.h"
#include "engine/testing/AllocationCounter.h"
#include "game/combat/GlobalMap/Roads/MapRoad.h"
#include "game/combat/GlobalMap/Roads/MapSquadIcons.h"
#include "game/combat/GlobalMap/Roads/RoadsGraph.h"
#include "game/combat/Raid/ActiveRaidData.h"
#include "tests/game/combat/Raid/RaidsFixture.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <string>
#include <vector>

namespace QuorvaneTests
{

using Quorvane::Combat::Raid::ActiveRaidData;
using Quorvane::Combat::Raid::RaidState;
using Quorvane::Map::GlobalMapSquadIcon;
using Quorvane::Map::Roads::MapRoad;
using Quorvane::Map::Roads::MapRoadLineVisualization;
using Quorvane::Map::Roads::MapSquadIcons;
using Quorvane::Map::Roads::RoadsGraph;

class MapSquadIconsRaidsTest : public RaidsFixture
{
protected:
    engine::Scene& Scene() { return *(*t)->Scenes().ActiveScene(); }

    engine::Component& Point(const char* name, engine::Vector3 position)
    {
        engine::GameObject& object = Scene().CreateGameObject(name);
        object.GetTransform().SetParent(&map->GetTransform(), false);
        object.GetTransform().SetPosition(position);
        return object.GetTransform();
    }

    void Road(const char* name, engine::Component& start, engine::Component& end,
              std::initializer_list<engine::Vector3> knots)
    {
        std::vector<engine::BezierKnot> splineKnots;
        for (const engine::Vector3& position : knots)
            splineKnots.push_back(engine::BezierKnot{position});
        engine::GameObject& object = Scene().CreateGameObject(name);
        object.GetTransform().SetParent(&map->GetTransform(), false);
        auto& container = object.AddComponent<engine::SplineContainer>();
        container.AddSpline(engine::Spline(splineKnots));
        auto& road = object.AddComponent<MapRoad>();
        SetField(road, "_startPoint", engine::Ref<engine::Component>(start));
        SetField(road, "_endPoint", engine::Ref<engine::Component>(end));
        SetField(road, "_spline", engine::Ref<engine::SplineContainer>(container));
        roads.emplace_back(road);
    }

    // The map, its roads and the icons, following the raids service from now on.
    void MakeMap()
    {
        map = &Scene().CreateGameObject("Map");
        engine::Component& city = Point("MainCity", {0, 0, 0});
        engine::Component& sandbox = Point("Sandbox", {3, 0, 0});
        forest = &Point("Forest", {3, 4, 0});
        Road("CitySandbox", city, sandbox, {{0, 0, 0}, {3, 0, 0}});
        Road("SandboxForest", sandbox, *forest, {{3, 0, 0}, {3, 4, 0}});
        Road("CityForest", city, *forest, {{0, 0, 0}, {0, 4.5f, 0}, {3, 4.5f, 0}, {3, 4, 0}});
        auto& graph = map->AddComponent<RoadsGraph>();
        SetField(graph, "_allRoads", roads);
        graph.Initialize();

        engine::GameObject& iconObject = Scene().CreateGameObject("IconTemplate");
        auto& iconTemplate = iconObject.AddComponent<GlobalMapSquadIcon>();
        engine::GameObject& lineObject = Scene().CreateGameObject("LineTemplate");
        auto& lineRenderer = lineObject.AddComponent<engine::LineRenderer>();
        auto& lineTemplate = lineObject.AddComponent<MapRoadLineVisualization>();
        SetField(lineTemplate, "_lineRenderer", engine::Ref<engine::LineRenderer>(lineRenderer));
        iconObject.SetActive(false);
        lineObject.SetActive(false);

        icons.Initialize(&iconTemplate, &lineTemplate, map->GetTransform(), nullptr);
        icons.Construct(graph, city,
                        [this](const StaticRaidData& raid) -> engine::Component*
                        { return raid.UniqueRaidKey() == "raid_camp" ? forest : nullptr; });
        icons.Subscribe(RaidsService());
    }

    std::vector<const ActiveRaidData*> IconRaids() const
    {
        std::vector<const ActiveRaidData*> shown;
        for (const auto& icon : icons.ActiveIcons())
            shown.push_back(icon->Raid());
        return shown;
    }

    engine::GameObject* map = nullptr;
    engine::Component* forest = nullptr;
    std::vector<engine::Ref<MapRoad>> roads;
    MapSquadIcons icons;
};

TEST_F(MapSquadIconsRaidsTest, RaidsRunningAtBootGetIconsFromTheLastToTheFirst)
{
    SeedRaids(Text(Record("raid_camp", false, Now, 6) + "," + Record("raid_camp", false, Now, 20)));
    Start();
    const auto& running = RaidsService().ActiveRaids();
    ASSERT_EQ(running.size(), 2u) << t->DumpLogs();
    MakeMap();

    ASSERT_EQ(IconRaids(), (std::vector<const ActiveRaidData*>{running[1].get(), running[0].get()}));
    ASSERT_EQ(icons.ActiveLines().size(), 2u);
    // 20 s in: raiding, at Forest. 6 s in: 40 % of the way out, 2.8 along the 7 of city–Sandbox–Forest.
    const engine::Vector3 raiding = icons.ActiveIcons()[0]->GetTransform().Position();
    const engine::Vector3 going = icons.ActiveIcons()[1]->GetTransform().Position();
    EXPECT_NEAR(raiding.x, 3.0f, 1e-3f);
    EXPECT_NEAR(raiding.y, 4.0f, 1e-3f);
    EXPECT_NEAR(going.x, 2.8f, 1e-3f);
    EXPECT_NEAR(going.y, 0.0f, 1e-3f);
}

TEST_F(MapSquadIconsRaidsTest, AStartedRaidGetsAnIconThatGoesAtItsReturnAndACompletedOneAtOnce)
{
    Start();
    MakeMap();
    ActiveRaidData& first = RaidsService().StartNewRaid(Raid(), false, {});
    ASSERT_EQ(IconRaids(), std::vector<const ActiveRaidData*>{&first});
    GlobalMapSquadIcon* firstIcon = icons.ActiveIcons()[0].Get();

    // Three icons moving over a hundred frames, as while the map is open, allocate nothing.
    RaidsService().StartNewRaid(Raid(), false, {});
    RaidsService().StartNewRaid(Raid(), false, {});
    ASSERT_EQ(icons.ActiveIcons().size(), 3u);
    t->Step();
    {
        engine::testing::AllocationCounter counter;
        for (int i = 0; i < 100; ++i)
            icons.UpdateIcons();
        EXPECT_EQ(counter.Count(), 0u);
    }
    for (int i = 2; i >= 1; --i)
        RaidsService().MarkRaidAsCompleted(Raid());
    ASSERT_EQ(RaidsService().ActiveRaids().size(), 1u) << t->DumpLogs();
    ASSERT_EQ(IconRaids(), std::vector<const ActiveRaidData*>{&first});

    // The first raid comes back after 40 s: its icon goes with it, its line too.
    const double passed = StepUntil([&] { return RaidsService().ActiveRaids().empty(); });
    EXPECT_GT(passed, 30.0);
    EXPECT_TRUE(icons.ActiveIcons().empty());
    EXPECT_TRUE(icons.ActiveLines().empty());
    EXPECT_FALSE(firstIcon->GetGameObject().ActiveSelf());
    t->Step();

    // Completing the raid while it runs brings it back at once, and takes its icon away.
    RaidsService().StartNewRaid(Raid(), false, {});
    ASSERT_EQ(icons.ActiveIcons().size(), 1u);
    EXPECT_EQ(icons.ActiveIcons()[0].Get(), firstIcon) << "reused from the pool";
    RaidsService().MarkRaidAsCompleted(Raid());
    EXPECT_TRUE(icons.ActiveIcons().empty());
    EXPECT_TRUE(icons.ActiveLines().empty());
}

} // namespace QuorvaneTests
