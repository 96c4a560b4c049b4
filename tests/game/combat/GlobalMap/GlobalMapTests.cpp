// The world map service and its points over the game's raids service and save: availability, opening and closing
// with the rig, input and joystick, a foreign camera change, the scene unload, the pan bounds, tap resolution by
// sort order, and the raid points' enabling, count and glow at each opening. The map here is a test map in the
// persistent scene over a recording rig, input, audio player and scene changer.

#include "engine/camera/VirtualCamera.h"
#include "engine/core/Transform.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/splines/SplineContainer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/characters/Player/Contracts/IPlayerInput.h"
#include "game/combat/GlobalMap/Contracts/IGlobalMap.h"
#include "game/combat/GlobalMap/Contracts/IGlobalMapRoads.h"
#include "game/combat/GlobalMap/GlobalMap.h"
#include "game/combat/GlobalMap/GlobalMapInput.h"
#include "game/combat/GlobalMap/GlobalMapVisual.h"
#include "game/combat/GlobalMap/Points/MapLoadScenePoint.h"
#include "game/combat/GlobalMap/Points/MapStartRaidPoint.h"
#include "game/combat/GlobalMap/Roads/GlobalMapRoads.h"
#include "game/combat/GlobalMap/Roads/MapRoad.h"
#include "game/combat/GlobalMap/Roads/RoadsGraph.h"
#include "game/combat/Raid/ActiveRaidData.h"
#include "game/combat/Raid/Contracts/StaticRaidGroupData.h"
#include "game/core/Audio/Contracts/IGlobalAudioPlayer.h"
#include "game/core/Camera/Contracts/ICameraController.h"
#include "game/core/Camera/Contracts/IMainCameraProvider.h"
#include "game/core/Displayers/SimpleDisplayer.h"
#include "game/core/SaveLoad/Contracts/ISaveLoadSystem.h"
#include "game/core/SceneChanger/Contracts/SceneData.h"
#include "game/ui/Map/Contracts/RaidMapPointUI.h"
#include "game/ui/Widgets/Contracts/TimeLeftTimerText.h"
#include "tests/game/combat/Raid/RaidsFixture.h"
#include "tests/game/core/support/StubCameraController.h"
#include "tests/game/core/support/StubPlayerInput.h"

#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace QuorvaneTests
{

namespace
{
using namespace Quorvane;
using Core::Raids::StaticRaidData;
using Core::Raids::StaticRaidGroupData;
using Map::GlobalMap;
using Map::MapLoadScenePoint;
using Map::MapStartRaidPoint;

// Thrown where an override must return a reference and there is no object to refer to. A call then
// ends the test with this text instead of going on with a reference to nothing.
struct Unused : std::logic_error
{
    Unused() : std::logic_error("not used by the map") {}
};

// A rig that switches at once and reports each switch; its main camera is an orthographic engine camera.
class MapRig final : public QuorvaneTests::StubCameraController, public CameraStuff::IMainCameraProvider
{
public:
    // The rig is its own main camera provider. The method is const but must hand out a non-const
    // reference, hence the cast; it is well defined because MakeMap creates the rig through
    // AddComponent as a non-const object.
    CameraStuff::IMainCameraProvider& MainCameraProvider() const override { return const_cast<MapRig&>(*this); }
    bool IsCustomCamera() const override { return true; }
    engine::Ref<engine::VirtualCamera> CurrentCamera() const override { return current; }
    // The new camera and the count are stored before the event is raised, so a listener that asks
    // for CurrentCamera during the event already gets the new one. The event is raised for the
    // map's own switch too, so opening the map must not take that switch for a foreign one and
    // close again.
    void ActivateCustomCamera(engine::VirtualCamera& camera, float blendTime, bool) override
    {
        // The map has to switch without a blend. Zero and negative times pass, while a positive
        // one fails the test that caused the switch.
        EXPECT_LE(blendTime, 0.0f);
        current = engine::Ref<engine::VirtualCamera>(camera);
        ++switches;
        cameraChanged.Raise(*this, camera);
    }

    engine::Vector3 Position() const override { return MainCamera().GetTransform().Position(); }
    engine::Vector3 Forward() const override { return MainCamera().GetTransform().Forward(); }
    engine::Quaternion Rotation() const override { return MainCamera().GetTransform().Rotation(); }
    engine::Vector3 EulerAngles() const override { return engine::Vector3{0.0f}; }
    engine::Transform& MainTransform() const override { return MainCamera().GetTransform(); }
    // The position, rotation and transform getters above go through this dereference, so MakeMap
    // must have set `camera` before the map asks the rig for a pose.
    engine::Camera& MainCamera() const override { return *camera; }
    bool PointInCameraView(const engine::Vector3&) const override { return true; }

    engine::Ref<engine::Camera> camera;
    engine::Ref<engine::VirtualCamera> current;
    int switches = 0;
};

// Counts calls instead of playing anything. Only PlaySound feeds `sounds`, so a map that used the
// visible or distant variants for opening or closing would leave the count at zero and fail the
// tests.
class MapSounds final : public engine::Component, public Audio::IGlobalAudioPlayer
{
public:
    Core::Sounds::GlobalSoundsContainer& SoundsContainer() const override { throw Unused(); }
    void SetMainCameraProvider(CameraStuff::IMainCameraProvider&) override {}
    // The argument is not looked at, so a call with a null sound counts as well. The fixture can
    // therefore leave the map's sound fields unset.
    void PlaySound(const Core::Sounds::SoundData*) override { ++sounds; }
    bool TryPlaySoundIfVisible(const Core::Sounds::SoundData*, const engine::Vector3&) override { return true; }
    void PlaySoundOrDistant(const Core::Sounds::SoundData*, const Core::Sounds::SoundData*,
                            const engine::Vector3&) override
    {
    }
    // A click reported as unsuccessful leaves the count as it is, so `clicks` equal to 1 means
    // exactly one successful click.
    void PlayClickSound(bool successful) override { clicks += successful ? 1 : 0; }

    int sounds = 0;
    int clicks = 0;
};

// Records how the visual drives its roads: which visual it was started with, how often it was
// started and how many icon updates came. It never has an icon, so each squad icon lookup through
// it gives null.
class RecordingRoads final : public engine::Component, public Map::IGlobalMapRoads
{
public:
    void InitializeRoads(Map::GlobalMapVisual& visual) override
    {
        initializedWith = &visual;
        ++initialized;
    }
    void UpdateIcons() override { ++updates; }
    Map::GlobalMapSquadIcon* TryGetSquadIconWithRaid(const Combat::Raid::ActiveRaidData&) const override
    {
        return nullptr;
    }

    Map::GlobalMapVisual* initializedWith = nullptr;
    int initialized = 0;
    int updates = 0;
};

// LoadScene only notes the request and raises none of the four events. A test raises `unloaded` or
// `loaded` by hand, which lets it check the map's answer to each one separately.
class MapSceneChanger final : public engine::Component, public Core::ISceneChanger
{
public:
    engine::Ref<Core::AllGameScenesDataContainer> AllGameScenesContainer() const override { return {}; }
    engine::Ref<Core::SceneData> PreviousScene() const override { return {}; }
    engine::Ref<Core::SceneData> CurrentScene() const override { return current; }
    int PreviousSceneExitIndex() const override { return -1; }
    bool IsLoadingScene() const override { return false; }
    engine::Event<const Core::SceneData&>& RequestedToLoadNewScene() override { return requested; }
    engine::Event<const Core::SceneData&>& SceneUnloaded() override { return unloaded; }
    engine::Event<const Core::SceneData&>& StartedLoadingScene() override { return started; }
    engine::Event<const Core::SceneData&>& SceneLoaded() override { return loaded; }
    // Keeps the address, not the scene, so tests compare by identity. The scene assets have to
    // stay loaded until those comparisons are done.
    void LoadScene(const Core::SceneData& scene) override { loads.push_back(&scene); }
    void SetExitIndex(int) override {}

    // Empty unless a test sets it. While it is empty no location on the map is the current one,
    // which is why the tap resolution cases can request either of their two scenes.
    engine::Ref<Core::SceneData> current;
    engine::Event<const Core::SceneData&> requested, unloaded, started, loaded;
    std::vector<const Core::SceneData*> loads;
};
} // namespace

// The order of a test is Start, MakeMap, then the points, then ConstructAndStart, and only then
// opening the map. Points come before ConstructAndStart because that call leaves the visual
// inactive and is where the labels get their names. After Restart, MakeMap has to run again, since
// it is what points the raw pointers below at the new objects.
class GlobalMapTest : public RaidsFixture
{
protected:
    // The map object at `mapPosition`, its visual with the given points, the map camera and the rig's own camera
    // at (0, 0, -10) looking along +z, orthographic at size 5 (60 pixels a unit on the 800 x 600 screen).
    void MakeMap(engine::Vector3 mapPosition = engine::Vector3{0.0f})
    {
        engine::Scene& scene = (*t)->Scenes().PersistentScene();
        engine::GameObject& services = scene.CreateGameObject("MapTestServices");
        sounds = &services.AddComponent<MapSounds>();
        changer = &services.AddComponent<MapSceneChanger>();
        playerInput = &services.AddComponent<StubPlayerInput>();

        engine::GameObject& rigObject = scene.CreateGameObject("MapTestRig");
        rig = &rigObject.AddComponent<MapRig>();
        auto& mainCamera = rigObject.AddComponent<engine::Camera>();
        mainCamera.SetOrthographic(true);
        mainCamera.SetOrthographicSize(5.0f);
        rigObject.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
        rig->camera = engine::Ref<engine::Camera>(mainCamera);
        engine::GameObject& gameplayCameraObject = scene.CreateGameObject("GameplayCamera");
        gameplayCamera = &gameplayCameraObject.AddComponent<engine::VirtualCamera>();
        // Every virtual camera where the main camera stands, whichever the camera system puts it on.
        gameplayCameraObject.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
        // The rig starts on the gameplay camera, so there is a known camera for the map to
        // remember when it opens and to switch back to when it closes.
        rig->current = engine::Ref<engine::VirtualCamera>(*gameplayCamera);
        engine::GameObject& otherCameraObject = scene.CreateGameObject("CutsceneCamera");
        cutsceneCamera = &otherCameraObject.AddComponent<engine::VirtualCamera>();
        otherCameraObject.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});

        engine::GameObject& mapObject = scene.CreateGameObject("TestGlobalMap");
        map = &mapObject.AddComponent<GlobalMap>();
        engine::GameObject& visualObject = scene.CreateGameObject("Visual");
        visualObject.GetTransform().SetParent(&mapObject.GetTransform());
        // Only the visual is moved to `mapPosition`; the object that carries GlobalMap keeps its
        // own position. Bounds that follow `mapPosition` therefore come from the visual's place.
        visualObject.GetTransform().SetPosition(mapPosition);
        visual = &visualObject.AddComponent<Map::GlobalMapVisual>();
        input = &visualObject.AddComponent<Map::GlobalMapInput>();
        engine::GameObject& mapCameraObject = scene.CreateGameObject("MapCamera");
        mapCamera = &mapCameraObject.AddComponent<engine::VirtualCamera>();
        mapCameraObject.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});

        // These references are private fields set by name, and they must be in place before
        // ConstructAndStart initializes the map. The point list written last is usually still
        // empty here; AddPoint and AddRaidPoint write it again after each append.
        SetField(*map, "_mapVisual", engine::Ref<Map::GlobalMapVisual>(*visual));
        SetField(*map, "_mapInput", engine::Ref<Map::GlobalMapInput>(*input));
        SetField(*map, "_mapCamera", engine::Ref<engine::VirtualCamera>(*mapCamera));
        SetField(*visual, "_staticInteractablePoints", points);
    }

    void ConstructAndStart()
    {
        // Construct passes the services that outlive a level, Initialize starts the map on them,
        // and the rig and player input come last because they belong to a scene. The test for a
        // scene without a rig makes the first two calls itself and leaves out the third.
        map->Construct(*Quorvane::Core::ProjectServices::GetService<Quorvane::Core::SaveLoad::ISaveLoadSystem>(),
                       *changer, RaidsService(), *sounds);
        map->Initialize();
        map->SetLevelServices(*rig, *playerInput);
    }

    // A point object under the visual at a map position, with a tap collider on "Interactable".
    template <class P> P& AddPoint(const char* name, engine::Vector3 position, int sortOrder)
    {
        // Unlike in AddRaidPoint, the object is active the whole time, so the sort order and
        // collider are set after the point has already been added. This suits only point types
        // that do not need their fields when they wake.
        engine::GameObject& object = (*t)->Scenes().PersistentScene().CreateGameObject(name);
        object.GetTransform().SetParent(&visual->GetTransform());
        object.GetTransform().SetPosition(position);
        object.SetLayer(engine::LayerMask::NameToLayer("Interactable"));
        auto& collider = object.AddComponent<engine::SphereCollider>();
        // Half a unit is 30 pixels at 60 pixels a unit. Points placed 2 units apart are 120 pixels
        // apart on the screen, so a tap on the centre of one cannot reach the other.
        collider.SetRadius(0.5f);
        P& point = object.template AddComponent<P>();
        SetField(point, "_sortOrder", sortOrder);
        SetField(point, "_clickCollider", engine::Ref<engine::Collider>(collider));
        points.emplace_back(point);
        SetField(*visual, "_staticInteractablePoints", points);
        return point;
    }

    // A raid point over a group of `raids` fresh raids, with its label and glow.
    MapStartRaidPoint& AddRaidPoint(const char* name, engine::Vector3 position, int sortOrder, int raidCount)
    {
        // Groups and raids live on the heap behind unique pointers, so their addresses stay the
        // same when the owning vectors grow. The references held by the points and the raids
        // service depend on that.
        auto group = std::make_unique<StaticRaidGroupData>();
        std::vector<engine::Ref<StaticRaidData>> raids;
        for (int i = 0; i < raidCount; ++i)
        {
            auto raid = std::make_unique<StaticRaidData>();
            // For the name "Forest" and three raids the keys are Forest_0, Forest_1 and Forest_2.
            // Two raid points with the same name in one test would share keys, so each needs its
            // own name.
            SetField(*raid, "_uniqueRaidKey", std::string(name) + "_" + std::to_string(i));
            // The reference is taken before the move on the next line, because `raid` is null
            // afterwards.
            raids.emplace_back(*raid);
            ownedRaids.push_back(std::move(raid));
        }
        SetField(*group, "_raids", raids);
        SetField(*group, "_fancyGroupName", std::string(name));
        // The label and glow sit on a root object of their own rather than under the visual.
        // Switching the visual or the point on and off does not reach them through the hierarchy,
        // so tests can read them in either state.
        engine::GameObject& object = (*t)->Scenes().PersistentScene().CreateGameObject(std::string(name) + "Label");
        auto& ui = object.AddComponent<UI::Map::RaidMapPointUI>();
        auto& glow = object.AddComponent<engine::ParticleSystem>();
        // The group must be set before the point wakes.
        engine::GameObject& pointObject = (*t)->Scenes().PersistentScene().CreateGameObject(name);
        pointObject.SetActive(false);
        pointObject.GetTransform().SetParent(&visual->GetTransform());
        pointObject.GetTransform().SetPosition(position);
        pointObject.SetLayer(engine::LayerMask::NameToLayer("Interactable"));
        auto& collider = pointObject.AddComponent<engine::SphereCollider>();
        collider.SetRadius(0.5f);
        auto& point = pointObject.AddComponent<MapStartRaidPoint>();
        SetField(point, "_sortOrder", sortOrder);
        SetField(point, "_clickCollider", engine::Ref<engine::Collider>(collider));
        SetField(point, "_raids", engine::Ref<StaticRaidGroupData>(*group));
        SetField(point, "_ui", engine::Ref<UI::Map::RaidMapPointUI>(ui));
        SetField(point, "_activeRaidGlow", engine::Ref<engine::ParticleSystem>(glow));
        // By now the sort order, collider, group, label and glow are all set, so the point wakes
        // complete. A field added to this helper has to be set above this line if the point reads
        // it on waking.
        pointObject.SetActive(true);
        labels[&point] = &ui;
        glows[&point] = &glow;
        ownedGroups.push_back(std::move(group));
        points.emplace_back(point);
        SetField(*visual, "_staticInteractablePoints", points);
        return point;
    }

    // Only points made by AddRaidPoint have an entry. For any other point `at` throws
    // std::out_of_range, here and in Glow, instead of adding a null entry.
    UI::Map::RaidMapPointUI& Label(const MapStartRaidPoint& point) { return *labels.at(&point); }
    engine::ParticleSystem& Glow(const MapStartRaidPoint& point) { return *glows.at(&point); }
    // The index follows the order in which AddRaidPoint made the raids and must lie between 0 and
    // the raid count minus one.
    static StaticRaidData& RaidOf(const MapStartRaidPoint& point, int index)
    {
        return *point.AllRaidsAsList()[static_cast<std::size_t>(index)];
    }

    // A tap at the screen position of a map position.
    void TapAt(engine::Vector3 world)
    {
        // A frame runs first, so a tap straight after opening the map or moving something meets a
        // scene that has been through an update.
        t->Step();
        // With the camera at (0, 0, -10), the map position (2, 0, 0) becomes 400 + 2 × 60 = 520 by
        // 300 pixels. Depth does not change the pixel under an orthographic camera, so points that
        // differ only in z lie under the same tap.
        const engine::Vector3 pixels = rig->camera->WorldToScreenPoint(world);
        // Calls the map directly rather than going through GlobalMapInput, so the limits on a
        // tap's length and distance play no part in these tests.
        map->TryActivateMapPoint({pixels.x, pixels.y});
    }

    GlobalMap* map = nullptr;
    Map::GlobalMapVisual* visual = nullptr;
    Map::GlobalMapInput* input = nullptr;
    engine::VirtualCamera* mapCamera = nullptr;
    engine::VirtualCamera* gameplayCamera = nullptr;
    engine::VirtualCamera* cutsceneCamera = nullptr;
    MapRig* rig = nullptr;
    StubPlayerInput* playerInput = nullptr;
    MapSounds* sounds = nullptr;
    MapSceneChanger* changer = nullptr;
    std::vector<engine::Ref<Map::MapInteractablePoint>> points;
    std::vector<std::unique_ptr<StaticRaidData>> ownedRaids;
    std::vector<std::unique_ptr<StaticRaidGroupData>> ownedGroups;
    std::map<const MapStartRaidPoint*, UI::Map::RaidMapPointUI*> labels;
    std::map<const MapStartRaidPoint*, engine::ParticleSystem*> glows;
};

TEST_F(GlobalMapTest, AvailabilityIsSavedAndRaisedOnceAndReadBackAtTheNextStart)
{
    Start();
    MakeMap();
    ConstructAndStart();
    EXPECT_FALSE(map->AvailableForPlayer());
    int raised = 0;
    map->BecameAvailableForPlayer().Subscribe([&](Map::IGlobalMap&) { ++raised; });

    map->MarkAsAvailableForPlayer();
    // The repeated call must change nothing: the listener has to stay at one call even though the
    // flag is set again.
    map->MarkAsAvailableForPlayer();

    EXPECT_TRUE(map->AvailableForPlayer());
    EXPECT_EQ(raised, 1);
    // Reads the flag straight from the global save under its key. A renamed key would fail here,
    // and would also lose the flag in saves already written.
    EXPECT_TRUE(Global().GetBool("global_map_available", false));

    // The map made after the restart is a new object that nobody marks as available, so the only
    // place it can get the flag from is the save.
    Restart();
    MakeMap();
    ConstructAndStart();
    EXPECT_TRUE(map->AvailableForPlayer());
}

TEST_F(GlobalMapTest, OpeningAndClosingSwitchTheRigInputAndJoystickOnceEach)
{
    Start();
    MakeMap();
    ConstructAndStart();
    int opened = 0;
    int closed = 0;
    map->Opened().Subscribe([&](Map::IGlobalMap&) { ++opened; });
    map->Closed().Subscribe([&](Map::IGlobalMap&) { ++closed; });
    // Initializing has to leave the visual inactive and the input disabled. Without this check,
    // the expectations after closing could pass on a map that never switched them.
    ASSERT_FALSE(visual->GetGameObject().ActiveSelf());
    ASSERT_FALSE(input->Enabled());

    map->DeactivateMap();
    EXPECT_EQ(sounds->sounds, 0) << "closing a closed map plays nothing";
    EXPECT_EQ(closed, 0);

    map->ActivateMap();
    // Opening an open map must be a no-op. If it were not, the opened count and the sound count
    // would be 2, and a second input blocker would be added.
    map->ActivateMap();
    EXPECT_TRUE(map->IsOpened());
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(sounds->sounds, 1);
    EXPECT_EQ(rig->current.Get(), mapCamera);
    EXPECT_EQ(playerInput->blockers, 1);
    EXPECT_FALSE(playerInput->joystickVisible);
    EXPECT_TRUE(visual->GetGameObject().ActiveSelf());
    EXPECT_TRUE(input->Enabled());

    map->DeactivateMap();
    map->DeactivateMap();
    EXPECT_FALSE(map->IsOpened());
    EXPECT_EQ(closed, 1);
    // One sound for opening and one for closing; the repeated calls add none.
    EXPECT_EQ(sounds->sounds, 2);
    EXPECT_EQ(rig->current.Get(), gameplayCamera);
    // Blockers are counted, not switched, so each one the map adds must be removed exactly once.
    // One left over would keep the player's input blocked after the map has closed.
    EXPECT_EQ(playerInput->blockers, 0);
    EXPECT_TRUE(playerInput->joystickVisible);
    EXPECT_FALSE(visual->GetGameObject().ActiveSelf());
    EXPECT_FALSE(input->Enabled());
}

TEST_F(GlobalMapTest, AForeignCameraChangeClosesTheMapWithoutRestoringTheCamera)
{
    Start();
    MakeMap();
    ConstructAndStart();
    map->ActivateMap();
    // Taken after opening, because opening is itself a switch. The cutscene camera then adds one;
    // a map that also went back to the gameplay camera would add two and take the picture away
    // from the cutscene.
    const int switches = rig->switches;

    rig->ActivateCustomCamera(*cutsceneCamera, 0.0f, false);

    EXPECT_FALSE(map->IsOpened());
    EXPECT_EQ(rig->current.Get(), cutsceneCamera);
    EXPECT_EQ(rig->switches, switches + 1) << "the remembered camera is not re-activated";
    EXPECT_EQ(playerInput->blockers, 0);
    EXPECT_TRUE(playerInput->joystickVisible);
}

TEST_F(GlobalMapTest, ASceneUnloadClearsTheSixEventsAndClosesTheMap)
{
    Start();
    MakeMap();
    ConstructAndStart();
    int heard = 0;
    // The generic parameter lets one listener serve events with different argument types: the map,
    // a load point, a raid group and a raid.
    auto hear = [&](auto&) { ++heard; };
    map->BecameAvailableForPlayer().Subscribe(hear);
    map->RequestedToLoadMap().Subscribe(hear);
    map->RequestedToStartRaid().Subscribe(hear);
    map->RequestedToShowRaidProgress().Subscribe(hear);
    map->Opened().Subscribe(hear);
    map->Closed().Subscribe(hear);
    map->ActivateMap();
    // Opening has already reached the listener once, so the count starts again from zero before
    // the unload.
    heard = 0;

    // The map has to clear its events before it closes itself. In the other order the Closed event
    // would still reach the old listener, and the count would be 1 instead of 0.
    changer->unloaded.Raise(*engine::AssetDatabase::Current().Load<Core::SceneData>("scenes/MainCity"));

    EXPECT_FALSE(map->IsOpened());
    EXPECT_EQ(heard, 0) << "the closing after the unload reached a listener of the gone scene";
    EXPECT_TRUE(map->Opened().IsEmpty());
    EXPECT_TRUE(map->Closed().IsEmpty());
    EXPECT_TRUE(map->BecameAvailableForPlayer().IsEmpty());
    EXPECT_TRUE(map->RequestedToLoadMap().IsEmpty());
    EXPECT_TRUE(map->RequestedToStartRaid().IsEmpty());
    EXPECT_TRUE(map->RequestedToShowRaidProgress().IsEmpty());

    // Opened again so that the finished load has an open map to close; the unload above has
    // already closed the first one.
    map->ActivateMap();
    changer->loaded.Raise(*engine::AssetDatabase::Current().Load<Core::SceneData>("scenes/MainCity"));
    EXPECT_FALSE(map->IsOpened()) << "a completed load closes the map too";
}

TEST_F(GlobalMapTest, ASceneWithoutRigOrInputLeavesTheMapClosedWithAWarning)
{
    Start();
    MakeMap();
    map->Construct(*Quorvane::Core::ProjectServices::GetService<Quorvane::Core::SaveLoad::ISaveLoadSystem>(), *changer,
                   RaidsService(), *sounds);
    map->Initialize();
    int opened = 0;
    map->Opened().Subscribe([&](Map::IGlobalMap&) { ++opened; });
    // Start-up may have logged warnings of its own, so the check below compares with this number
    // instead of with zero.
    const int warnings = t->CountLogs(engine::LogLevel::Warning);

    map->ActivateMap();
    EXPECT_FALSE(map->IsOpened());
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(sounds->sounds, 0);
    EXPECT_GT(t->CountLogs(engine::LogLevel::Warning), warnings);

    // The scene's rig and input went away with their objects.
    map->SetLevelServices(*rig, *playerInput);
    // Only the rig's object is destroyed, and its main camera goes with it. The player input sits
    // on MapTestServices and survives, so its blockers can still be read: a map that cannot open
    // must not have blocked input before it noticed.
    engine::Object::Destroy(rig->GetGameObject());
    t->Step();
    map->ActivateMap();
    EXPECT_FALSE(map->IsOpened());
    EXPECT_EQ(playerInput->blockers, 0);
    // Closing a map that never opened has to work with the rig gone, so it must not reach for a
    // camera to restore.
    map->DeactivateMap();
}

TEST_F(GlobalMapTest, PanBoundsFollowTheMapObjectAtFiveZero)
{
    Start();
    MakeMap({5.0f, 0.0f, 0.0f});
    ConstructAndStart();
    map->ActivateMap();
    // The bounds reach 10 units each way from the visual at (5, 0): x runs from 5 - 10 = -5 to 5 +
    // 10 = 15, and y from -10 to 10.
    EXPECT_FLOAT_EQ(input->MinBounds().x, -5.0f);
    EXPECT_FLOAT_EQ(input->MaxBounds().x, 15.0f);
    EXPECT_FLOAT_EQ(input->MinBounds().y, -10.0f);
    EXPECT_FLOAT_EQ(input->MaxBounds().y, 10.0f);
}

struct TapCase
{
    const char* name;
    int firstOrder;  // the nearer point's
    int secondOrder; // the farther point's, behind it on the same ray
    // The z of the farther point. The camera stands at z = -10, so a depth of 5 puts the point's
    // centre 15 units from it, and 150 puts it 160 units away.
    float secondDepth;
    int winner; // 0: the nearer, 1: the farther, -1: none
};

class GlobalMapTapResolutionTest : public GlobalMapTest, public ::testing::WithParamInterface<TapCase>
{
};

TEST_P(GlobalMapTapResolutionTest, TheGreatestSortOrderUnderTheTapWins)
{
    const TapCase c = GetParam();
    Start();
    MakeMap();
    auto& nearer = AddPoint<MapLoadScenePoint>("Near", {0.0f, 0.0f, 0.0f}, c.firstOrder);
    auto& farther = AddPoint<MapLoadScenePoint>("Far", {0.0f, 0.0f, c.secondDepth}, c.secondOrder);
    auto city = engine::AssetDatabase::Current().Load<Core::SceneData>("scenes/MainCity");
    auto sandbox = engine::AssetDatabase::Current().Load<Core::SceneData>("scenes/Sandbox2");
    // The two points ask for different scenes, and neither is the current one because the
    // changer's current scene is empty here. Whichever point wins can therefore raise its request.
    SetField(nearer, "_sceneToLoad", city);
    SetField(farther, "_sceneToLoad", sandbox);
    ConstructAndStart();
    std::vector<MapLoadScenePoint*> requested;
    map->RequestedToLoadMap().Subscribe([&](MapLoadScenePoint& p) { requested.push_back(&p); });
    map->ActivateMap();

    TapAt({0.0f, 0.0f, 0.0f});
    // This tap lands at 640 by 480 pixels, 5 units from the axis both points lie on. It must add
    // no request, so the size checked below stays at 1.
    TapAt({4.0f, 3.0f, 0.0f}); // nothing there

    if (c.winner < 0)
    {
        EXPECT_TRUE(requested.empty()) << c.name;
        return;
    }
    ASSERT_EQ(requested.size(), 1u) << c.name << "\n" << t->DumpLogs();
    EXPECT_EQ(requested[0], c.winner == 0 ? &nearer : &farther) << c.name;
}

// The first two cases swap the orders to show that depth does not decide. With equal orders of 2
// the farther point is expected, so a change in how ties or the order of hits are handled shows up
// here. In the last case the farther point has the greater order, 3, but is out of the ray's
// reach, so the nearer one wins with order 1.
INSTANTIATE_TEST_SUITE_P(Taps, GlobalMapTapResolutionTest,
                         ::testing::Values(TapCase{"ThreeBeatsOne", 1, 3, 5.0f, 1},
                                           TapCase{"ThreeBeatsOneInFront", 3, 1, 5.0f, 0},
                                           TapCase{"EqualOrdersKeepTheHitOrder", 2, 2, 5.0f, 1},
                                           TapCase{"BeyondAHundredUnitsIsNotHit", 1, 3, 150.0f, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GlobalMapTest, TappingTheCurrentLocationDoesNothingAndAnotherLocationAsksForItsScene)
{
    Start();
    MakeMap();
    auto& city = AddPoint<MapLoadScenePoint>("City", {0.0f, 0.0f, 0.0f}, 0);
    auto& sandbox = AddPoint<MapLoadScenePoint>("Sandbox", {2.0f, 0.0f, 0.0f}, 0);
    auto cityScene = engine::AssetDatabase::Current().Load<Core::SceneData>("scenes/MainCity");
    SetField(city, "_sceneToLoad", cityScene);
    SetField(sandbox, "_sceneToLoad", engine::AssetDatabase::Current().Load<Core::SceneData>("scenes/Sandbox2"));
    // Makes the city the place where the player already is, so its point must ignore a tap
    // although it has a scene to load.
    changer->current = cityScene;
    ConstructAndStart();
    std::vector<MapLoadScenePoint*> requested;
    // The listener answers the request by calling LoadScene on the point, as whoever confirms the
    // journey would. Exactly one load is expected below, so the map must only ask and not start a
    // load itself.
    map->RequestedToLoadMap().Subscribe(
        [&](MapLoadScenePoint& p)
        {
            requested.push_back(&p);
            p.LoadScene();
        });
    map->ActivateMap();

    TapAt({0.0f, 0.0f, 0.0f});
    EXPECT_TRUE(requested.empty());
    TapAt({2.0f, 0.0f, 0.0f});
    ASSERT_EQ(requested.size(), 1u);
    EXPECT_EQ(requested[0], &sandbox);
    ASSERT_EQ(changer->loads.size(), 1u);
    EXPECT_EQ(changer->loads[0], sandbox.SceneToLoad());
}

TEST_F(GlobalMapTest, AGroupWithOneOfThreeCompletedIsEnabledAndCountsOneOfThree)
{
    Start();
    MakeMap();
    auto& point = AddRaidPoint("Forest", {0.0f, 0.0f, 0.0f}, 0, 3);
    ConstructAndStart();
    EXPECT_FALSE(point.RaidEnabled());
    EXPECT_EQ(Label(point).Name(), "Forest");
    // The completion comes while the map is closed. Opening has to bring the point's enabled
    // state, collider and count up to date.
    RaidsService().MarkRaidAsCompleted(RaidOf(point, 1));

    map->ActivateMap();

    EXPECT_TRUE(point.RaidEnabled());
    EXPECT_TRUE(point.ClickCollider()->Enabled());
    EXPECT_EQ(Label(point).CompletedCount(), 1);
    EXPECT_EQ(Label(point).TotalCount(), 3);
    EXPECT_TRUE(Label(point).CountShown());
    // The group is enabled through a completed raid, not through the current mission, and only the
    // mission makes a point glow.
    EXPECT_FALSE(Glow(point).IsPlaying());
}

TEST_F(GlobalMapTest, TheMissionRaidsGroupGlowsUntilItsFirstCompletionAndStaysEnabled)
{
    Start();
    MakeMap();
    auto& point = AddRaidPoint("Forest", {0.0f, 0.0f, 0.0f}, 0, 2);
    auto& other = AddRaidPoint("Hills", {2.0f, 0.0f, 0.0f}, 0, 2);
    // Hidden before the map starts, so the check after the mission raid is set shows that setting
    // it brings the point back. That check reads the object's own active flag, because the visual
    // above it is still inactive while the map is closed.
    point.Hide();
    ConstructAndStart();
    RaidsService().SetCurrentMissionRaid(&RaidOf(point, 0));
    EXPECT_TRUE(point.GetGameObject().ActiveSelf()) << "the mission raid's point is shown";

    map->ActivateMap();
    EXPECT_TRUE(point.RaidEnabled());
    EXPECT_TRUE(Glow(point).IsPlaying());
    EXPECT_FALSE(other.RaidEnabled());
    EXPECT_FALSE(Glow(other).IsPlaying());
    int requested = 0;
    map->RequestedToStartRaid().Subscribe(
        [&](StaticRaidGroupData& group)
        {
            EXPECT_EQ(&group, point.RaidsGroup());
            ++requested;
        });
    TapAt({0.0f, 0.0f, 0.0f});
    EXPECT_EQ(requested, 1);
    EXPECT_EQ(sounds->clicks, 1);
    map->DeactivateMap();

    // The test does not clear the mission raid, so this completion has to be enough to stop the
    // glow. One of two raids done also keeps the point enabled at the next opening.
    RaidsService().MarkRaidAsCompleted(RaidOf(point, 0));
    map->ActivateMap();
    EXPECT_TRUE(point.RaidEnabled()) << "enabled through its completed count";
    EXPECT_FALSE(Glow(point).IsPlaying());
}

TEST_F(GlobalMapTest, ADisabledRaidPointLetsTheTapThroughToThePointBelow)
{
    Start();
    MakeMap();
    // The raid point has the greater order, 5 against 0, and stands in front, so it would win on
    // both counts if it were enabled. No raid of its group is completed or set as the mission, so
    // it stays disabled.
    auto& raidPoint = AddRaidPoint("Forest", {0.0f, 0.0f, 0.0f}, 5, 2);
    auto& below = AddPoint<MapLoadScenePoint>("Ground", {0.0f, 0.0f, 2.0f}, 0);
    SetField(below, "_sceneToLoad", engine::AssetDatabase::Current().Load<Core::SceneData>("scenes/Sandbox2"));
    ConstructAndStart();
    int raidRequests = 0;
    int loadRequests = 0;
    map->RequestedToStartRaid().Subscribe([&](StaticRaidGroupData&) { ++raidRequests; });
    map->RequestedToLoadMap().Subscribe([&](MapLoadScenePoint&) { ++loadRequests; });
    map->ActivateMap();
    ASSERT_FALSE(raidPoint.RaidEnabled());

    TapAt({0.0f, 0.0f, 0.0f});

    EXPECT_EQ(raidRequests, 0);
    EXPECT_EQ(loadRequests, 1);
}

TEST_F(GlobalMapTest, TheRoadsStartOnceWithTheVisualAndMoveTheirIconsOnlyWhileTheMapIsOpen)
{
    Start();
    MakeMap();
    auto& roads = visual->GetGameObject().AddComponent<RecordingRoads>();
    SetField(*visual, "_roads", engine::Ref<Map::IGlobalMapRoads>(roads));
    auto& forest = AddRaidPoint("Forest", {0.0f, 0.0f, 0.0f}, 0, 2);
    auto& city = AddPoint<MapLoadScenePoint>("City", {2.0f, 0.0f, 0.0f}, 0);
    auto cityScene = engine::AssetDatabase::Current().Load<Core::SceneData>("scenes/MainCity");
    SetField(city, "_sceneToLoad", cityScene);
    auto sandbox = engine::AssetDatabase::Current().Load<Core::SceneData>("scenes/Sandbox2");
    // The scene goes on the second raid of the group, so finding the forest by scene below
    // requires a search through all its raids and not just the first.
    SetField(RaidOf(forest, 1), "_raidScene", sandbox);
    ConstructAndStart();
    EXPECT_EQ(roads.initialized, 1);
    EXPECT_EQ(roads.initializedWith, visual);

    for (int i = 0; i < 3; ++i)
        t->Step();
    EXPECT_EQ(roads.updates, 0) << "the map is closed";
    map->ActivateMap();
    for (int i = 0; i < 3; ++i)
        t->Step();
    // Three frames give exactly three updates: one a frame, with none added by the opening itself.
    // The frame after closing leaves the count at three.
    EXPECT_EQ(roads.updates, 3);
    map->DeactivateMap();
    t->Step();
    EXPECT_EQ(roads.updates, 3);

    EXPECT_EQ(visual->TryFindMapPointWithRaidData(RaidOf(forest, 1)), &forest);
    EXPECT_EQ(visual->TryFindRaidPointWithRaidGroup(*forest.RaidsGroup()), &forest);
    EXPECT_EQ(visual->TryFindMapPointWithScene(*cityScene), &city);
    EXPECT_EQ(visual->TryFindMapPointWithScene(*sandbox), &forest);
    // A raid that belongs to no group on the map, for which the lookup must give null and not some
    // default point.
    StaticRaidData elsewhere;
    EXPECT_EQ(visual->TryFindMapPointWithRaidData(elsewhere), nullptr);
}

TEST_F(GlobalMapTest, TheMapsRoadsGiveAStartedRaidAnIconThatMovesAlongItsRouteOnlyWhileTheMapIsOpen)
{
    Start();
    MakeMap();
    auto& forest = AddRaidPoint("Forest", {4.0f, 0.0f, 0.0f}, 0, 1);
    auto& city = AddPoint<MapLoadScenePoint>("City", {0.0f, 0.0f, 0.0f}, 0);
    // The city is where the route starts; the icon is expected at its x of 0 when the raid begins.
    SetField(*visual, "_mainCityPoint", engine::Ref<Map::MapInteractablePoint>(city));

    // One straight road from the city to the forest, the icon and line templates, under the map.
    engine::Scene& scene = (*t)->Scenes().PersistentScene();
    engine::GameObject& roadsObject = scene.CreateGameObject("Roads");
    roadsObject.GetTransform().SetParent(&visual->GetTransform());
    engine::GameObject& roadObject = scene.CreateGameObject("CityForest");
    roadObject.GetTransform().SetParent(&roadsObject.GetTransform());
    auto& spline = roadObject.AddComponent<engine::SplineContainer>();
    // A straight spline from x = 0 to x = 4. The visual stands at the origin, so these local
    // positions are also world positions, and the share of the trip done times 4 gives the icon's
    // x.
    spline.AddSpline(engine::Spline({engine::BezierKnot{{0.0f, 0.0f, 0.0f}}, engine::BezierKnot{{4.0f, 0.0f, 0.0f}}}));
    auto& road = roadObject.AddComponent<Map::Roads::MapRoad>();
    SetField(road, "_startPoint", engine::Ref<engine::Component>(city));
    SetField(road, "_endPoint", engine::Ref<engine::Component>(forest));
    SetField(road, "_spline", engine::Ref<engine::SplineContainer>(spline));
    auto& graph = roadsObject.AddComponent<Map::Roads::RoadsGraph>();
    SetField(graph, "_allRoads", std::vector<engine::Ref<Map::Roads::MapRoad>>{engine::Ref<Map::Roads::MapRoad>(road)});
    engine::GameObject& iconObject = scene.CreateGameObject("IconTemplate");
    iconObject.SetLayer(engine::LayerMask::NameToLayer("Interactable"));
    auto& iconCollider = iconObject.AddComponent<engine::SphereCollider>();
    iconCollider.SetRadius(0.5f);
    auto& iconTemplate = iconObject.AddComponent<Map::GlobalMapSquadIcon>();
    SetField(iconTemplate, "_clickCollider", engine::Ref<engine::Collider>(iconCollider));
    // The icon's time label, switched by its own displayer.
    engine::GameObject& labelObject = scene.CreateGameObject("TimeLabel", &iconObject.GetTransform());
    auto& labelRect = labelObject.AddComponent<engine::RectTransform>();
    auto& labelText = labelObject.AddComponent<engine::Text>();
    auto& labelDisplayer = iconObject.AddComponent<Displayer::SimpleDisplayer>();
    SetField(labelDisplayer, "_content", engine::Ref<engine::RectTransform>(labelRect));
    auto& timeLabel = iconObject.AddComponent<UI::Details::TimeLeftTimerText>();
    SetField(timeLabel, "_timerLabel", engine::Ref<engine::Text>(labelText));
    SetField(timeLabel, "_displayer", engine::Ref<Displayer::BaseDisplayer>(labelDisplayer));
    SetField(iconTemplate, "_timeLeftText", engine::Ref<UI::Details::TimeLeftTimerText>(timeLabel));
    engine::GameObject& lineObject = scene.CreateGameObject("LineTemplate");
    auto& lineRenderer = lineObject.AddComponent<engine::LineRenderer>();
    auto& lineTemplate = lineObject.AddComponent<Map::Roads::MapRoadLineVisualization>();
    SetField(lineTemplate, "_lineRenderer", engine::Ref<engine::LineRenderer>(lineRenderer));
    // The templates are switched off once they are fully wired, so that they neither show nor take
    // taps themselves. Only the icons made for started raids count in the checks below.
    iconObject.SetActive(false);
    lineObject.SetActive(false);
    auto& roads = roadsObject.AddComponent<Map::Roads::GlobalMapRoads>();
    SetField(roads, "_roadsGraph", engine::Ref<Map::Roads::RoadsGraph>(graph));
    SetField(roads, "_raidSquadIconPrefab", engine::Ref<Map::GlobalMapSquadIcon>(iconTemplate));
    SetField(roads, "_roadLinePrefab", engine::Ref<Map::Roads::MapRoadLineVisualization>(lineTemplate));
    SetField(*visual, "_roads", engine::Ref<Map::IGlobalMapRoads>(roads));
    ConstructAndStart();
    ASSERT_TRUE(roads.Icons().ActiveIcons().empty());

    StaticRaidData& raid = RaidOf(forest, 0);
    Combat::Raid::ActiveRaidData& running = RaidsService().StartNewRaid(raid, false, {});
    ASSERT_EQ(roads.Icons().ActiveIcons().size(), 1u);
    Map::GlobalMapSquadIcon& icon = *roads.Icons().ActiveIcons().front();
    EXPECT_EQ(icon.TargetPoint(), &forest);
    EXPECT_NEAR(icon.GetTransform().Position().x, 0.0f, 0.01f);
    EXPECT_EQ(visual->TryGetSquadIconWithRaid(running), &icon);
    // The same raid is started a second time on purpose. Both icons then share one StaticRaidData,
    // so the lookup must tell them apart by their ActiveRaidData. `icon` refers to the component,
    // not to an element of the list, so it stays valid as the list grows.
    Combat::Raid::ActiveRaidData& second = RaidsService().StartNewRaid(raid, false, {});
    ASSERT_EQ(roads.Icons().ActiveIcons().size(), 2u);
    EXPECT_EQ(visual->TryGetSquadIconWithRaid(second), roads.Icons().ActiveIcons().back().Get());
    EXPECT_EQ(visual->TryGetSquadIconWithRaid(running), &icon);
    // One completion ends one of the two running raids. The icon of the second start disappears,
    // while the first one's icon is followed to the end of the test.
    RaidsService().MarkRaidAsCompleted(raid);
    EXPECT_EQ(visual->TryGetSquadIconWithRaid(second), nullptr) << "a completed raid's icon is gone";
    UI::Details::TimeLeftTimerText* iconLabel = icon.TimeLeftText();
    ASSERT_NE(iconLabel, nullptr);
    EXPECT_TRUE(iconLabel->IsShowed());
    EXPECT_EQ(iconLabel->CurrentSecondsLeft(), static_cast<int>(raid.TimeToMoveToRaid()));

    // Closed, the icon stays put while the raid goes on.
    t->StepSeconds(3.0);
    EXPECT_NEAR(icon.GetTransform().Position().x, 0.0f, 0.01f);
    // The icon must catch up with the time that passed while the map was closed, not set off from
    // the city at this moment.
    map->ActivateMap();
    t->Step();
    // The length of 4 times the share of the trip done: 3 s with the map closed plus the one frame
    // after opening. If the trip took 30 s and a frame 0.1 s, that would be 4 × 3.1 / 30, about
    // 0.41.
    const float travelled = 4.0f * (3.0f + static_cast<float>(engine::Time::DeltaTime())) / raid.TimeToMoveToRaid();
    EXPECT_NEAR(icon.GetTransform().Position().x, travelled, 0.15f);
    EXPECT_NEAR(icon.TimeLeft(), raid.TimeToMoveToRaid() - 3.0f, 0.2f);
    // The label shows the time left rounded to the nearest second, not cut off: 26.6 s reads as
    // 27. In the default rounding mode nearbyint takes exact halves to the even number, so 26.5
    // gives 26.
    EXPECT_EQ(iconLabel->CurrentSecondsLeft(), static_cast<int>(std::nearbyint(icon.TimeLeft())));
    EXPECT_EQ(iconLabel->BuiltText(), std::to_string(iconLabel->CurrentSecondsLeft()) + "s");

    // A tap on the map where the icon stands asks for that raid's progress.
    int progressRequests = 0;
    // The comparison adds 1 only for the raid that was started, so a request for another raid
    // would leave the count at zero and fail.
    map->RequestedToShowRaidProgress().Subscribe([&](StaticRaidData& asked) { progressRequests += &asked == &raid; });
    // The position is read before TapAt runs its frame, so the icon may have moved on slightly;
    // its collider's radius of 0.5 covers that. Close to the start, the city's collider lies under
    // the same tap, and the icon's request must still come through.
    TapAt(icon.GetTransform().Position());
    EXPECT_EQ(progressRequests, 1);
}

} // namespace QuorvaneTests
