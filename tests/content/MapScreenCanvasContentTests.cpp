// The map screen's canvas and the map button as content gives them, held by a main canvas in the main city: the
// main canvas constructs and starts the map screen and the map button, the raid windows start closed and answer the
// map's requests, and the button shows once the map becomes available.

#include "ContentFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/serialize/AssetDatabase.h"
#include "engine/serialize/Instantiate.h"
#include "game/characters/Player/GlobalPlayerProgression.h"
#include "game/combat/GlobalMap/Contracts/IGlobalMap.h"
#include "game/combat/Raid/Contracts/StaticRaidData.h"
#include "game/combat/Raid/Contracts/StaticRaidGroupData.h"
#include "game/combat/Raid/GlobalGameRaidsPlayer.h"
#include "game/combat/Squad/GlobalPlayerSquadData.h"
#include "game/core/Audio/Contracts/IGlobalAudioPlayer.h"
#include "game/core/Camera/Contracts/IMainCameraProvider.h"
#include "game/core/ServiceLocator/LevelServices.h"
#include "game/core/ServiceLocator/ProjectServices.h"
#include "game/economy/MetaStorages/Contracts/IMainMetaStorage.h"
#include "game/level/Progression/Contracts/LevelProgression.h"
#include "game/sdk/Ads/Contracts/IGameAds.h"
#include "game/sdk/Remote/Contracts/IGameRemote.h"
#include "game/ui/Canvases/Contracts/MainCanvas.h"
#include "game/ui/CharacterUI/Contracts/OpenGlobalMapButton.h"
#include "game/ui/Map/Contracts/GlobalMapUI.h"
#include "game/ui/Map/Contracts/RaidProgressDisplay.h"
#include "game/ui/Map/Contracts/RaidSetupDisplay.h"
#include "game/ui/Map/RaidSelection/Contracts/RaidSelectionDisplay.h"
#include "tests/game/core/support/Fields.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace QuorvaneTests
{

using namespace Quorvane;

// Puts the content's map screen and map button into a main canvas made by the test and runs that
// canvas on the services of the loaded main city. The constructor loads the scene, creates both
// prefabs and writes them into the canvas's fields; each test then calls ConstructAndInitialize
// once, after which requests made to the shared map service should reach the raid windows and the
// button. The order matters: the services come from the loaded scene, and the canvas needs its
// fields filled before it is constructed.
class MapScreenCanvasContentTest : public ContentFixture
{
protected:
    MapScreenCanvasContentTest()
    {
        t.LoadScene("MainCity");
        canvasObject = &engine::Instantiate(engine::AssetDatabase::Current().LoadPrefab("UI/GlobalMapCanvas"));
        // A prefab without the component leaves a null pointer here; the first test checks for
        // that before it constructs anything.
        mapScreen = canvasObject->GetComponent<UI::Map::GlobalMapUI>();
        buttonObject = &engine::Instantiate(engine::AssetDatabase::Current().LoadPrefab("UI/GlobalMapButton"));
        mapButton = buttonObject->GetComponent<UI::CharacterUI::OpenGlobalMapButton>();
        // A separate holder is used, so the test drives a canvas with known contents and leaves
        // the city's own one alone.
        engine::GameObject& holder = t->Scenes().ActiveScene()->CreateGameObject("TestMainCanvas");
        mainCanvas = &holder.AddComponent<UI::MainCanvas>();
        // The fields are reached by name, so renaming one in the main canvas means changing the
        // string here too.
        SetField(*mainCanvas, "_globalMapUI", engine::Ref<UI::Map::GlobalMapUI>(mapScreen));
        SetField(*mainCanvas, "_openGlobalMapButton", engine::Ref<UI::CharacterUI::OpenGlobalMapButton>(mapButton));
    }

    void ConstructAndInitialize()
    {
        using Core::LevelServices;
        using Core::ProjectServices;
        // The level services are those the main city has bound, and the project services outlast
        // the scene. Each one is dereferenced straight away, so the city has to provide them all.
        mainCanvas->Construct(*LevelServices::GetServiceOrDefault<Progression::LevelProgression>(),
                              *LevelServices::GetServiceOrDefault<MetaStorages::IMainMetaStorage>(),
                              *LevelServices::GetServiceOrDefault<CameraStuff::IMainCameraProvider>(),
                              *ProjectServices::GetService<Core::AnalyticsAndAdvertisement::IGameAds>(), Map(),
                              *ProjectServices::GetService<Audio::IGlobalAudioPlayer>(),
                              *ProjectServices::GetService<Core::AnalyticsAndAdvertisement::IGameRemote>(),
                              *ProjectServices::GetService<Characters::GlobalPlayerProgression>(),
                              *ProjectServices::GetService<Combat::PlayerSquad::GlobalPlayerSquadData>(),
                              *ProjectServices::GetService<Core::Raids::GlobalGameRaidsPlayer>());
        // Comes after Construct, since the start works with the services handed over there.
        mainCanvas->Initialize();
    }

    static Map::IGlobalMap& Map() { return *Core::ProjectServices::GetService<Map::IGlobalMap>(); }
    bool ButtonShown() const
    {
        // The child named Button is examined, not the prefab's root, because the root carries the
        // component and can stay active while the button is hidden. An inactive parent also counts
        // as hidden.
        const engine::Transform* button = mapButton->GetTransform().Find("Button");
        return button && button->GetGameObject().ActiveInHierarchy();
    }

    // None of these pointers own anything: the objects belong to the scene loaded in the
    // constructor and are valid as long as it is.
    engine::GameObject* canvasObject = nullptr;
    engine::GameObject* buttonObject = nullptr;
    UI::Map::GlobalMapUI* mapScreen = nullptr;
    UI::CharacterUI::OpenGlobalMapButton* mapButton = nullptr;
    UI::MainCanvas* mainCanvas = nullptr;
};

TEST_F(MapScreenCanvasContentTest, TheMainCanvasStartsTheMapScreenWithItsWindowsClosedAndTheButtonHidden)
{
    ASSERT_NE(mapScreen, nullptr);
    ASSERT_NE(mapButton, nullptr);
    // The nested windows are checked before the canvas is constructed, so an incomplete prefab
    // fails here by name and not somewhere inside the start.
    ASSERT_NE(mapScreen->RaidSetupDisplay(), nullptr);
    ASSERT_NE(mapScreen->RaidSelectionDisplay(), nullptr);
    ASSERT_NE(mapScreen->RaidProgressDisplay(), nullptr);
    ConstructAndInitialize();
    EXPECT_EQ(mainCanvas->GlobalMapUI(), mapScreen);
    EXPECT_EQ(mainCanvas->OpenGlobalMapButton(), mapButton);
    EXPECT_EQ(mapScreen->CurrentOpenedWindow(), nullptr);
    EXPECT_EQ(mapButton->GlobalMap(), &Map());
    EXPECT_FALSE(Map().AvailableForPlayer());
    EXPECT_FALSE(ButtonShown());
    // Some frames pass before the log is checked, so that messages from the first updates count as
    // well as those from the start.
    t.Step(3);
    ExpectQuiet("the map screen in the main city");
}

TEST_F(MapScreenCanvasContentTest, TheMapsRaidRequestOpensTheSelectionAndTheAvailableMapShowsTheButton)
{
    ConstructAndInitialize();
    auto raid = engine::AssetDatabase::Current().Load<Core::Raids::StaticRaidData>("raids/RaidCamp");
    // The group is built by hand with a single raid, so the test does not depend on how content
    // groups its raids. It is held until the end of the test, past the last frame stepped.
    auto group = std::make_unique<Core::Raids::StaticRaidGroupData>();
    SetField(*group, "_raids",
             std::vector<engine::Ref<Core::Raids::StaticRaidData>>{engine::Ref<Core::Raids::StaticRaidData>(*raid)});
    // The request is made to the map service and not to the screen, which shows that the start has
    // connected the two. No frame is stepped before the check: the selection must open within the
    // call.
    Map().RequestStartRaid(*group);
    EXPECT_EQ(mapScreen->CurrentOpenedWindow(), mapScreen->RaidSelectionDisplay());
    // Closes the selection, so the button is checked with no raid window left open.
    mapScreen->RaidSelectionDisplay()->HideImmediate();

    // The button has to follow this call at once as well, since it is checked before any further
    // frame.
    Map().MarkAsAvailableForPlayer();
    EXPECT_TRUE(ButtonShown());
    t.Step(3);
}

} // namespace QuorvaneTests
