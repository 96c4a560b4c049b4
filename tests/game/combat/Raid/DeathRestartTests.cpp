/*
 * Plays a hero's death in a scene loaded from JSON and checks, on a clock advanced frame by frame,
 * when the revive offer opens and closes, when the hero lives again and when a reload is
 * requested. StartScene loads the scene and wires the handler, Die kills the hero, and RunTo steps
 * frames and stamps the first sighting of each event for the tests to compare. StartScene has to
 * come first, since it fills the pointers the other helpers use.
 */
#include "game/characters/Characters/CharacterHealth.h"
#include "game/characters/Player/Contracts/Player.h"
#include "game/combat/Raid/SceneRestartAfterDeath.h"
#include "game/core/SceneChanger/Contracts/ISceneChanger.h"
#include "game/core/ServiceLocator/ProjectServices.h"
#include "game/sdk/Ads/VandrelAds.h"
#include "game/ui/Canvases/Contracts/MainCanvas.h"
#include "game/ui/Screens/Contracts/ReviveUI.h"
#include "tests/game/boot/SceneStepsFixture.h"

#include <gtest/gtest.h>
#include <optional>
#include <stdexcept>
#include <string>

using namespace Quorvane;
using engine::LogLevel;

namespace
{

// A gameplay scene whose main canvas has the revive screen, and the death handler built as the raid and city
// steps build it; the test notes when the screen opens and closes, when the hero is back and when the scene asks
// to load again.
class DeathRestartTest : public QuorvaneTests::SceneStepsFixture
{
protected:
    // Builds the whole scene from JSON, swapping in a canvas with a ReviveUI reference when one is
    // wanted. The refs are Reset on each call, so a test may call it again after unloading the
    // scene.
    void StartScene(bool canRevive, bool withReviveScreen = true)
    {
        QuorvaneTests::SceneSteps steps;
        steps.objects = std::string(R"(  {"name": "Restart", "components": [
    {"type": "SceneRestartAfterDeath", "id": "restart", "fields": {"_canRevive": )") +
                        (canRevive ? "true" : "false") + R"(}}]},
)";
        std::string json = QuorvaneTests::SceneStepsJson({}, steps);
        if (withReviveScreen)
            QuorvaneTests::ReplaceOnce(json, R"({"type": "MainCanvas", "id": "mainCanvas"})",
                                       R"({"type": "MainCanvas", "id": "mainCanvas", "fields": {
      "_reviveUI": {"ref": "revive"}}}, {"type": "ReviveUI", "id": "revive"})");
        t.LoadSceneFromJson(json, "Sandbox2", "Sandbox2.json");
        changer = Core::ProjectServices::GetService<Core::ISceneChanger>();
        // Subscribed before the handler is initialised, so no request can slip by. The first
        // request sets the time; a later one would only change the name.
        changer->RequestedToLoadNewScene().Subscribe(
            [this](const Core::SceneData& scene)
            {
                if (!reloadedAt)
                    reloadedAt = clock;
                reloadedScene = scene.SceneName();
            });
        hero.Reset(&On<Characters::Player>("Hero"));
        revive.Reset(On<UI::MainCanvas>("MainCanvas").ReviveScreen());
        auto& restart = On<Raid::SceneRestartAfterDeath>("Restart");
        restart.Construct(*hero, *changer, revive.Get(), nullptr, nullptr);
        restart.Initialize();
    }

    // Steps to `until` seconds of the run's clock (0 at the death).
    void RunTo(double until)
    {
        // The small slack absorbs rounding in the summed frame times: at 1/60 s a frame, 1.5 s is
        // 90 steps, and a sum a hair short would otherwise cost a 91st.
        while (clock < until - 1e-6)
        {
            t.Step();
            clock += t.FrameTime();
            if (reloadedAt)
                return; // the scene goes
            if (revive && revive->IsShown() && !shownAt)
                shownAt = clock;
            // Needs shownAt first, as the screen also counts as not shown before the offer opens.
            if (revive && shownAt && !revive->IsShown() && !hiddenAt)
                hiddenAt = clock;
            // Needs died, because the hero is alive before the death as well. Only the first
            // revival is stamped.
            if (revivedAt == std::nullopt && died && hero && hero->Health().IsAlive())
                revivedAt = clock;
        }
    }
    void Die()
    {
        hero->Health().Kill();
        died = true;
    }
    void Ads(bool succeed)
    {
        // The cast is unchecked and relies on the registered IGameAds service being a VandrelAds.
        static_cast<Core::AnalyticsAndAdvertisement::VandrelAds*>(
            Core::ProjectServices::GetService<Core::AnalyticsAndAdvertisement::IGameAds>())
            ->SetAdsCheatEnabled(succeed);
    }

    double clock = 0.0;
    bool died = false;
    std::optional<double> shownAt, hiddenAt, revivedAt, reloadedAt;
    std::string reloadedScene;
    Core::ISceneChanger* changer = nullptr;
    // Refs: the reload takes the scene's objects away.
    engine::Ref<Characters::Player> hero;
    engine::Ref<UI::ReviveUI> revive;
};

constexpr double Frame = 1.0 / 60.0;

TEST_F(DeathRestartTest, WithoutARevivesTheSceneLoadsAgainThreeSecondsAfterTheDeath)
{
    StartScene(false);
    Die();
    RunTo(5.0);
    EXPECT_FALSE(shownAt) << "no offer";
    ASSERT_TRUE(reloadedAt) << t.DumpLogs();
    EXPECT_NEAR(*reloadedAt, 3.0, 2 * Frame);
    EXPECT_EQ(reloadedScene, "Sandbox2") << "the current scene";
}

TEST_F(DeathRestartTest, TheOfferOpensAfterOneAndAHalfSecondsAndItsEndOrARefusalReloadsThreeSecondsLater)
{
    struct Case
    {
        const char* name;
        // When the player presses close; never when negative.
        double refuseAt;
        double hidden;
        double reload;
    };
    // The offer lasts 5 s from 1.5 s, so left alone it closes at 6.5 s and the reload follows 3 s
    // later at 9.5 s. A refusal at 1.6 s gives 1.6 + 3 = 4.6 s.
    for (const Case& c : {Case{"refused at once", 1.6, 1.6, 4.6}, Case{"run out", -1, 6.5, 9.5}})
    {
        SCOPED_TRACE(c.name);
        // Both cases share one fixture object, so the clock and stamps of the first would spoil
        // the second without this reset.
        clock = 0.0;
        died = false;
        shownAt = hiddenAt = revivedAt = reloadedAt = std::nullopt;
        StartScene(true);
        Die();
        if (c.refuseAt > 0)
        {
            RunTo(c.refuseAt);
            revive->Deny();
        }
        RunTo(11.0);
        ASSERT_TRUE(shownAt);
        EXPECT_NEAR(*shownAt, 1.5, 2 * Frame);
        ASSERT_TRUE(hiddenAt);
        EXPECT_NEAR(*hiddenAt, c.hidden, 2 * Frame);
        ASSERT_TRUE(reloadedAt);
        EXPECT_NEAR(*reloadedAt, c.reload, 3 * Frame);
        EXPECT_FALSE(revivedAt);
        t->Scenes().UnloadAll();
    }
}

TEST_F(DeathRestartTest, AnEarnedAdRevivesTheHeroTwoSecondsLaterAndASecondDeathOffersAgain)
{
    StartScene(true);
    Die();
    RunTo(2.0);
    // Set before Accept, whose result is checked without a frame in between.
    Ads(true);
    revive->Accept();
    EXPECT_FALSE(revive->IsShown()) << "hidden at once";
    RunTo(5.0);
    ASSERT_TRUE(revivedAt);
    EXPECT_NEAR(*revivedAt, 4.0, 2 * Frame);
    EXPECT_FALSE(reloadedAt);

    // RunTo stamps only empty optionals, so the first offer's times must go. The clock runs on,
    // hence the subtraction below.
    shownAt = hiddenAt = std::nullopt;
    Die();
    const double secondDeath = clock;
    RunTo(secondDeath + 2.0);
    ASSERT_TRUE(shownAt) << "the offer again";
    EXPECT_NEAR(*shownAt - secondDeath, 1.5, 2 * Frame);
}

TEST_F(DeathRestartTest, AFailedAdKeepsTheOfferOpenAndItsCountdownRunning)
{
    StartScene(true);
    Die();
    RunTo(2.0);
    Ads(false);
    revive->Accept();
    EXPECT_TRUE(revive->IsShown());
    EXPECT_TRUE(revive->NoConnectionWarningShown());
    RunTo(11.0);
    ASSERT_TRUE(hiddenAt);
    EXPECT_NEAR(*hiddenAt, 6.5, 2 * Frame) << "the countdown ran on";
    ASSERT_TRUE(reloadedAt);
    EXPECT_NEAR(*reloadedAt, 9.5, 3 * Frame);
    EXPECT_FALSE(revivedAt);
}

TEST_F(DeathRestartTest, TheCountdownShowsWholeSecondsHalvesToEvenAndRefusesOnce)
{
    StartScene(true);
    int refusals = 0;
    revive->Show([] {}, [&] { ++refusals; }, 5.0f);
    EXPECT_EQ(revive->TimerLeftSeconds(), 5);
    EXPECT_FLOAT_EQ(revive->FillAmount(), 1.0f);
    t.SetFrameTime(0.25f);
    t.Step(2); // 4.5 s left
    // 4.5 and 3.5 both show as 4: rounding halves up would give 5 here, and cutting off the
    // fraction would give 3 at the next check.
    EXPECT_EQ(revive->TimerLeftSeconds(), 4);
    t.Step(4); // 3.5 s left
    EXPECT_EQ(revive->TimerLeftSeconds(), 4);
    EXPECT_FLOAT_EQ(revive->FillAmount(), 0.7f);
    t.Step(20);
    // Twenty steps of 0.25 s run 1.5 s past the end, so a refusal repeated each frame would show
    // in the count.
    EXPECT_EQ(refusals, 1);
    EXPECT_EQ(revive->TimerLeftSeconds(), 0);
    EXPECT_FLOAT_EQ(revive->FillAmount(), 0.0f);

    revive->Show([] {}, [&] { ++refusals; }, 0.0f);
    t.Step();
    EXPECT_EQ(refusals, 2) << "a time of 0 refuses on the first frame";
}

TEST_F(DeathRestartTest, AReviveWithoutAReviveScreenIsAConfigurationError)
{
    EXPECT_THROW(StartScene(true, false), std::logic_error);
    EXPECT_TRUE(t.HasLogContaining(LogLevel::Error, "SceneRestartAfterDeath 'Restart' offers a revive"));
}

} // namespace
