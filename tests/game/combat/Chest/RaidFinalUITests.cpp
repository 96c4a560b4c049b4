// The raid reward screen as the chest drives it: the claim button revealed after its delay, the double button's
// ad, and one report a moment after the choice.

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Button.h"
#include "game/combat/Raid/Contracts/StaticRaidData.h"
#include "game/core/SceneChanger/GlobalGameData.h"
#include "game/sdk/Ads/Contracts/IGameAds.h"
#include "game/ui/Screens/Contracts/RaidFinalUI.h"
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

class RaidFinalUITest : public ::testing::Test
{
protected:
    RaidFinalUITest()
    {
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
    ~RaidFinalUITest() override { Quorvane::Core::GlobalGameData::SetIsUnloadingScene(true); }

    void Show()
    {
        screen->Show(*raid, [this](int multiplier) { reported.push_back(multiplier); });
    }

    std::unique_ptr<Quorvane::Core::Raids::StaticRaidData> raid =
        std::make_unique<Quorvane::Core::Raids::StaticRaidData>();
    engine::testing::TestEngine engine;
    AnsweringAds* ads = nullptr;
    engine::Button* claimButton = nullptr;
    RaidFinalUI* screen = nullptr;
    std::vector<int> reported;
};

TEST_F(RaidFinalUITest, TheClaimButtonShowsAfterItsDelayAndTheClaimIsReportedOnceASecondLater)
{
    EXPECT_FALSE(screen->IsShown());
    Show();
    EXPECT_TRUE(screen->IsShown());
    EXPECT_FALSE(claimButton->GetGameObject().ActiveSelf());
    engine.StepSeconds(0.6);
    EXPECT_TRUE(claimButton->GetGameObject().ActiveSelf());
    screen->Claim(1);
    screen->Claim(1);
    EXPECT_FALSE(claimButton->Interactable()) << "the buttons go dead";
    engine.StepSeconds(0.9);
    EXPECT_TRUE(reported.empty());
    engine.StepSeconds(0.2);
    EXPECT_EQ(reported, (std::vector<int>{1}));
    EXPECT_FALSE(screen->IsShown());
}

TEST_F(RaidFinalUITest, AnEarnedAdClaimsTwiceAndAFailedOneShowsTheWarningAndKeepsTheScreen)
{
    Show();
    ads->earned = false;
    screen->Double();
    EXPECT_TRUE(screen->NoConnectionWarningShown());
    EXPECT_FALSE(screen->IsClaiming());
    ads->earned = true;
    screen->Double();
    EXPECT_EQ(ads->shown, (std::vector<std::string>{"rew_raid_resources_double", "rew_raid_resources_double"}));
    engine.StepSeconds(1.1);
    EXPECT_EQ(reported, (std::vector<int>{2}));
}

TEST_F(RaidFinalUITest, ANewShowDropsAClaimStillWaiting)
{
    Show();
    screen->Claim(1);
    std::vector<int> second;
    screen->Show(*raid, [&second](int multiplier) { second.push_back(multiplier); });
    engine.StepSeconds(1.5);
    EXPECT_TRUE(reported.empty()) << "the first callback is never called";
    EXPECT_TRUE(second.empty()) << "nothing chosen on the new screen yet";
    EXPECT_TRUE(screen->IsShown());
}

} // namespace
} // namespace QuorvaneTests
