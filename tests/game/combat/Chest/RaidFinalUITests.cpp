// The raid reward screen as the chest drives it: the raid's rewards, group and level on it, the claim button
// revealed after its delay, the double button's ad, and one report a moment after the choice.

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/registration/EngineTypes.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/boot/GameTypes.h"
#include "game/combat/Raid/Contracts/StaticRaidData.h"
#include "game/combat/Raid/Contracts/StaticRaidGroupData.h"
#include "game/combat/Raid/GlobalGameRaidsPlayer.h"
#include "game/core/SceneChanger/GlobalGameData.h"
#include "game/economy/WorldResources/ResourcesAmountData.h"
#include "game/economy/WorldResources/WorldResourceType.h"
#include "game/sdk/Ads/Contracts/IGameAds.h"
#include "game/ui/Screens/Contracts/RaidFinalUI.h"
#include "game/ui/StoredResources/StoredResourceDisplay.h"
#include "tests/game/core/support/AnsweringAds.h"
#include "tests/game/core/support/Fields.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace QuorvaneTests
{
namespace
{

using Quorvane::UI::RaidFinalUI;

// A raid reward screen on a bare engine, with the ad service replaced by AnsweringAds. The
// component sits on its own object, apart from the object it shows and hides, and the claim button
// is a child of that shown object.
class RaidFinalUITest : public ::testing::Test
{
protected:
    // The serialized fields are filled first, then Construct hands over the ads, then Initialize
    // runs, so Initialize already finds the screen, the button and the 0.5 s delay in place. Show
    // may be called only after that.
    RaidFinalUITest()
    {
        // A scene has to be registered under its name before it can be loaded; the empty builder
        // leaves it bare, and the objects are added below.
        engine->Scenes().RegisterScene("Test", [](engine::Scene&) {});
        engine.LoadScene("Test");
        engine::Scene& scene = *engine->Scenes().ActiveScene();
        ads = &scene.CreateGameObject("Ads").AddComponent<AnsweringAds>();
        engine::GameObject& screenObject = scene.CreateGameObject("Screen");
        claimButton = &scene.CreateGameObject("Claim", &screenObject.GetTransform()).AddComponent<engine::Button>();
        screen = &scene.CreateGameObject("RaidFinal").AddComponent<RaidFinalUI>();
        SetField(*screen, "_screen", engine::Ref(screenObject));
        SetField(*screen, "_claimButton", engine::Ref(*claimButton));
        SetField(*screen, "_delayBeforeShowClaimButton", 0.5f);
        screen->Construct({}, engine::Ref<Quorvane::Core::AnalyticsAndAdvertisement::IGameAds>(*ads));
        screen->Initialize();
    }
    // A destructor's body runs before the members are destroyed, so the unloading flag is already
    // set when the engine and its scene are torn down.
    ~RaidFinalUITest() override { Quorvane::Core::GlobalGameData::SetIsUnloadingScene(true); }

    // Each report adds one entry to `reported`, so the vector tells both which multiplier came and
    // how many times the callback ran.
    void Show()
    {
        screen->Show(*raid, [this](int multiplier) { reported.push_back(multiplier); });
    }

    // Declared before the engine on purpose: members are destroyed in reverse order, so the raid
    // outlives the scene whose screen was shown with it.
    std::unique_ptr<Quorvane::Core::Raids::StaticRaidData> raid =
        std::make_unique<Quorvane::Core::Raids::StaticRaidData>();
    engine::testing::TestEngine engine;
    // The scene owns these components; the raw pointers are good as long as it stays loaded.
    AnsweringAds* ads = nullptr;
    engine::Button* claimButton = nullptr;
    RaidFinalUI* screen = nullptr;
    std::vector<int> reported;
};

// Time runs past two waits here: 0.6 s against the 0.5 s button delay, then 0.9 s and 1.1 s after
// the claim, on either side of the one-second wait before the report.
TEST_F(RaidFinalUITest, TheClaimButtonShowsAfterItsDelayAndTheClaimIsReportedOnceASecondLater)
{
    EXPECT_FALSE(screen->IsShown());
    Show();
    EXPECT_TRUE(screen->IsShown());
    EXPECT_FALSE(claimButton->GetGameObject().ActiveSelf());
    engine.StepSeconds(0.6);
    EXPECT_TRUE(claimButton->GetGameObject().ActiveSelf());
    screen->Claim(1);
    // The second claim arrives while the first is still waiting. It must neither add a report nor
    // restart the wait, and the single entry expected at 1.1 s shows both.
    screen->Claim(1);
    EXPECT_FALSE(claimButton->Interactable()) << "the buttons go dead";
    engine.StepSeconds(0.9);
    EXPECT_TRUE(reported.empty());
    engine.StepSeconds(0.2);
    EXPECT_EQ(reported, (std::vector<int>{1}));
    EXPECT_FALSE(screen->IsShown());
}

// No time passes between Show and Double, so the double button doesn't depend on the claim
// button's delay. The checks follow each call directly, which means the fake gives its answer
// without a frame in between.
TEST_F(RaidFinalUITest, AnEarnedAdClaimsTwiceAndAFailedOneShowsTheWarningAndKeepsTheScreen)
{
    Show();
    ads->earned = false;
    screen->Double();
    EXPECT_TRUE(screen->NoConnectionWarningShown());
    // After a failed ad the screen must not count as claiming, or the second Double would be
    // dropped like a repeated claim and the player could not try again.
    EXPECT_FALSE(screen->IsClaiming());
    ads->earned = true;
    screen->Double();
    // Both requests are listed, the failed one too: a retry asks for a new ad under the same
    // placement.
    EXPECT_EQ(ads->shown, (std::vector<std::string>{"rew_raid_resources_double", "rew_raid_resources_double"}));
    engine.StepSeconds(1.1);
    EXPECT_EQ(reported, (std::vector<int>{2}));
}

// The screen with its icon template, parent and labels, as content authors it: one icon per reward that has a
// kind, in the raid's order, each with its amount; the group's name and "Level 2" for the second raid of its
// group. A second show gives the icons back first, so they are not doubled.
TEST_F(RaidFinalUITest, TheScreenShowsEachRewardWithItsAmountTheGroupsNameAndTheRaidsLevel)
{
    using Quorvane::UI::StoredResources::StoredResourceDisplay;
    using Quorvane::WorldResources::ResourcesAmountData;
    using Quorvane::WorldResources::WorldResourceType;
    // The icons are copies of their template, made by the registry of types.
    engine::RegisterEngineTypes(engine->Components());
    // The game's types are needed beside the engine's, because the template carries a
    // StoredResourceDisplay as well as a Text child.
    Quorvane::Boot::RegisterGameTypes(engine->Components());
    engine::Scene& scene = *engine->Scenes().ActiveScene();
    engine::GameObject& iconObject = scene.CreateGameObject("IconTemplate");
    auto& count = scene.CreateGameObject("Count", &iconObject.GetTransform()).AddComponent<engine::Text>();
    auto& iconTemplate = iconObject.AddComponent<StoredResourceDisplay>();
    // The label belongs to the template's own child. A copy has to write to its own "Count" child
    // instead, which is why the amount is later read through each icon's transform.
    SetField(iconTemplate, "_resourcesCountLabel", engine::Ref(count));
    engine::GameObject& shown = scene.CreateGameObject("RewardScreen");
    engine::GameObject& icons = scene.CreateGameObject("Icons", &shown.GetTransform());
    auto& groupLabel = scene.CreateGameObject("Group", &shown.GetTransform()).AddComponent<engine::Text>();
    auto& levelLabel = scene.CreateGameObject("Level", &shown.GetTransform()).AddComponent<engine::Text>();
    // A second screen beside the fixture's, with icons and labels but no claim button given to it.
    auto& rewardScreen = scene.CreateGameObject("RaidFinalWithRewards").AddComponent<RaidFinalUI>();
    SetField(rewardScreen, "_screen", engine::Ref(shown));
    SetField(rewardScreen, "_resultResourceIconTemplate", engine::Ref(iconTemplate));
    SetField(rewardScreen, "_rewardIconsParent", engine::Ref(icons.GetTransform()));
    SetField(rewardScreen, "_raidGroupNameLabel", engine::Ref(groupLabel));
    SetField(rewardScreen, "_raidNameLabel", engine::Ref(levelLabel));
    rewardScreen.Construct({}, engine::Ref<Quorvane::Core::AnalyticsAndAdvertisement::IGameAds>(*ads));
    rewardScreen.Initialize();

    WorldResourceType stone, wood;
    // The reward without a kind stands between the other two, so skipping it must close the gap:
    // wood, third in the raid, becomes the second icon.
    SetField(*raid, "_resultResources", std::vector<ResourcesAmountData>{{12, &stone}, {4, nullptr}, {3, &wood}});
    Quorvane::Core::Raids::StaticRaidData first;
    Quorvane::Core::Raids::StaticRaidGroupData group;
    SetField(group, "_fancyGroupName", std::string("Forest"));
    // The level is the raid's place in this list counted from one: `*raid` has index 1, hence
    // "Level 2". With `first` left out it would be level 1.
    SetField(group, "_raids",
             std::vector<engine::Ref<Quorvane::Core::Raids::StaticRaidData>>{
                 engine::Ref<Quorvane::Core::Raids::StaticRaidData>(first),
                 engine::Ref<Quorvane::Core::Raids::StaticRaidData>(*raid)});
    auto& raids = scene.CreateGameObject("Raids").AddComponent<Quorvane::Core::Raids::GlobalGameRaidsPlayer>();
    raid->Construct(group, raids);

    // Both passes make the same checks; the second is the one that catches icons left over from
    // the first.
    for (int show = 0; show < 2; ++show)
    {
        rewardScreen.Show(*raid, [](int) {});
        const auto& onScreen = rewardScreen.ShownIcons();
        // A fatal check, since the lines below index the first two icons.
        ASSERT_EQ(onScreen.size(), 2u) << "show " << show << ": the reward of no kind has no icon";
        EXPECT_EQ(onScreen[0]->ResourceType(), &stone);
        EXPECT_EQ(onScreen[1]->ResourceType(), &wood);
        EXPECT_EQ(onScreen[0]->GetTransform().Parent(), &icons.GetTransform());
        EXPECT_TRUE(onScreen[0]->GetGameObject().ActiveInHierarchy());
        const auto* firstCount = onScreen[0]->GetTransform().Find("Count");
        ASSERT_NE(firstCount, nullptr);
        EXPECT_EQ(firstCount->GetGameObject().GetComponent<engine::Text>()->GetText(), "12");
        // On the second pass, leftovers of the first would make this 4.
        EXPECT_EQ(icons.GetTransform().ChildCount(), 2) << "show " << show << ": the icons are reused";
        EXPECT_EQ(groupLabel.GetText(), "Forest");
        EXPECT_EQ(levelLabel.GetText(), "Level 2");
    }
}

// The first claim would be reported 1 s after it was made. The second Show comes before that and
// must cancel the wait as well as replace the callback, otherwise the old choice would be reported
// to the new one.
TEST_F(RaidFinalUITest, ANewShowDropsAClaimStillWaiting)
{
    Show();
    screen->Claim(1);
    // A separate vector tells the two callbacks apart, so a late report shows which of them
    // received it.
    std::vector<int> second;
    screen->Show(*raid, [&second](int multiplier) { second.push_back(multiplier); });
    // 1.5 s is longer than the claim's wait, so a claim that survived would have been reported by
    // now.
    engine.StepSeconds(1.5);
    EXPECT_TRUE(reported.empty()) << "the first callback is never called";
    EXPECT_TRUE(second.empty()) << "nothing chosen on the new screen yet";
    EXPECT_TRUE(screen->IsShown());
}

} // namespace
} // namespace QuorvaneTests
