// The world map as the content builds it, opened in the main city: its camera and ground, the points, the roads
// and their lengths, the route of a raid to Forest by the shorter way through Sandbox with its icon, and a tap on
// Forest through the input canvas while the joystick is hidden.

#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputDriver.h"
#include "engine/input/InputSystem.h"
#include "engine/math/Vec.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/characters/Movement/Contracts/CharacterMovementBase.h"
#include "game/characters/Player/Contracts/IPlayerInput.h"
#include "game/characters/Player/Contracts/Player.h"
#include "game/characters/Player/Joystick.h"
#include "game/combat/GlobalMap/GlobalMap.h"
#include "game/combat/GlobalMap/GlobalMapVisual.h"
#include "game/combat/GlobalMap/Points/MapLoadScenePoint.h"
#include "game/combat/GlobalMap/Points/MapStartRaidPoint.h"
#include "game/combat/GlobalMap/Roads/GlobalMapRoads.h"
#include "game/combat/GlobalMap/Roads/GlobalMapSquadIcon.h"
#include "game/combat/GlobalMap/Roads/MapRoad.h"
#include "game/combat/GlobalMap/Roads/MapRoadLineVisualization.h"
#include "game/combat/GlobalMap/Roads/RoadsGraph.h"
#include "game/combat/Raid/ActiveRaidData.h"
#include "game/combat/Raid/Contracts/StaticRaidGroupData.h"
#include "game/core/Camera/Contracts/ICameraController.h"
#include "game/core/SaveLoad/Contracts/ISaveLoadSystem.h"
#include "game/core/SaveLoad/Contracts/IScopeData.h"
#include "game/core/SceneChanger/Contracts/SceneData.h"
#include "game/level/Arrows/Contracts/PointsPath.h"
#include "game/level/Progression/Contracts/CompleteRaidProgressTarget.h"
#include "game/level/Progression/Contracts/LevelProgression.h"
#include "game/ui/Canvases/Contracts/MainCanvas.h"
#include "game/ui/CharacterUI/Contracts/OpenGlobalMapButton.h"
#include "game/ui/Input/Contracts/InputCanvas.h"
#include "game/ui/Map/Contracts/BaseDisplayWindow.h"
#include "game/ui/Map/Contracts/GlobalMapUI.h"
#include "game/ui/Map/Contracts/RaidMapPointUI.h"
#include "game/ui/Map/RaidSelection/Contracts/RaidSelectionDisplay.h"
#include "game/ui/Widgets/Contracts/TimeLeftTimerText.h"
#include "tests/game/combat/Raid/RaidsFixture.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace QuorvaneTests
{
namespace
{

using Quorvane::Map::GlobalMap;
using Quorvane::Map::GlobalMapSquadIcon;
using Quorvane::Map::GlobalMapVisual;
using Quorvane::Map::MapLoadScenePoint;
using Quorvane::Map::MapStartRaidPoint;
using Quorvane::Map::Roads::GlobalMapRoads;
using Quorvane::Map::Roads::MapRoad;
using Quorvane::Map::Roads::RoadsGraph;

// Each test calls Start() first, then finds the map, its points and its roads through the helpers
// here. Map and its visual come from the service registry, objects of the visual are found by path
// under it, and other scene objects by name through On. The tests follow the map from closed to
// opened and tapped, then through the progression that unlocks it. State is shared through
// RaidsService and the saved scopes, so a mission raid is set before the map opens, and lookups
// are repeated after a Restart.
class GlobalMapContentTest : public RaidsFixture
{
protected:
    // Static, so lambdas that capture nothing, such as those given to StepUntil, can call it. The
    // service is looked up at each call, so no pointer is kept across a Restart.
    static GlobalMap& Map()
    {
        // The service is registered under its interface, while the tests need Visual() and the
        // rest of the concrete class. Call it only after Start().
        return *dynamic_cast<GlobalMap*>(Quorvane::Core::ProjectServices::GetService<Quorvane::Map::IGlobalMap>());
    }
    static GlobalMapVisual& Visual() { return *Map().Visual(); }
    // A component on an object under the map visual.
    template <class T> static T& Under(const char* path)
    {
        // The path is relative to the visual, with slashes for deeper children, as in
        // "Forest/Glow". The lookup must also reach objects that are switched off, since the first
        // test uses it while the map is closed.
        engine::Transform* found = Visual().GetTransform().Find(path);
        // Two separate checks tell a wrong path from an object that lacks the component.
        EXPECT_NE(found, nullptr) << path;
        T* component = found ? found->GetGameObject().GetComponent<T>() : nullptr;
        EXPECT_NE(component, nullptr) << path;
        return *component;
    }
    template <class T> T& InScene(const char* root) { return On<T>(root); }

    // A click at the screen position of a world point, as the main camera shows it (a headless run has a mouse).
    void TapAt(const engine::Vector3& world)
    {
        // Both callers open the map and step a frame before this, so that the main camera already
        // shows the map when the point is projected.
        const engine::Vector3 pixels = engine::Camera::Main()->WorldToScreenPoint(world);
        engine::InputDriver& driver = *(*t)->FindModule<engine::InputSystem>()->Driver();
        driver.MouseMove({pixels.x, pixels.y});
        // Press and release get a frame each, so the input system meets the button down in one
        // step and up in the next.
        driver.MouseDown(0);
        t->Step();
        driver.MouseUp(0);
        t->Step();
    }
};

TEST_F(GlobalMapContentTest, TheMapHoldsItsCameraGroundPointsAndRoadsHiddenUntilOpened)
{
    Start();
    GlobalMapVisual& visual = Visual();
    EXPECT_FALSE(visual.GetGameObject().ActiveSelf()) << "closed, the map object is off";
    EXPECT_GT(visual.GetTransform().Position().y, 500.0f) << "far from the scenes' geometry";

    auto& camera = Under<engine::VirtualCamera>("MapCamera");
    EXPECT_TRUE(camera.Lens()._orthographic);
    const engine::Vector3 forward = camera.GetTransform().Forward();
    EXPECT_NEAR(forward.z, 1.0f, 1e-4f) << "the map camera looks along +z at the map's plane";
    // The camera looks along +z and sees only what has a larger z than its own, so it has to stand
    // at a smaller z than the ground.
    EXPECT_LT(camera.GetTransform().Position().z, Under<engine::MeshRenderer>("Ground").GetTransform().Position().z);

    auto& city = Under<MapLoadScenePoint>("MainCity");
    auto& sandbox = Under<MapLoadScenePoint>("Sandbox");
    auto& forest = Under<MapStartRaidPoint>("Forest");
    // Compares addresses: the visual's own reference must be this very point, not another one of
    // the same kind.
    EXPECT_EQ(visual.MainCityPoint(), &city);
    EXPECT_EQ(city.SceneToLoad()->SceneName(), "MainCity");
    EXPECT_EQ(sandbox.SceneToLoad()->SceneName(), "Sandbox");
    EXPECT_EQ(forest.RaidsGroup()->FancyGroupName(), "Forest");
    EXPECT_EQ(forest.AllRaidsAsList().size(), 2u);
    ASSERT_EQ(visual.RaidPoints().size(), 1u);
    EXPECT_FALSE(forest.GetGameObject().ActiveSelf()) << "Forest shows once one of its raids is the mission";

    // The start is a scene point in all three cases, but the end may be a scene point (Sandbox) or
    // a raid point (Forest), so it is held as their common base, Component.
    struct RoadCase
    {
        const char* name;
        MapLoadScenePoint* start;
        engine::Component* end;
        float length;
    };
    // The route check below rests on these lengths: 3 + 4 = 7 by Sandbox against 8 directly. If
    // the direct road were shorter than 7, the shortest path would no longer pass Sandbox.
    for (const RoadCase& c : {RoadCase{"Roads/CityToSandbox", &city, &sandbox, 3.0f},
                              RoadCase{"Roads/SandboxToForest", &sandbox, &forest, 4.0f},
                              RoadCase{"Roads/CityToForest", &city, &forest, 8.0f}})
    {
        auto& road = Under<MapRoad>(c.name);
        EXPECT_EQ(road.StartPoint(), c.start) << c.name;
        EXPECT_EQ(road.EndPoint(), c.end) << c.name;
        EXPECT_NEAR(road.TotalLength(), c.length, 0.1f) << c.name;
        // Stops the test here, because front() and back() on an empty vector are undefined.
        ASSERT_FALSE(road.Points().empty()) << c.name;
        // The first and last points of a road must lie on the map points it joins, within 0.001,
        // so two roads that meet at a point leave no gap.
        EXPECT_NEAR(engine::Vec::Distance(road.Points().front(), c.start->GetTransform().Position()), 0.0f, 1e-3f)
            << c.name;
        EXPECT_NEAR(engine::Vec::Distance(road.Points().back(), c.end->GetTransform().Position()), 0.0f, 1e-3f)
            << c.name;
    }

    Quorvane::Environment::PointingArrows::PointsPath route(64);
    // The graph fills the path passed in; the caller owns it and reads it afterwards.
    Under<RoadsGraph>("Roads").CalculatePath(city.GetTransform(), forest.GetTransform(), route);
    EXPECT_NEAR(route.TotalDistance(), 7.0f, 0.1f) << "through Sandbox: 3 + 4 is shorter than 8";
    // The length alone doesn't show which way the route goes, so one of its points must also
    // coincide with Sandbox. The 0.001 allowed is the same as for the road ends above.
    bool throughSandbox = false;
    for (int i = 0; i < route.PointsCount(); ++i)
        throughSandbox |= engine::Vec::Distance(route[i], sandbox.GetTransform().Position()) < 1e-3f;
    EXPECT_TRUE(throughSandbox);
}

TEST_F(GlobalMapContentTest, OpenedInTheCityTheMapShowsTheMissionRaidWithAnIconOnItsRouteAndATapOnForestAsksForIt)
{
    Start();
    StaticRaidData& raid = Raid();
    // Two separate states are set up: the mission raid makes Forest's point show, and the started
    // raid gives the squad icon its route and its time left. Both are in place before the map
    // opens.
    RaidsService().SetCurrentMissionRaid(&raid);
    RaidsService().StartNewRaid(raid, false, {});
    // Names are collected rather than a flag set, so the comparison after the tap fails on no
    // request and on a repeated one alike. The handler holds a reference to this vector, which
    // therefore has to outlive the events raised below.
    std::vector<std::string> requested;
    Map().RequestedToStartRaid().Subscribe([&requested](Quorvane::Core::Raids::StaticRaidGroupData& group)
                                           { requested.push_back(group.FancyGroupName()); });

    Map().ActivateMap();
    t->Step();
    ASSERT_TRUE(Map().IsOpened());
    EXPECT_TRUE(Visual().GetGameObject().ActiveSelf());
    auto& rig = InScene<Quorvane::CameraStuff::ICameraController>("CameraRig");
    // The rig must have switched to the map's own virtual camera, not merely moved the one that
    // follows the hero.
    EXPECT_EQ(rig.CurrentCamera().Get(), &Under<engine::VirtualCamera>("MapCamera"));
    EXPECT_FALSE(InScene<Quorvane::Characters::IPlayerInput>("Characters").JoystickIsVisible());

    auto& forest = Under<MapStartRaidPoint>("Forest");
    EXPECT_TRUE(forest.GetGameObject().ActiveSelf()) << "the mission raid's point is shown";
    EXPECT_TRUE(Under<engine::ParticleSystem>("Forest/Glow").IsPlaying()) << "and glows";
    EXPECT_EQ(Under<Quorvane::UI::Map::RaidMapPointUI>("Forest/Label").Name(), "Forest");

    const auto& icons = Under<GlobalMapRoads>("Roads").Icons();
    // Needed before front() below, and it shows that one started raid gives exactly one icon.
    ASSERT_EQ(icons.ActiveIcons().size(), 1u);
    GlobalMapSquadIcon& icon = *icons.ActiveIcons().front();
    EXPECT_TRUE(icon.GetGameObject().ActiveSelf());
    EXPECT_EQ(icon.GetGameObject().Layer(), engine::LayerMask::NameToLayer("Interactable"));
    EXPECT_EQ(&icon.Raid()->RaidToPlay(), &raid);
    EXPECT_NEAR(icon.PathToFollow().TotalDistance(), 7.0f, 0.1f) << "city, Sandbox, Forest";
    EXPECT_TRUE(icon.IsTimeLeftShown());
    ASSERT_NE(icon.TimeLeftText(), nullptr);
    EXPECT_TRUE(icon.TimeLeftText()->IsShowed());
    // The text counts whole seconds, rounded to the nearest: 59.6 left reads 60. No frame is
    // stepped between the two reads, so they can be compared exactly.
    EXPECT_EQ(icon.TimeLeftText()->CurrentSecondsLeft(), static_cast<int>(std::lround(icon.TimeLeft())));
    EXPECT_GT(icon.TimeLeftText()->CurrentSecondsLeft(), 0) << "the raid has just started";
    EXPECT_FALSE(icon.TimeLeftText()->BuiltText().empty());
    ASSERT_EQ(icons.ActiveLines().size(), 1u);
    // A route with one stop on the way needs at least three positions: city, Sandbox and Forest.
    EXPECT_GE(icons.ActiveLines().front()->GetGameObject().GetComponent<engine::LineRenderer>()->PositionCount(), 3);

    // Forest stands in the upper half of the screen, where the joystick's area must reach.
    TapAt(forest.GetTransform().Position());
    EXPECT_EQ(requested, std::vector<std::string>{"Forest"}) << t->DumpLogs();

    Map().DeactivateMap();
    // No frame is stepped after closing, so the map must be hidden and the joystick restored
    // within DeactivateMap itself.
    EXPECT_FALSE(Visual().GetGameObject().ActiveSelf());
    EXPECT_TRUE(InScene<Quorvane::Characters::IPlayerInput>("Characters").JoystickIsVisible());
}

TEST_F(GlobalMapContentTest, TheJoysticksAreaSpansTheScreenAndReportsPressesWhileItsImagesAreHidden)
{
    Start();
    auto& playerInput = InScene<Quorvane::Characters::IPlayerInput>("Characters");
    Quorvane::Characters::Joystick& joystick = playerInput.InputCanvas()->Joystick();
    const auto& area = *joystick.GetGameObject().GetComponent<engine::RectTransform>();
    // Anchors from 0 to 1 with a zero size delta make the area as large as its parent. For a
    // parent 1000 wide, the width is 1000 * (1 - 0) + 0 = 1000.
    EXPECT_EQ(area.AnchorMin(), (engine::Vector2{0.0f, 0.0f}));
    EXPECT_EQ(area.AnchorMax(), (engine::Vector2{1.0f, 1.0f}));
    EXPECT_EQ(area.SizeDelta(), (engine::Vector2{0.0f, 0.0f}));
    const auto* ring = joystick.Background();
    ASSERT_NE(ring, nullptr);
    EXPECT_EQ(ring->AnchoredPosition(), (engine::Vector2{230.0f, 200.0f})) << "the ring stays where it was";
    EXPECT_EQ(ring->SizeDelta(), (engine::Vector2{240.0f, 240.0f}));

    // Hidden before the presses: hiding must take away only the images, while the area goes on
    // receiving input. The map relies on this, since it hides the joystick while open.
    playerInput.SetJoystickVisible(false);
    std::vector<float> pressedAt;
    joystick.ClickStarted().Subscribe([&pressedAt](Quorvane::Characters::Joystick&, engine::Vector2 p)
                                      { pressedAt.push_back(p.y); });
    const engine::ScreenInfo& info = (*t)->FindModule<engine::InputSystem>()->Screen();
    const engine::Vector2 screen{static_cast<float>(info.width), static_cast<float>(info.height)};
    engine::InputDriver& driver = *(*t)->FindModule<engine::InputSystem>()->Driver();
    // The presses differ only in height, with x kept at the middle. On a screen 1000 high they
    // fall at 100, 500 and 950, so an area covering only the lower part would miss the last.
    for (const float height : {0.1f, 0.5f, 0.95f})
    {
        driver.MouseMove({screen.x * 0.5f, screen.y * height});
        driver.MouseDown(0);
        t->Step();
        driver.MouseUp(0);
        t->Step();
    }
    // Exactly three, so a press that is lost or reported twice fails; it also guards back() below.
    ASSERT_EQ(pressedAt.size(), 3u) << "a press anywhere on the screen reaches the joystick";
    EXPECT_NEAR(pressedAt.back(), screen.y * 0.95f, 1.0f);
}

TEST_F(GlobalMapContentTest, AfterTheQuarryTheCityOffersTheRaidCampAndItsZoneOpensTheMapAtEachEntry)
{
    Start();
    auto& progression = InScene<Quorvane::Progression::LevelProgression>("WorldJobs");
    EXPECT_EQ(progression.CurrentGroupIndex(), 0) << "the quarry first";
    auto& step = InScene<Quorvane::CompleteRaidProgressTarget>("RaidCampStep");
    EXPECT_FALSE(step.GetGameObject().ActiveSelf()) << "hidden while the quarry is the goal";
    EXPECT_EQ(RaidsService().CurrentMissionRaid(), nullptr);

    // The quarry and its first work done.
    Quorvane::Core::SaveLoad::IScopeData& scene =
        Quorvane::Core::ProjectServices::GetService<Quorvane::Core::SaveLoad::ISaveLoadSystem>()->SceneScope();
    // The flags go straight into the scene's saved data, and the Restart makes the progression
    // start from them, without the quarry being played.
    scene.SaveBool("main_city_quarry_opened", true);
    scene.SaveBool("main_city_quarry_work_opened", true);
    Restart();
    // Looked up again, because references taken before the Restart must not be used after it.
    auto& next = InScene<Quorvane::Progression::LevelProgression>("WorldJobs");
    auto& raidStep = InScene<Quorvane::CompleteRaidProgressTarget>("RaidCampStep");
    EXPECT_EQ(next.CurrentTarget(), &raidStep);
    // The test sets no mission raid itself, so it must come from the step becoming the current
    // target.
    EXPECT_EQ(RaidsService().CurrentMissionRaid(), raidStep.RaidToComplete());
    EXPECT_EQ(raidStep.RaidToComplete()->UniqueRaidKey(), Raid().UniqueRaidKey());
    // A condition that is never true makes StepUntil run its full time, so this is a plain wait of
    // half a second.
    StepUntil([] { return false; }, 0.5);
    EXPECT_FALSE(raidStep.IsOpened()) << "the camp was never raided";

    // The hero walks into the zone (put there), twice.
    auto& playerInput = InScene<Quorvane::Characters::IPlayerInput>("Characters");
    Quorvane::Characters::Player& hero = *playerInput.MainPlayer();
    engine::Transform& zone = (*t)->Scenes().ActiveScene()->FindRoot("OpenMapZone")->GetTransform();
    const engine::Vector3 teleport = zone.Find("TeleportPoint")->Position();
    // The second pass shows that the zone works again after the map has been opened and closed
    // once.
    for (int entry = 0; entry < 2; ++entry)
    {
        hero.Movement()->TeleportTo(zone.Position(), {0.0f, 0.0f, 1.0f});
        StepUntil([] { return Map().IsOpened(); }, 2.0);
        ASSERT_TRUE(Map().IsOpened()) << "entry " << entry;
        StepUntil([] { return false; }, 0.2);
        EXPECT_NEAR(engine::Vec::Distance(hero.Position(), teleport), 0.0f, 0.05f) << "put beside the zone";
        EXPECT_TRUE(Under<MapStartRaidPoint>("Forest").GetGameObject().ActiveSelf()) << "the mission raid's point";
        Map().DeactivateMap();
        // Gives the zone time to act: a hero still standing in it could open the map again, and
        // the next check would fail.
        StepUntil([] { return false; }, 0.2);
        EXPECT_FALSE(Map().IsOpened()) << "the hero stands outside the zone";
    }

    // Back from the raid, the step completes and the map is the player's.
    RaidsService().MarkRaidAsCompleted(*raidStep.RaidToComplete());
    Restart();
    StepUntil([] { return false; }, 0.2);
    EXPECT_TRUE(InScene<Quorvane::CompleteRaidProgressTarget>("RaidCampStep").IsOpened());
    EXPECT_TRUE(Map().AvailableForPlayer());
    // The default is false, so a flag that was never saved fails the check too.
    EXPECT_TRUE(Global().GetBool("global_map_available", false));
    EXPECT_EQ(InScene<Quorvane::Progression::LevelProgression>("WorldJobs").CurrentTarget(), nullptr);
}

TEST_F(GlobalMapContentTest, TheCitysMainCanvasHoldsTheMapScreenAndButtonAboveTheInputAndATapOnForestOpensTheSelection)
{
    Start();
    auto& mainCanvas = InScene<Quorvane::UI::MainCanvas>("MainCanvas");
    Quorvane::UI::Map::GlobalMapUI* screen = mainCanvas.GlobalMapUI();
    Quorvane::UI::CharacterUI::OpenGlobalMapButton* button = mainCanvas.OpenGlobalMapButton();
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->GlobalMap(), &Map()) << "constructed by the main canvas";
    // The joystick's area spans the whole screen, so the map screen and button need a higher
    // sorting order to receive presses before it does.
    const int inputOrder = InScene<Quorvane::Characters::IPlayerInput>("Characters")
                               .InputCanvas()
                               ->GetGameObject()
                               .GetComponent<engine::Canvas>()
                               ->SortingOrder();
    EXPECT_GT(screen->GetGameObject().GetComponent<engine::Canvas>()->SortingOrder(), inputOrder);
    EXPECT_GT(button->GetGameObject().GetComponent<engine::Canvas>()->SortingOrder(), inputOrder);
    // Nothing is open yet, so the window found after the tap must have been opened by it.
    EXPECT_EQ(screen->CurrentOpenedWindow(), nullptr);
    const engine::Transform* buttonVisual = button->GetTransform().Find("Button");
    ASSERT_NE(buttonVisual, nullptr);
    // The component's own object stays apart from its "Button" child, which is what gets shown or
    // hidden. ActiveInHierarchy also counts the parents, so it tells whether the child really
    // shows.
    EXPECT_FALSE(buttonVisual->GetGameObject().ActiveInHierarchy()) << "hidden until the map is available";

    // Only the mission is set and no raid is started: the selection has to open from the mission's
    // point alone.
    RaidsService().SetCurrentMissionRaid(&Raid());
    Map().ActivateMap();
    t->Step();
    TapAt(Under<MapStartRaidPoint>("Forest").GetTransform().Position());
    EXPECT_EQ(screen->CurrentOpenedWindow(), screen->RaidSelectionDisplay()) << t->DumpLogs();

    Map().MarkAsAvailableForPlayer();
    // Checked without stepping a frame, so the button must react to the call at once.
    EXPECT_TRUE(buttonVisual->GetGameObject().ActiveInHierarchy());
}

} // namespace
} // namespace QuorvaneTests
