// The map windows' prefabs as the map screen's canvas nests them: they load, wire up with the game's services in
// the main city and open on the content's raids without a warning.

#include "engine/serialize/AssetDatabase.h"
#include "engine/serialize/Instantiate.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/characters/Player/GlobalPlayerProgression.h"
#include "game/combat/Raid/Contracts/StaticRaidData.h"
#include "game/combat/Raid/Contracts/StaticRaidGroupData.h"
#include "game/combat/Raid/GlobalGameRaidsPlayer.h"
#include "game/combat/Squad/GlobalPlayerSquadData.h"
#include "game/core/Audio/Contracts/IGlobalAudioPlayer.h"
#include "game/economy/MetaStorages/MainMetaStorage.h"
#include "game/ui/Map/Contracts/RaidSetupDisplay.h"
#include "game/ui/Map/Contracts/RaidSoldierPreviewButton.h"
#include "game/ui/Map/RaidSelection/Contracts/RaidInfoDisplay.h"
#include "game/ui/Map/RaidSelection/Contracts/RaidSelectionDisplay.h"
#include "tests/content/ContentFixture.h"

#include <gtest/gtest.h>

namespace
{

using namespace Quorvane;
using Core::ProjectServices;

// Opens the raid selection and raid setup prefabs on a bare canvas in the main city and takes one
// raid through both. The test constructs and starts the windows with the game's real services,
// then clicks their buttons as a player would: the selection hands the chosen raid to a callback,
// the test passes it on to the setup window, and that window starts it in the shared raids
// service.
class MapWindowPrefabsTest : public QuorvaneTests::ContentFixture
{
};

TEST_F(MapWindowPrefabsTest, TheSelectionAndSetupWindowsOpenOnTheForestInTheMainCity)
{
    t.LoadScene("MainCity");
    t.Step(2);
    // Clears what the city logged while loading, so the quiet checks below judge the windows
    // alone.
    t.Logs().Clear();
    engine::Scene& scene = *t->Scenes().ActiveScene();
    engine::GameObject& canvas = scene.CreateGameObject("MapWindowsCanvas");
    canvas.AddComponent<engine::RectTransform>();
    canvas.AddComponent<engine::Canvas>();
    auto& database = engine::AssetDatabase::Current();
    auto& raids = *ProjectServices::GetService<Core::Raids::GlobalGameRaidsPlayer>();
    auto& squad = *ProjectServices::GetService<Combat::PlayerSquad::GlobalPlayerSquadData>();
    auto* audio = ProjectServices::GetService<Audio::IGlobalAudioPlayer>();
    auto& storage = On<MetaStorages::MainMetaStorage>("Economy");

    // Both windows are created under the canvas made above, as the map screen nests them under its
    // own.
    auto& selection = *engine::Instantiate(database.LoadPrefab("UI/Map/RaidSelectionDisplay"), &canvas.GetTransform())
                           .GetComponent<UI::Map::RaidSelection::RaidSelectionDisplay>();
    auto& setup = *engine::Instantiate(database.LoadPrefab("UI/Map/RaidSetupDisplay"), &canvas.GetTransform())
                       .GetComponent<UI::Map::RaidSetupDisplay>();
    std::vector<Core::Raids::StaticRaidData*> entered;
    // In place of the map screen, the callback only records the raid. The list is captured by
    // reference and has to live as long as the window may call it.
    selection.Construct(
        raids, [&](Core::Raids::StaticRaidData& raid) { entered.push_back(&raid); }, audio, storage);
    setup.Construct(*ProjectServices::GetService<Characters::GlobalPlayerProgression>(), squad, raids, audio, storage);
    selection.Initialize();
    setup.Initialize();
    // Both are closed before the first frames, so the first quiet check covers windows that are
    // started but not shown.
    selection.HideImmediate();
    setup.HideImmediate();
    t.Step(2);
    ExpectQuiet("the windows' start");

    auto forest = database.Load<Core::Raids::StaticRaidGroupData>("raids/Forest");
    // The mission is set before the window is shown, because the rows get their state from it: the
    // forest's first raid becomes the highlighted next target.
    raids.SetCurrentMissionRaid(forest->Raids()[0].Get());
    selection.Show(*forest);
    t.Step(2);
    ASSERT_EQ(selection.VisibleRaidDisplays().size(), forest->Raids().size());
    ASSERT_NE(selection.HighlightedRaidDisplay(), nullptr) << "the mission's raid is the next target";
    // Raising the click runs the callback within the call, so the list can be checked without
    // stepping a frame.
    selection.HighlightedRaidDisplay()->EnterRaidButton()->onClick.Raise();
    ASSERT_EQ(entered.size(), 1u);

    setup.Show(*entered[0]);
    t.Step(2);
    // The hero is picked first, since a raid needs somebody to send; the start button must then
    // accept clicks.
    setup.PlayerButton()->Button()->onClick.Raise();
    EXPECT_TRUE(setup.StartRaidButton()->Interactable());
    setup.StartRaidButton()->onClick.Raise();
    // Only filled in by the lookup; the test needs just the answer that the raid is running.
    Combat::Raid::ActiveRaidData* running = nullptr;
    EXPECT_TRUE(raids.HasActiveRaid(*entered[0], running));
    EXPECT_FALSE(setup.IsOpened());
    t.Step(2);
    ExpectQuiet("the windows' use");
}

} // namespace
