// The game's screens in a real window at a landscape and a portrait screen (1280 x 720 and 720 x 1280): the window
// takes the screen, every root screen canvas scales with it, and everything the map's raid windows, the variant
// and soldier upgrade screens and the raid reward screen draw lies whole on the screen, their buttons included.
// The raid is started by hand on the way: the map button, the Forest on the map, the camp's row, the hero and
// START, each clicked with the mouse through the window's event queue where the player sees it; closing the map
// then closes the window it opened.

#include "engine/render/Camera.h"
#include "engine/serialize/AssetDatabase.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "game/combat/GlobalMap/Contracts/IGlobalMap.h"
#include "game/combat/GlobalMap/GlobalMap.h"
#include "game/combat/GlobalMap/GlobalMapVisual.h"
#include "game/combat/GlobalMap/Points/MapStartRaidPoint.h"
#include "game/combat/Raid/ActiveRaidData.h"
#include "game/combat/Raid/Contracts/StaticRaidData.h"
#include "game/combat/Raid/Contracts/StaticRaidGroupData.h"
#include "game/combat/Raid/GlobalGameRaidsPlayer.h"
#include "game/core/ServiceLocator/ProjectServices.h"
#include "game/economy/Openers/WorldOpener.h"
#include "game/ui/Canvases/Contracts/MainCanvas.h"
#include "game/ui/CharacterUI/Contracts/OpenGlobalMapButton.h"
#include "game/ui/Map/Contracts/GlobalMapUI.h"
#include "game/ui/Map/Contracts/RaidProgressDisplay.h"
#include "game/ui/Map/Contracts/RaidSetupDisplay.h"
#include "game/ui/Map/Contracts/RaidSoldierPreviewButton.h"
#include "game/ui/Map/RaidSelection/Contracts/RaidInfoDisplay.h"
#include "game/ui/Map/RaidSelection/Contracts/RaidSelectionDisplay.h"
#include "game/ui/Map/RaidSelection/Contracts/RaidStatus.h"
#include "game/ui/Screens/Contracts/RaidFinalUI.h"
#include "game/ui/Screens/Contracts/VisualSelectionUI.h"
#include "game/ui/StoredResources/StoredResourceDisplay.h"
#include "tests/app/window/WindowedGame.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace QuorvaneTests
{
namespace
{

using namespace Quorvane;

// Each test runs once per screen size, in a window of its own that SetUp opens and TearDown
// destroys. The tests share two steps: Load brings up a scene and checks its canvases, then
// ExpectDrawnOnScreen shoots and measures whatever the test has put on show.
class ScreensFitTest : public ::testing::TestWithParam<ScreenSize>
{
protected:
    void SetUp() override
    {
        // The window object comes first because it is what tells whether the test must be skipped.
        // A fatal failure inside Open would only leave Open, so the macro carries it on and ends
        // SetUp as well; the test body then does not run.
        game = std::make_unique<WindowedGame>(GetParam());
        if (!game->Skip().empty())
            GTEST_SKIP() << game->Skip();
        ASSERT_NO_FATAL_FAILURE(game->Open());
    }
    void TearDown() override { game.reset(); }

    // For use in test bodies and their helpers, which run only once SetUp has got through Open.
    engine::testing::TestEngine& T() { return *game->t; }
    UI::MainCanvas& Canvas()
    {
        // Looked up afresh on each call, so it follows scene loads. It throws instead of returning
        // null, which lets callers chain on the reference; the test framework reports the
        // exception as a failure of that test.
        auto* canvas = T()->Scenes().FindObjectOfType<UI::MainCanvas>();
        if (!canvas)
            throw std::logic_error("no main canvas in " + T()->Scenes().ActiveSceneName());
        return *canvas;
    }

    // Every drawn element under `root` that is shown now lies whole on the screen.
    void ExpectDrawnOnScreen(const engine::GameObject& root, const std::string& what)
    {
        // One more frame runs before the picture is taken and the elements are measured, so that
        // changes made just before the call are in both.
        T().Step();
        // Makes a file-friendly name: "the raid setup" becomes "the-raid-setup", with the screen's
        // name in front so the two sizes do not share one.
        std::string shot = what;
        std::replace(shot.begin(), shot.end(), ' ', '-');
        EXPECT_TRUE(game->Shoot(GetParam().Name() + "-" + shot)) << what;
        std::vector<engine::Graphic*> drawn;
        // Inactive elements are left out, so a test must open or activate what it wants measured.
        root.GetComponentsInChildren(drawn, false);
        // An empty list would let the loop below pass without checking a thing.
        EXPECT_FALSE(drawn.empty()) << what << " draws nothing";
        for (const engine::Graphic* graphic : drawn)
        {
            const engine::GameObject& element = graphic->GetGameObject();
            const engine::Rect r = game->ScreenRect(element);
            // A non-fatal check, so one run reports every element that sticks out and not just the
            // first.
            EXPECT_TRUE(game->OnScreen(r))
                << what << ": '" << element.Name() << "' lies at " << WindowedGame::Describe(r) << ", off the "
                << game->Width() << " x " << game->Height() << " screen";
        }
    }

    // Loads the scene, and checks that each of its root screen canvases (and the project's) scales with the screen.
    void Load(const char* scene)
    {
        T().LoadScene(scene);
        T().StepSeconds(0.5);
        std::vector<engine::Canvas*> canvases;
        // Inactive objects are included here, so canvases of screens that are still closed are
        // checked too.
        for (engine::Scene* loaded : {T()->Scenes().ActiveScene(), &T()->Scenes().PersistentScene()})
            for (engine::GameObject* root : loaded->RootGameObjects())
                root->GetComponentsInChildren(canvases, true);
        int roots = 0;
        for (const engine::Canvas* canvas : canvases)
        {
            // World-space canvases do not follow the screen size, and a canvas with a parent is
            // not a root, so neither counts.
            if (canvas->GetRenderMode() == engine::RenderMode::WorldSpace || canvas->GetTransform().Parent())
                continue;
            ++roots;
            const auto* scaler = canvas->GetGameObject().GetComponent<engine::CanvasScaler>();
            // A fatal failure here leaves only Load, which is why the tests call it inside
            // ASSERT_NO_FATAL_FAILURE.
            ASSERT_NE(scaler, nullptr) << scene << ": the canvas '" << canvas->GetGameObject().Name()
                                       << "' does not scale with the screen";
            EXPECT_EQ(scaler->UiScaleMode(), engine::ScaleMode::ScaleWithScreenSize)
                << scene << ": " << canvas->GetGameObject().Name();
        }
        // Guards against a pass by default: if the search found no root canvases, the loop above
        // would have checked nothing.
        EXPECT_GE(roots, 2) << scene;
    }

    std::unique_ptr<WindowedGame> game;
};

TEST_P(ScreensFitTest, TheWindowTakesTheScreen)
{
    // The other tests measure against the window's size, so they speak for the two screens only if
    // the window really took the size asked for.
    EXPECT_EQ(game->Width(), GetParam().width);
    EXPECT_EQ(game->Height(), GetParam().height);
}

// One long walk in which each step needs the one before: the map opens the Forest, the Forest its
// raids, the row the setup, and the setup the running raid that the progress window shows. The
// conditions later steps rest on are therefore asserted, while layout checks are only expected, so
// one element out of place does not end the walk.
TEST_P(ScreensFitTest, TheMapsWindowsLieWhollyOnTheScreenAndTheRaidIsStartedByHand)
{
    ASSERT_NO_FATAL_FAILURE(Load("MainCity"));
    auto& raids = *Core::ProjectServices::GetService<Core::Raids::GlobalGameRaidsPlayer>();
    auto& map = *Core::ProjectServices::GetService<Map::IGlobalMap>();
    auto raid = engine::AssetDatabase::Current().Load<Core::Raids::StaticRaidData>("raids/RaidCamp");
    auto forestGroup = engine::AssetDatabase::Current().Load<Core::Raids::StaticRaidGroupData>("raids/Forest");
    // Where the city's road has got to once the quarry is open: the camp is the next raid, the map there.
    raids.SetCurrentMissionRaid(raid.Get());
    map.MarkAsAvailableForPlayer();
    T().Step();

    UI::Map::GlobalMapUI& screen = *Canvas().GlobalMapUI();
    // Kept for the whole test, as the same button opens the map here and closes it at the end.
    engine::Transform* mapButton = Canvas().OpenGlobalMapButton()->GetTransform().Find("Button");
    ASSERT_NE(mapButton, nullptr);
    ASSERT_NO_FATAL_FAILURE(game->ClickOnScreen(mapButton->GetGameObject(), "the map button"));
    ASSERT_TRUE(map.IsOpened());
    T().StepSeconds(0.5);

    Map::MapStartRaidPoint* forest = map.Visual()->TryFindRaidPointWithRaidGroup(*forestGroup);
    ASSERT_NE(forest, nullptr);
    // The Forest is a point in the world and not a UI element, so its place on the screen comes
    // from the camera and it is clicked by coordinates.
    const engine::Vector3 onScreen = engine::Camera::Main()->WorldToScreenPoint(forest->Position());
    // OnScreen takes a rectangle, so the point gets a margin of one pixel: a Forest at 640, 360 is
    // tested as 639 to 641 by 359 to 361.
    ASSERT_TRUE(game->OnScreen(engine::Rect{onScreen.x - 1.0f, onScreen.y - 1.0f, 2.0f, 2.0f}))
        << "the Forest at " << onScreen.x << ", " << onScreen.y;
    game->Click(engine::Vector2{onScreen.x, onScreen.y});
    UI::Map::RaidSelection::RaidSelectionDisplay& selection = *screen.RaidSelectionDisplay();
    ASSERT_TRUE(selection.IsOpened()) << "a tap on the Forest opens its raids";
    // A second of game time passes before the window is measured; the later windows get the same
    // pause.
    T().StepSeconds(1.0);
    ExpectDrawnOnScreen(selection.GetGameObject(), "the raid selection");
    ASSERT_NE(selection.CloseButton(), nullptr);
    EXPECT_TRUE(game->OnScreen(game->ScreenRect(selection.CloseButton()->GetGameObject())));

    // Each row's texts lie clear of its reward icons; a locked row's plate hides the GO beneath its LOCKED.
    auto watchtower = engine::AssetDatabase::Current().Load<Core::Raids::StaticRaidData>("raids/RaidWatchtower");
    // The camp is the current raid and its row can be entered; the watchtower's row is the locked
    // one, as the status check below confirms.
    for (const Core::Raids::StaticRaidData* shown : {raid.Get(), watchtower.Get()})
    {
        UI::Map::RaidSelection::RaidInfoDisplay* shownRow = selection.TryGetRaidDisplay(*shown);
        ASSERT_NE(shownRow, nullptr) << shown->UniqueRaidKey();
        // A row without icons would make the overlap check below pass unseen.
        ASSERT_FALSE(shownRow->ShowedIcons().empty()) << shown->UniqueRaidKey();
        for (const char* label : {"Level", "Difficulty", "Power", "Time"})
        {
            // The labels are found by name, so renaming one in the row means changing this list
            // too.
            const engine::Rect text = game->ScreenRect(shownRow->GetTransform().Find(label)->GetGameObject());
            for (const auto& icon : shownRow->ShowedIcons())
                EXPECT_FALSE(text.Overlaps(game->ScreenRect(icon->GetGameObject())))
                    << shown->UniqueRaidKey() << ": the " << label << " label lies under a reward icon";
        }
    }
    // Not checked for null again, because the loop above has already asserted a row for the
    // watchtower.
    UI::Map::RaidSelection::RaidInfoDisplay* locked = selection.TryGetRaidDisplay(*watchtower);
    ASSERT_EQ(locked->Status(), UI::Map::RaidSelection::RaidStatus::NotAvailable);
    const engine::Rect plate = game->ScreenRect(locked->GetTransform().Find("Block/Lock")->GetGameObject());
    const engine::Rect go = game->ScreenRect(locked->GetTransform().Find("Enter/PlayIcon")->GetGameObject());
    // The plate must contain the GO on all four sides. With the plate from 100 to 200 across, a GO
    // from 120 to 180 is covered, while one from 90 to 180 fails at its left edge.
    EXPECT_TRUE(plate.XMin() <= go.XMin() && plate.YMin() <= go.YMin() && plate.XMax() >= go.XMax() &&
                plate.YMax() >= go.YMax())
        << "the lock's plate " << WindowedGame::Describe(plate) << " covers GO " << WindowedGame::Describe(go);

    UI::Map::RaidSelection::RaidInfoDisplay* row = selection.TryGetRaidDisplay(*raid);
    ASSERT_NE(row, nullptr);
    ASSERT_NO_FATAL_FAILURE(game->ClickOnScreen(row->EnterRaidButton()->GetGameObject(), "the camp's row"));
    UI::Map::RaidSetupDisplay& setup = *screen.RaidSetupDisplay();
    ASSERT_TRUE(setup.IsOpened()) << "the camp's row opens its setup";
    T().StepSeconds(1.0);
    ExpectDrawnOnScreen(setup.GetGameObject(), "the raid setup");

    // The hero is chosen before START is pressed; HasPlayer below then confirms that the raid left
    // with him in it.
    ASSERT_NO_FATAL_FAILURE(game->ClickOnScreen(setup.PlayerButton()->GetGameObject(), "the hero's button"));
    EXPECT_EQ(setup.PlayerButton()->CurrentState(), UI::Map::RaidSoldierPreviewButton::WarriorButtonState::Selected);
    ASSERT_NO_FATAL_FAILURE(game->ClickOnScreen(setup.StartRaidButton()->GetGameObject(), "START"));
    // HasActiveRaid fills this in, so it is dereferenced only after the assertion that a raid is
    // running.
    Combat::Raid::ActiveRaidData* running = nullptr;
    ASSERT_TRUE(raids.HasActiveRaid(*raid, running)) << "START sent the hero";
    EXPECT_TRUE(running->HasPlayer());
    T().StepSeconds(1.0);

    // Called directly instead of through a click. The raid is running by now, so the progress
    // window is expected and not the setup.
    screen.ShowRaidSetupOrProgress(*raid);
    UI::Map::RaidProgressDisplay& progress = *screen.RaidProgressDisplay();
    ASSERT_TRUE(progress.IsOpened());
    T().StepSeconds(1.0);
    ExpectDrawnOnScreen(progress.GetGameObject(), "the raid progress");
    EXPECT_TRUE(game->OnScreen(game->ScreenRect(progress.SkipButton()->GetGameObject()))) << "the skip button";

    // The map's own button closes it, and the window it opened with it.
    ASSERT_NO_FATAL_FAILURE(game->ClickOnScreen(mapButton->GetGameObject(), "the map's close button"));
    EXPECT_FALSE(map.IsOpened());
    EXPECT_EQ(screen.CurrentOpenedWindow(), nullptr);
    // Runs on for a second with the map closed, so the frames after closing are still part of the
    // test.
    T().StepSeconds(1.0);
}

// Opens the selection by calling it with the quarry's opener and that opener's own variants,
// without walking the hero there.
TEST_P(ScreensFitTest, TheVariantSelectionLiesWhollyOnTheScreen)
{
    ASSERT_NO_FATAL_FAILURE(Load("MainCity"));
    auto* opener =
        T()->Scenes().ActiveScene()->FindRoot("QuarryOpener")->GetComponent<WorldJobs::Openers::WorldOpener>();
    ASSERT_NE(opener, nullptr);
    // With no variants to offer, the selection would be measured without its choices.
    ASSERT_FALSE(opener->PossibleVisuals().empty());
    UI::VisualSelectionUI& variants = *Canvas().JobSelectionUI();
    variants.StartSelection(*opener, opener->PossibleVisuals());
    T().StepSeconds(1.0);
    ExpectDrawnOnScreen(variants.GetGameObject(), "the variant selection");
}

// Both pages of the soldier upgrade screen at once, as its parts lie.
TEST_P(ScreensFitTest, TheSoldierUpgradeLiesWhollyOnTheScreen)
{
    ASSERT_NO_FATAL_FAILURE(Load("SquadSandbox"));
    // The screen is switched on by hand, bypassing the game's own way of opening it, so this test
    // covers the layout and not the upgrade logic.
    engine::Transform* upgrade = Canvas().GetTransform().Find("SoldierUpgrade/Screen");
    ASSERT_NE(upgrade, nullptr);
    upgrade->GetGameObject().SetActive(true);
    // Parts that start inactive would be left out of the measuring, so each is switched on. A part
    // that does not exist is passed over without a failure.
    for (const char* page : {"Skills", "Variants", "Apply", "NoInternet"})
        if (engine::Transform* part = upgrade->Find(page))
            part->GetGameObject().SetActive(true);
    T().Step();
    ExpectDrawnOnScreen(upgrade->GetGameObject(), "the soldier upgrade");
}

// The reward screen with the camp's reward, its claim button revealed.
TEST_P(ScreensFitTest, TheRaidRewardLiesWhollyOnTheScreenWithTheReward)
{
    ASSERT_NO_FATAL_FAILURE(Load("RaidCamp"));
    auto raid = engine::AssetDatabase::Current().Load<Core::Raids::StaticRaidData>("raids/RaidCamp");
    UI::RaidFinalUI& reward = *Canvas().RaidFinalScreen();
    // The callback does nothing, since the test never claims the reward.
    reward.Show(*raid, [](int) {});
    T().StepSeconds(1.5);
    // Fatal, because a claim button not yet shown would be missing from what is measured below.
    ASSERT_TRUE(reward.ClaimButtonShown());
    EXPECT_FALSE(reward.ShownIcons().empty()) << "the reward is on it";
    ExpectDrawnOnScreen(reward.GetGameObject(), "the raid reward");
    // Puts the screen away at once, before TearDown destroys the window.
    reward.HideImmediate();
}

// The screen's name ends each test's name, so a failure tells which size it belongs to. The
// framework needs these names to be unique and made of letters, digits and underscores, which a
// further size must keep to as well.
INSTANTIATE_TEST_SUITE_P(LandscapeAndPortrait, ScreensFitTest,
                         ::testing::Values(ScreenSize{1280, 720}, ScreenSize{720, 1280}),
                         [](const ::testing::TestParamInfo<ScreenSize>& info) { return info.param.Name(); });

} // namespace
} // namespace QuorvaneTests
