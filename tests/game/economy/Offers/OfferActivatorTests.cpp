// What shows offers at the right moment: the delayed activator by progression step, and the raid offer that opens
// the start-raid window only while its raid step is active.

#include "game/combat/Raid/Contracts/StaticRaidData.h"
#include "game/core/Displayers/ScaleDisplayer.h"
#include "game/economy/Offers/FullScreenOfferZone.h"
#include "game/economy/Offers/OpenRaidOffer.h"
#include "game/economy/Offers/ResourceOfferDelayedActivator.h"
#include "game/level/Progression/Contracts/CompleteRaidProgressTarget.h"
#include "game/ui/Canvases/Contracts/FloatingWindowsCanvas.h"
#include "tests/game/core/support/HandStep.h"
#include "tests/game/economy/Offers/OffersFixture.h"

#include <gtest/gtest.h>
#include <optional>

namespace QuorvaneTests
{
namespace
{

using Quorvane::CompleteRaidProgressTarget;
using Quorvane::Level::Progression::ProgressTarget;
using Quorvane::Offers::FullScreenOfferZone;
using Quorvane::Offers::OpenRaidOffer;
using Quorvane::Offers::ResourceOfferDelayedActivator;

// An offer with nothing of its own.
class PlainOffer final : public FullScreenOfferZone
{
protected:
    // Empty overrides leave the shared zone code and the activator as the source of everything the
    // test sees on this offer.
    void OnSelfConstructed() override {}
    void OnInitialized() override {}
    void ShowDefaultOfferScreen(OfferClaimUI&) override {}
    void ApplyOffer() override {}
};

// --- The delayed activator ---

enum class StepState
{
    // None leaves the activator's field unassigned. Done and Pending both assign a step and differ
    // in whether it is already open before the first frame.
    None,
    Done,
    Pending,
};

struct ActivatorCase
{
    // Labels failed checks and, with its spaces turned into underscores, becomes the test's name,
    // so it must be unique among the rows.
    const char* name;
    StepState openAfter;
    StepState hideAfter;
    // Read after one frame, before any pending step is completed. It is expected of both the
    // displayer and the offer's own object.
    bool shownAtStart;
    // After the pending steps complete, in the order open then hide, and the animations end.
    bool shownAtEnd;
};

class DelayedActivatorTest : public OffersTest, public ::testing::WithParamInterface<ActivatorCase>
{
};

// Builds both steps for each row, assigns just those the row asks for, then completes the pending
// ones, leaving time after each for the delay and the scaling.
TEST_P(DelayedActivatorTest, ShowsAndHidesTheOfferByItsSteps)
{
    const ActivatorCase& c = GetParam();
    engine::GameObject& offerObject = Scene().CreateGameObject("Offer");
    auto& offer = offerObject.AddComponent<PlainOffer>();
    // The field is set through the base type because the trigger belongs to the zone; PlainOffer
    // declares no fields.
    SetField(static_cast<FullScreenOfferZone&>(offer), "_trigger",
             engine::Ref<PlayerTrigger>(MakeTrigger(offerObject.GetTransform())));
    HandStep& open = Scene().CreateGameObject("Open").AddComponent<HandStep>();
    HandStep& hide = Scene().CreateGameObject("Hide").AddComponent<HandStep>();
    // The done state has to be in place before the first frame, when the activator decides what to
    // show at the start.
    open.opened = c.openAfter == StepState::Done;
    hide.opened = c.hideAfter == StepState::Done;
    engine::GameObject& activatorObject = Scene().CreateGameObject("Activator");
    auto& displayer = activatorObject.AddComponent<Quorvane::Displayer::ScaleDisplayer>();
    auto& activator = activatorObject.AddComponent<ResourceOfferDelayedActivator>();
    // Half a second, so that a check at 0.25 s falls inside the delay and one at 2.25 s falls well
    // after it.
    SetField(activator, "_delayBeforeShow", 0.5f);
    if (c.openAfter != StepState::None)
        SetField(activator, "_openAfter", engine::Ref<ProgressTarget>(open));
    if (c.hideAfter != StepState::None)
        SetField(activator, "_hideAfter", engine::Ref<ProgressTarget>(hide));
    SetField(activator, "_offer", engine::Ref<FullScreenOfferZone>(offer));
    SetField(activator, "_displayer", engine::Ref<Quorvane::Displayer::ScaleDisplayer>(displayer));
    // The activator starts in this frame, so its fields must be assigned by now.
    Frames(1);
    EXPECT_EQ(!displayer.IsHidden(), c.shownAtStart) << c.name;
    EXPECT_EQ(offerObject.ActiveSelf(), c.shownAtStart) << c.name;

    if (c.openAfter == StepState::Pending)
    {
        open.CompleteTarget();
        // At 0.25 s of the 0.5 s delay nothing may show yet. The 2 s that follow cover the rest of
        // the delay and the show animation.
        Seconds(0.25f);
        EXPECT_TRUE(displayer.IsHidden()) << c.name << ": the show waits for its delay";
        Seconds(2.0f);
    }
    // When both steps are pending, the show has already finished here, so this hides an offer that
    // is really up rather than cancelling one still waiting.
    if (c.hideAfter == StepState::Pending)
    {
        hide.CompleteTarget();
        Seconds(2.0f);
    }
    EXPECT_EQ(!displayer.IsHidden(), c.shownAtEnd) << c.name;
}

// In the "hide done" row both steps are complete from the start and the offer stays hidden: a
// finished hide step wins over a finished open step.
INSTANTIATE_TEST_SUITE_P(
    Steps, DelayedActivatorTest,
    ::testing::Values(ActivatorCase{"open done", StepState::Done, StepState::None, true, true},
                      ActivatorCase{"open pending", StepState::Pending, StepState::None, false, true},
                      ActivatorCase{"hide done", StepState::Done, StepState::Done, false, false},
                      ActivatorCase{"hide pending", StepState::Done, StepState::Pending, true, false},
                      ActivatorCase{"open then hide pending", StepState::Pending, StepState::Pending, false, false}),
    [](const ::testing::TestParamInfo<ActivatorCase>& info)
    {
        // GoogleTest takes no spaces in generated names, so "open then hide pending" becomes
        // "open_then_hide_pending".
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

// --- The raid offer ---

class RaidOfferTest : public OffersTest
{
protected:
    RaidOfferTest()
    {
        // Members are built before this body runs, so the step can already refer to the raid.
        // Tests later compare the window's raid with that same object.
        engine::GameObject& stepObject = Scene().CreateGameObject("RaidStep");
        step = &stepObject.AddComponent<CompleteRaidProgressTarget>();
        SetField(*step, "_raidToComplete", engine::Ref<Quorvane::Core::Raids::StaticRaidData>(raid));
        windows = &Scene()
                       .CreateGameObject("FloatingWindows")
                       .AddComponent<Quorvane::UI::FloatingWindows::FloatingWindowsCanvas>();
    }

    // Runs one frame after wiring the offer, so the step's state before the call is what the offer
    // finds at its start, and a change made after the call reaches it while running.
    OpenRaidOffer& MakeRaidOffer(float delay = 2.0f)
    {
        engine::GameObject& root = Scene().CreateGameObject("RaidOffer");
        auto& offer = root.AddComponent<OpenRaidOffer>();
        trigger = &MakeTrigger(root.GetTransform());
        SetField(offer, "_completeRaidTarget", engine::Ref<CompleteRaidProgressTarget>(*step));
        SetField(offer, "_delayBeforeShow", delay);
        SetField(offer, "_playerTrigger", engine::Ref<PlayerTrigger>(*trigger));
        SetField(offer, "_floatingWindows",
                 engine::Ref<Quorvane::UI::FloatingWindows::FloatingWindowsCanvas>(*windows));
        Frames(1);
        return offer;
    }

    // Valid only after MakeRaidOffer, which sets the trigger; until then the pointer is null.
    bool TriggerOn() const { return trigger->GetGameObject().ActiveSelf(); }

    Quorvane::Core::Raids::StaticRaidData raid;
    CompleteRaidProgressTarget* step = nullptr;
    Quorvane::UI::FloatingWindows::FloatingWindowsCanvas* windows = nullptr;
    PlayerTrigger* trigger = nullptr;
};

TEST_F(RaidOfferTest, TheTriggerComesOnTwoSecondsAfterTheStepBecomesActiveAndGoesWhenItCompletes)
{
    MakeRaidOffer();
    EXPECT_FALSE(TriggerOn()) << "the step is not active yet";
    step->MarkAsActive();
    // 1.875 s is just short of the 2 s delay; the next 0.25 s brings the total to 2.125 s, just
    // past it.
    Seconds(1.875f);
    EXPECT_FALSE(TriggerOn());
    Seconds(0.25f);
    ASSERT_TRUE(TriggerOn());

    EnterHero(*trigger);
    EXPECT_TRUE(windows->OpenRaidWindowShown());
    EXPECT_EQ(windows->OpenRaidWindowRaid(), &raid);
    EXPECT_EQ(windows->OpenRaidWindowTarget(), &hero.player->GetTransform()) << "the window follows the hero";
    ExitHero(*trigger);
    EXPECT_FALSE(windows->OpenRaidWindowShown());

    EnterHero(*trigger);
    // The hero is still inside and no exit is sent by hand: switching the trigger off has to close
    // the window by itself.
    step->CompleteTarget();
    EXPECT_FALSE(TriggerOn());
    EXPECT_FALSE(windows->OpenRaidWindowShown()) << "the hero left with the trigger";
}

TEST_F(RaidOfferTest, AStepCompletedDuringTheDelayKeepsTheTriggerOff)
{
    MakeRaidOffer();
    step->MarkAsActive();
    Seconds(1.0f);
    step->CompleteTarget();
    // Three seconds have now passed since the step became active, well beyond the 2 s delay, so a
    // show still waiting would have come through.
    Seconds(2.0f);
    EXPECT_FALSE(TriggerOn());
}

TEST_F(RaidOfferTest, WithoutADelayTheTriggerComesOnAtOnce)
{
    MakeRaidOffer(0.0f);
    EXPECT_FALSE(TriggerOn());
    // No frame runs between this call and the check, so with a zero delay the trigger must come on
    // within the call itself.
    step->MarkAsActive();
    EXPECT_TRUE(TriggerOn());
}

TEST_F(RaidOfferTest, AnActiveStepKeepsTheTriggerOnFromTheStart)
{
    // Marked before the offer exists. The 2 s delay applies to a step that becomes active later,
    // so here a single frame is enough.
    step->MarkAsActive();
    MakeRaidOffer();
    EXPECT_TRUE(TriggerOn());
}

TEST_F(RaidOfferTest, ADoneStepSwitchesTheOfferOffForGood)
{
    step->CompleteTarget();
    OpenRaidOffer& offer = MakeRaidOffer();
    // The check is on the offer's root, not on its trigger: a step that is already complete
    // switches off the whole offer.
    EXPECT_FALSE(offer.GetGameObject().ActiveSelf());
}

} // namespace
} // namespace QuorvaneTests
