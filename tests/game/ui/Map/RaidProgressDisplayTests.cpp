// The raid progress window over the game's raids service: the raid's name, phase progress and time left each
// frame, the hero's and the members' cards over the slots, the skip through a failed or a successful rewarded ad
// or for free, and the window's own close.

#include "engine/core/Transform.h"
#include "engine/testing/AllocationCounter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/Displayers/BaseDisplayer.h"
#include "game/ui/Map/Contracts/RaidSoldierPreviewButton.h"
#include "game/ui/Widgets/Contracts/TimeLeftTimerText.h"
#include "game/ui/WorldWidgets/Contracts/SimpleProgressBar.h"
#include "tests/game/ui/Map/MapScreenFixture.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace QuorvaneTests
{

using Quorvane::Combat::Raid::RaidState;
using Quorvane::UI::BaseDisplayWindow;
using Quorvane::UI::Map::RaidProgressDisplay;

class RaidProgressDisplayTest : public MapScreenFixture
{
protected:
    RaidProgressDisplayTest()
    {
        // Start comes first because StartScreen uses the map screen and the audio player that
        // Started sets up, and the subscriptions below need the progress window.
        Start();
        StartScreen();
        // Subscribed after Initialize, so the list holds what the test causes and nothing raised
        // during set-up. The three events share one list to make their order visible.
        progress->Opened.Subscribe([this](BaseDisplayWindow&) { events.emplace_back("Opened"); });
        progress->Closed.Subscribe([this](BaseDisplayWindow&) { events.emplace_back("Closed"); });
        progress->Skipped.Subscribe([this](RaidProgressDisplay&) { events.emplace_back("Skipped"); });
    }

    // Each call starts another run of the same raid data, with soldiers named Soldier0, Soldier1
    // and so on. The service owns the run, so the reference must not be used once the raid has
    // returned.
    ActiveRaidData& StartRaid(bool hasPlayer, int members)
    {
        const std::vector<MemberPtr> soldiers = Members(members);
        return RaidsService().StartNewRaid(Raid(), hasPlayer, soldiers);
    }

    bool CardShown(int slot) const { return progress->SoldiersPreview()[slot]->GetGameObject().ActiveSelf(); }
    bool EmptyShown(int slot) const { return progress->EmptySoldierPreviews()[slot]->ActiveSelf(); }
    bool MessageShown() const { return !progress->NoInternetMessage()->IsHidden(); }
    // Raises the button's event directly, so the window's handler has run by the time this
    // returns, and a scripted ad has been answered as well.
    void PressSkip() { progress->SkipButton()->onClick.Raise(); }

    std::vector<std::string> events;
};

TEST_F(RaidProgressDisplayTest, ItShowsTheRaidsNamePhaseAndTimeLeftAndFollowsThemEachFrame)
{
    ASSERT_FALSE(progress->IsOpened());
    ActiveRaidData& raid = StartRaid(false, 0);
    // Three of the 15 seconds out pass before the window opens, so it must start from the raid's
    // own time: 15 - 3 = 12 left, not 15.
    t->StepSeconds(3.0);
    progress->Show(raid);

    EXPECT_TRUE(progress->IsOpened());
    EXPECT_EQ(progress->CurrentRaid(), &raid);
    EXPECT_EQ(progress->RaidNameLabel()->GetText(), "Sandbox Two");
    EXPECT_NEAR(progress->PhaseProgress()->ProgressAmount(), raid.StatePassedTimeNormalized(), 1e-5f);
    // The label holds whole seconds rounded to the nearest, so a remainder a little under or over
    // 12 after the frame steps still reads 12.
    EXPECT_EQ(progress->TimeLeft()->CurrentSecondsLeft(), static_cast<int>(std::nearbyint(raid.StateMoveLeftTime())));
    EXPECT_EQ(progress->TimeLeft()->BuiltText(), "12");

    // Five more seconds of the 15 s way out: a third gone, 7 s left.
    t->StepSeconds(5.0);
    EXPECT_NEAR(progress->PhaseProgress()->ProgressAmount(), raid.StatePassedTimeNormalized(), 0.01f);
    // 3 + 5 = 8 seconds of 15 are gone, about 0.53. The tolerance of 0.02 is 0.3 s of the way out,
    // which leaves room for frame steps that don't land exactly on 8.
    EXPECT_NEAR(raid.StatePassedTimeNormalized(), 8.0f / 15.0f, 0.02f);
    EXPECT_EQ(progress->TimeLeft()->CurrentSecondsLeft(), 7);
    // Below ten the text keeps two digits, so 7 reads "07".
    EXPECT_EQ(progress->TimeLeft()->BuiltText(), "07");

    // The open window's frames allocate nothing.
    const std::size_t allocations = engine::testing::AllocationsDuring(
        [&]
        {
            // Refresh is called directly and not through engine steps, so the count covers the
            // window's own work and not the rest of the game's frame.
            for (int frame = 0; frame < 60; ++frame)
                progress->Refresh();
        });
    EXPECT_EQ(allocations, 0u);
}

struct CardsCase
{
    // Becomes part of the test's name, so it has to be unique in the list and made of letters,
    // digits or underscores, as googletest requires.
    const char* name;
    bool hasPlayer;
    int members;
    // Per slot: 'c' a member's card, 'e' the empty marker, 'h' under the hero's card (neither).
    const char* slots;
    int firstMember;
};

class RaidProgressCardsTest : public RaidProgressDisplayTest, public ::testing::WithParamInterface<CardsCase>
{
};

TEST_P(RaidProgressCardsTest, CardsFillTheSlotsAfterTheHeroAndEmptyMarkersTheRest)
{
    const CardsCase& c = GetParam();
    // The loop below indexes five slots without a check, so a different count has to end the test
    // here.
    ASSERT_EQ(progress->SoldiersPreview().size(), 5u);
    ActiveRaidData& raid = StartRaid(c.hasPlayer, c.members);
    progress->Show(raid);

    EXPECT_EQ(progress->PlayerPreview()->GetGameObject().ActiveSelf(), c.hasPlayer);
    // Counts cards and not slots. With the hero in slot 0, slot 1 must show Soldier0, so the index
    // moves on only where a card is expected.
    int member = 0;
    for (int slot = 0; slot < 5; ++slot)
    {
        SCOPED_TRACE(slot);
        // Each case needs a character for all five slots, as this reads positions 0 to 4.
        const char kind = c.slots[slot];
        EXPECT_EQ(CardShown(slot), kind == 'c');
        EXPECT_EQ(EmptyShown(slot), kind == 'e');
        if (kind == 'c')
        {
            EXPECT_EQ(progress->SoldiersPreview()[slot]->NameText(), "Soldier" + std::to_string(member++));
        }
    }
    if (c.hasPlayer)
    {
        EXPECT_EQ(progress->PlayerPreview()->NameText(), Progression().CurrentPlayerMainData()->Name());
    }
}

// In the case with seven members the hero takes slot 0 and Soldier0 to Soldier3 take slots 1 to 4;
// the other three get no card and must not run past the slots. With the hero alone, four empty
// markers remain.
INSTANTIATE_TEST_SUITE_P(Raids, RaidProgressCardsTest,
                         ::testing::Values(CardsCase{"ThreeWithoutTheHero", false, 3, "cccee", 0},
                                           CardsCase{"TheHeroAndThree", true, 3, "hccce", 0},
                                           CardsCase{"TheHeroAndMoreThanTheSlots", true, 7, "hcccc", 0},
                                           CardsCase{"FiveWithoutTheHero", false, 5, "ccccc", 0},
                                           CardsCase{"TheHeroAlone", true, 0, "heeee", 0}),
                         [](const ::testing::TestParamInfo<CardsCase>& info) { return std::string(info.param.name); });

TEST_F(RaidProgressDisplayTest, AShownRaidFillsTheCardsAgainForTheNextRaid)
{
    progress->Show(StartRaid(true, 4));
    ASSERT_TRUE(CardShown(4));
    // Shown over the first raid without a close in between. The layout goes from "hcccc" to
    // "ceeee", so the hero's card and three member cards have to be switched off, not just new
    // ones switched on.
    progress->Show(StartRaid(false, 1));
    EXPECT_FALSE(progress->PlayerPreview()->GetGameObject().ActiveSelf());
    EXPECT_TRUE(CardShown(0));
    EXPECT_FALSE(EmptyShown(0));
    for (int slot = 1; slot < 5; ++slot)
    {
        EXPECT_FALSE(CardShown(slot)) << slot;
        EXPECT_TRUE(EmptyShown(slot)) << slot;
    }
}

TEST_F(RaidProgressDisplayTest, AFailedAdShowsTheNoticeAndSkipsNothingASuccessfulOneSkipsThePhaseAndCloses)
{
    ActiveRaidData& raid = StartRaid(false, 2);
    t->StepSeconds(2.0);
    progress->Show(raid);
    EXPECT_FALSE(MessageShown());
    EXPECT_TRUE(progress->SkipWithAdText()->ActiveSelf());
    EXPECT_FALSE(progress->SkipWithoutAdText()->ActiveSelf());

    // A scripted answer reaches the window inside ShowRewarded, so the result can be checked right
    // after the press without a step.
    ads->answers = {false};
    const float leftBefore = raid.StateMoveLeftTime();
    PressSkip();
    EXPECT_EQ(ads->shown, std::vector<std::string>{"rew_raid_travel_skip"});
    EXPECT_TRUE(MessageShown());
    EXPECT_TRUE(progress->IsOpened());
    EXPECT_EQ(raid.CurrentState(), RaidState::GoingToTarget);
    // No frame has run since leftBefore was read, so any difference would come from the skip
    // itself.
    EXPECT_FLOAT_EQ(raid.StateMoveLeftTime(), leftBefore);
    EXPECT_EQ(events, std::vector<std::string>{"Opened"});

    // The player tries again and the ad pays: the way out is over, the raid is raiding, the window closed.
    ads->answers = {true};
    PressSkip();
    EXPECT_EQ(ads->shown.size(), 2u);
    EXPECT_EQ(raid.CurrentState(), RaidState::Raiding);
    EXPECT_FALSE(progress->IsOpened());
    // The failed try left no event behind, and the paid one closes the window before it raises
    // Skipped, so a Skipped handler finds the window closed.
    EXPECT_EQ(events, (std::vector<std::string>{"Opened", "Closed", "Skipped"}));
    // One accepted click for each press: the sound belongs to the press and does not depend on how
    // the ad ends.
    EXPECT_EQ(sounds->clicks, (std::vector<bool>{true, true}));
    // Skipping the way out moves the raid on to its next phase; the run stays in the service.
    ASSERT_EQ(RaidsService().ActiveRaids().size(), 1u);
}

TEST_F(RaidProgressDisplayTest, AnAdAnsweringAfterTheSceneHasGoneSkipsNothing)
{
    ActiveRaidData& raid = StartRaid(false, 0);
    progress->Show(raid);
    PressSkip();
    // With no answer scripted, the ad keeps its callback. The test has to stop here if it was not
    // kept, because it is called below.
    ASSERT_TRUE(ads->pending);
    // The ads component sits on another object than the canvas, so it outlives the window and can
    // still answer. From here on the test must not touch progress.
    engine::Object::Destroy(canvasObject);
    t->Step();
    ads->pending(true);
    EXPECT_EQ(raid.CurrentState(), RaidState::GoingToTarget);
}

TEST_F(RaidProgressDisplayTest, TheFreeSkipNeedsNoAdAndTheNextShowAsksForTheAdAgain)
{
    // As the raid skip tutorial does: the free skip is allowed once the window has opened.
    const engine::EventToken tutorial =
        progress->Opened.Subscribe([this](BaseDisplayWindow&) { progress->SetCanSkipWithoutAd(true); });
    // No ad answer is scripted, so if the window asked for an ad the raid would stay on its way
    // out and the state check below would fail.
    ActiveRaidData& raid = StartRaid(false, 0);
    progress->Show(raid);
    EXPECT_TRUE(progress->CanSkipWithoutAd());
    EXPECT_FALSE(progress->SkipWithAdText()->ActiveSelf());
    EXPECT_TRUE(progress->SkipWithoutAdText()->ActiveSelf());
    PressSkip();
    EXPECT_TRUE(ads->shown.empty());
    EXPECT_EQ(raid.CurrentState(), RaidState::Raiding);
    EXPECT_EQ(events.back(), "Skipped");

    // With no handler left to allow it, the free skip granted for the first show must not carry
    // over to the next one.
    progress->Opened.Unsubscribe(tutorial);
    progress->Show(raid);
    EXPECT_FALSE(progress->CanSkipWithoutAd());
    EXPECT_TRUE(progress->SkipWithAdText()->ActiveSelf());
    EXPECT_FALSE(progress->SkipWithoutAdText()->ActiveSelf());
}

TEST_F(RaidProgressDisplayTest, SkippingTheReturnPaysTheRaidOutAndClosesTwiceBeforeSkipped)
{
    ActiveRaidData& raid = StartRaid(false, 0);
    // Out (15 s) and raiding (10 s) over: on the way back.
    StepUntil([&] { return raid.CurrentState() == RaidState::ReturningToCity; }, 40.0);
    // The wait above ends at 40 s at the latest, longer than the 25 s needed, so this tells a
    // reached state from a wait that ran out.
    ASSERT_EQ(raid.CurrentState(), RaidState::ReturningToCity);
    progress->Opened.Subscribe([this](BaseDisplayWindow&) { progress->SetCanSkipWithoutAd(true); });
    progress->Show(raid);
    // Drops the Opened entry, leaving only what the skip causes.
    events.clear();
    PressSkip();
    EXPECT_TRUE(RaidsService().ActiveRaids().empty()) << "the raid came back";
    // The raid's return makes the map screen close the window while it is still open, and the skip
    // then closes it itself. Closing raises Closed even when the window is already closed, hence
    // two entries. The raid reference is not read after the press, since the service lets a
    // returned raid go.
    EXPECT_EQ(events, (std::vector<std::string>{"Closed", "Closed", "Skipped"}));
    EXPECT_EQ(progress->CurrentRaid(), nullptr) << "a returned raid is let go";
    EXPECT_FALSE(progress->IsRefreshing());
    // One more frame runs with the raid gone, which the window must get through without reading
    // it.
    t->Step();
}

TEST_F(RaidProgressDisplayTest, SkippingTheWayOutOfARaidWithTheHeroLoadsItsScene)
{
    ActiveRaidData& raid = StartRaid(true, 1);
    ads->answers = {true};
    progress->Show(raid);
    // Checked before the press, so that the load seen afterwards can only come from the skip.
    ASSERT_FALSE(Changer().IsLoadingScene());
    PressSkip();
    EXPECT_TRUE(Changer().IsLoadingScene());
    EXPECT_EQ(events.back(), "Skipped");
    StepUntilLoaded("Sandbox2");
}

// The hero's raid waiting at its target for him (he left its scene, or the game was closed there) has no wait to
// skip: the skip takes him back into its scene at once, with no ad, the raid waiting as it was.
TEST_F(RaidProgressDisplayTest, SkippingARaidThatWaitsForTheHeroTakesHimBackIntoItsSceneWithoutAnAd)
{
    ActiveRaidData& raid = StartRaid(true, 1);
    // Puts the raid at its target directly, without stepping through the way out.
    raid.SetState(RaidState::Raiding);
    const float waited = raid.TotalPassedTime();
    // An ad would succeed if asked for, so the raid's progress could not give it away; the empty
    // list of shown ads is what proves that none was.
    ads->answers = {true};
    progress->Show(raid);
    PressSkip();
    EXPECT_TRUE(ads->shown.empty()) << "no ad for it";
    EXPECT_TRUE(Changer().IsLoadingScene()) << "its scene loads";
    EXPECT_EQ(RaidsService().CurrentPlayerPlayingRaid(), &Raid());
    EXPECT_EQ(raid.CurrentState(), RaidState::Raiding);
    // Exact equality works because no step lies between the two readings: the skip itself must add
    // no time to the raid.
    EXPECT_FLOAT_EQ(raid.TotalPassedTime(), waited);
    EXPECT_EQ(events, (std::vector<std::string>{"Opened", "Closed", "Skipped"}));
    ASSERT_TRUE(StepUntilLoaded("Sandbox2"));
    ASSERT_EQ(RaidsService().ActiveRaids().size(), 1u);
    EXPECT_EQ(RaidsService().ActiveRaids()[0]->CurrentState(), RaidState::Raiding) << "still waiting for its end";
}

TEST_F(RaidProgressDisplayTest, TheCloseButtonClosesWithTheFailedClick)
{
    progress->Show(StartRaid(false, 0));
    progress->Close();
    EXPECT_FALSE(progress->IsOpened());
    // The close button plays the click recorded as false, where a press on skip records true.
    EXPECT_EQ(sounds->clicks, std::vector<bool>{false});
    EXPECT_EQ(events, (std::vector<std::string>{"Opened", "Closed"}));
}

} // namespace QuorvaneTests
