/*
 * Runs the highlighter on the camera rig with a real Player, progression and openers, and checks
 * the timing, the blocked hero and the way back to the follow camera. Requests come in by three
 * routes: ShowTarget directly, a progression step reported as active, and an opener's raised
 * selection event. Tests move along a timeline with StepTo and compare the look point with the
 * place the flight should have reached. The hero may be released only when neither the queue nor a
 * pending selection still needs the camera, so the release count is checked along with the blocked
 * state.
 */
#include "engine/testing/AllocationCounter.h"
#include "game/characters/Player/Contracts/Player.h"
#include "game/core/Camera/NextTargetHighlighter.h"
#include "game/economy/Openers/WorldOpener.h"
#include "game/level/Progression/Contracts/LevelProgression.h"
#include "game/level/Progression/Contracts/ProgressTarget.h"
#include "tests/game/core/Camera/CameraRigFixture.h"

#include <stdexcept>
#include <string>

// The camera's tours: the queue of shown steps (fly there, hold, go on from there, release the hero at the end),
// the quick fly-to an opener whose selection starts, and the skip.
namespace Quorvane::CameraStuff::Tests
{
namespace
{

using WorldJobs::Openers::WorldOpener;

// A progression step shown at a fixed point.
class ShownStep final : public Level::Progression::ProgressTarget
{
public:
    // Never opened, so the step stays a valid thing to show however often a test reports it.
    bool IsOpened() const override { return false; }
    engine::Vector3 LookShowPosition() const override { return GetTransform().Position(); }
    bool CanSafelySkip() const override { return true; }
    Progression::MissionData* Mission() const override { return nullptr; }
    std::string EventContext() const override { return "step"; }
    Core::SaveLoad::UniqueObjectData* UniqueObjectData() const override { return nullptr; }
    void LoadSavedData(Core::SaveLoad::ISaveLoadSystem&) override {}
    void SaveAllData(Core::SaveLoad::ISaveLoadSystem&) override {}
    void OpenFromLoadedData() override {}
    void CompleteTarget() override {}

protected:
    void OnConstructed(engine::Ref<WorldResources::IWorldResourceCreator>, Progression::LevelProgression&,
                       engine::Ref<Core::SaveLoad::ISaveLoadSystem>) override
    {
    }
    void OnInitialized() override {}
    void OnBecameActiveTarget() override {}
};

// The rig with the hero (the stub movement under a Player), the scene's progression and the highlighter with its
// look point; the camera follows the hero, whose look-ahead point stands at (0, 1, 0).
class HighlighterTest : public CameraRigFixture
{
protected:
    HighlighterTest()
    {
        player = &hero->GetGameObject().AddComponent<Characters::Player>();
        // The player reaches its movement through this field; the stub has to be in it before the
        // highlighter is handed the player, or blocking would not act on the hero the tests look
        // at.
        QuorvaneTests::SetField(*player, "_movement", engine::Ref<Characters::CharacterMovementBase>(*hero));
        hero->Initialize();
        progression = &Scene().CreateGameObject("Progression").AddComponent<Progression::LevelProgression>();
        lookPoint = &Scene().CreateGameObject("Look Point").GetTransform();
        highlighter = &Scene().CreateGameObject("Highlighter").AddComponent<NextTargetHighlighter>();
        QuorvaneTests::SetField(*highlighter, "_lookTarget", engine::Ref<engine::Transform>(*lookPoint));
        // Construct hands over the collaborators that Initialize then works with, and the look
        // target is set before both.
        highlighter->Construct(*controller, *progression, *player);
        highlighter->Initialize();

        controller->FollowCharacterTarget(*hero, true);
        engine.Step();
        // Subscribed after the first follow, so that activation is not counted and releases starts
        // at 0. From then on a change to the follow camera counts as one release; changes to other
        // cameras are ignored.
        controller->CameraChanged().Subscribe(
            [this](ICameraController&, engine::VirtualCamera& camera)
            {
                if (&camera == follow)
                    ++releases;
            });
    }

    // Blocking is read from the movement component's enabled flag, so a disabled movement means a
    // blocked hero.
    bool HeroBlocked() const { return !hero->Enabled(); }
    engine::Vector3 LookPoint() const { return lookPoint->Position(); }

    // Steps to `seconds` since the test's start of the tour.
    void StepTo(double seconds)
    {
        // Times are absolute: StepTo(2.5) after StepTo(1.5) runs 1 s. They must not decrease
        // within a test, and frames stepped directly on the engine are not counted in elapsed.
        engine.StepSeconds(seconds - elapsed);
        elapsed = seconds;
    }

    ShownStep& Step(const char* name, const engine::Vector3& position)
    {
        engine::GameObject& go = Scene().CreateGameObject(name);
        go.GetTransform().SetPosition(position);
        return go.AddComponent<ShownStep>();
    }

    // An opener whose selection view is `position`, with a field of view of its own.
    WorldOpener& Opener(const char* name, const engine::Vector3& position)
    {
        // The view is an object of its own, so the opener itself stays at its place and a flight
        // to the given position proves that the custom look position was used.
        engine::Transform& look = Scene().CreateGameObject(std::string(name) + " View").GetTransform();
        look.SetPosition(position);
        auto& opener = Scene().CreateGameObject(name).AddComponent<WorldOpener>();
        QuorvaneTests::SetField(opener, "_customLookPosition", engine::Ref<engine::Transform>(look));
        QuorvaneTests::SetField(opener, "_customFovData", engine::Ref<LocalFOVData>(openerFov));
        // Registration comes after the fields are set. Without it the highlighter would not hear
        // the events the helpers below raise.
        highlighter->RegisterOpener(opener);
        return opener;
    }

    static void StartSelection(WorldOpener& opener)
    {
        // Raises the event directly, so a test decides when a selection starts and can start the
        // same one twice.
        opener.SelectionsStarted.Raise(opener, opener.PossibleVisuals());
    }
    static void CompleteSelection(WorldOpener& opener) { opener.Completed.Raise(opener); }

    // Differs from the rig's 40 and 60, so a lens at 25 can only have come from the opener.
    LocalFOVData openerFov{25.0f, 0.2f};
    Characters::Player* player = nullptr;
    Progression::LevelProgression* progression = nullptr;
    engine::Transform* lookPoint = nullptr;
    NextTargetHighlighter* highlighter = nullptr;
    int releases = 0;
    double elapsed = 0.0;
};

TEST_F(HighlighterTest, ThirtyUnitsAwayFliesThreeSecondsHoldsThreeThenReleasesTheHero)
{
    // The look point starts at the hero's look-ahead point (0, 1, 0), so the way is 30 units; at
    // 10 units per second that is 3 s of flight, and with the 3 s hold the turn ends at 6 s.
    highlighter->ShowTarget(engine::Vector3{30, 1, 0}, 0.0f, 1.0f, {});
    EXPECT_TRUE(highlighter->IsShowingTarget());
    EXPECT_TRUE(HeroBlocked());
    EXPECT_EQ(controller->CurrentCamera().Get(), showTarget);
    EXPECT_EQ(showTarget->Follow().Get(), lookPoint);
    EXPECT_EQ(BlendTime(), 2.0f) << "the camera blends over while the look point travels";

    StepTo(1.5);
    EXPECT_NEAR(LookPoint().x, 15.0f, 0.5f) << "halfway in time is halfway along the eased path";
    StepTo(2.5);
    EXPECT_LT(LookPoint().x, 29.0f) << "still on the way";
    StepTo(3.1);
    EXPECT_NEAR(LookPoint().x, 30.0f, 0.05f);
    EXPECT_EQ(LookPoint().y, 1.0f);
    // 5.9 and 6.2 lie on either side of the end at 6 s, leaving room for the length of a frame.
    StepTo(5.9);
    EXPECT_TRUE(highlighter->IsShowingTarget()) << "holds for three seconds";
    EXPECT_TRUE(HeroBlocked());
    EXPECT_EQ(releases, 0);

    StepTo(6.2);
    EXPECT_FALSE(highlighter->IsShowingTarget());
    EXPECT_FALSE(HeroBlocked());
    EXPECT_EQ(releases, 1);
    EXPECT_EQ(controller->CurrentCamera().Get(), follow);
    // The way back gets the default blend even though the hero is followed again after a camera
    // that showed something else.
    EXPECT_EQ(BlendTime(), 2.0f) << "back to the hero without a jump";
}

TEST_F(HighlighterTest, ThreeQueuedTargetsAreFlownInTurnEachFromThePreviousOne)
{
    // Flights of 1, 2 and 2 s, each followed by a 3 s hold: the tour ends at 14 s.
    highlighter->ShowTarget(engine::Vector3{10, 1, 0}, 0.0f, 1.0f, {});
    highlighter->ShowTarget(engine::Vector3{10, 1, 20}, 0.0f, 1.0f, {});
    highlighter->ShowTarget(engine::Vector3{-10, 1, 20}, 0.0f, 1.0f, {});
    // The first request is taken up at once and no longer counts as waiting, so three requests
    // leave two.
    EXPECT_EQ(highlighter->QueuedTargetsCount(), 2);

    StepTo(0.5);
    EXPECT_NEAR(LookPoint().x, 5.0f, 0.5f);
    EXPECT_NEAR(LookPoint().z, 0.0f, 1e-4f);
    // The second flight runs from 4 to 6 s, after 1 s of flight and 3 s of hold. At 5 s it is
    // halfway from z = 0 to 20, with x still at 10.
    StepTo(5.0);
    EXPECT_EQ(highlighter->QueuedTargetsCount(), 1);
    EXPECT_NEAR(LookPoint().x, 10.0f, 0.05f) << "the second flight starts where the first one stopped";
    EXPECT_NEAR(LookPoint().z, 10.0f, 0.8f);
    // The third flight runs from 9 to 11 s, so at 10 s it is halfway from x = 10 to -10, at 0.
    StepTo(10.0);
    EXPECT_EQ(highlighter->QueuedTargetsCount(), 0);
    EXPECT_NEAR(LookPoint().x, 0.0f, 0.8f);
    EXPECT_NEAR(LookPoint().z, 20.0f, 0.05f);
    StepTo(13.8);
    EXPECT_TRUE(HeroBlocked()) << "not released between the targets";
    EXPECT_EQ(releases, 0);
    StepTo(14.3);
    EXPECT_FALSE(HeroBlocked());
    EXPECT_FALSE(highlighter->IsShowingTarget());
    EXPECT_EQ(releases, 1);
}

TEST_F(HighlighterTest, FramesOfAFlightAndAHoldAllocateNothing)
{
    highlighter->ShowTarget(engine::Vector3{30, 1, 0}, 0.0f, 1.0f, {});
    // Lets the start of the tour pass first, so the measured frames hold only the running flight
    // and not the setup of the request.
    StepTo(0.5);
    EXPECT_EQ(engine::testing::AllocationsDuring([this] { engine.Step(60); }), 0u) << "flying";
    // The 60 frames above do not count in elapsed, so this runs another 3.5 s on top of them, past
    // the end of the flight at 3 s.
    StepTo(4.0);
    EXPECT_EQ(engine::testing::AllocationsDuring([this] { engine.Step(60); }), 0u) << "holding";
}

TEST_F(HighlighterTest, ARequestsTimeAndSpeedMultiplierStretchAndShortenItsTurn)
{
    // 20 units at twice the speed: 1 s of flight, then 3 + 2 s of hold.
    highlighter->ShowTarget(engine::Vector3{20, 1, 0}, 2.0f, 2.0f, {});
    // At the normal 10 units per second the flight would take 2 s and be only about halfway here,
    // so arriving shows that the multiplier was applied.
    StepTo(1.1);
    EXPECT_NEAR(LookPoint().x, 20.0f, 0.05f);
    // The hold without the extra 2 s would have ended at 4 s; with them the turn ends at 1 + 3 + 2
    // = 6 s.
    StepTo(5.9);
    EXPECT_TRUE(highlighter->IsShowingTarget());
    StepTo(6.2);
    EXPECT_FALSE(highlighter->IsShowingTarget());
}

// The two inputs that decide and the expected answer. Each refusing row fails just one condition,
// so a broken check shows up in its own case.
struct ShownStepCase
{
    const char* name;
    bool customCameraLive;
    bool cameraShowTarget;
    bool queued;
};

class ShownStepTest : public HighlighterTest, public ::testing::WithParamInterface<ShownStepCase>
{
};

TEST_P(ShownStepTest, IsQueuedOnlyWhenItAsksAndNoCustomCameraIsLive)
{
    const ShownStepCase& c = GetParam();
    if (c.customCameraLive)
    {
        engine::VirtualCamera& map = Camera("World Map", engine::Vector3{0, 50, 0});
        // A blend time of 0 puts the map camera in place at once, so the step is reported with a
        // custom camera fully live.
        controller->ActivateCustomCamera(map, 0.0f, false);
    }
    ShownStep& step = Step("Step", engine::Vector3{0, 1, 10});
    step.SetCameraShowTarget(c.cameraShowTarget);

    // Calls the progression's handler directly, so the request travels the same way as in a level
    // but without a chain of steps being set up.
    progression->OnGroupTargetActivated(step);
    EXPECT_EQ(highlighter->IsShowingTarget(), c.queued);
    EXPECT_EQ(HeroBlocked(), c.queued);
    // The 10 units take 1 s. In the refused cases the same wait shows that the look point never
    // left the origin it was created at.
    StepTo(1.1);
    if (c.queued)
        EXPECT_NEAR(LookPoint().z, 10.0f, 0.05f) << "flies to the step's show position";
    else
        EXPECT_EQ(LookPoint(), (engine::Vector3{0, 0, 0}));
}

INSTANTIATE_TEST_SUITE_P(Cases, ShownStepTest,
                         ::testing::Values(ShownStepCase{"FollowingTheHero", false, true, true},
                                           ShownStepCase{"UnderTheWorldMapsCamera", true, true, false},
                                           ShownStepCase{"AStepThatAsksForNoShow", false, false, false}),
                         [](const ::testing::TestParamInfo<ShownStepCase>& info)
                         { return std::string(info.param.name); });

TEST_F(HighlighterTest, SkipWhileIdleDoesNothing)
{
    const engine::VirtualCamera* live = controller->CurrentCamera().Get();
    // With nothing shown there is nothing to return from; following the hero again here would
    // count as a release and restart the camera.
    highlighter->SkipCameraShowing();
    EXPECT_EQ(releases, 0);
    EXPECT_EQ(controller->CurrentCamera().Get(), live);
    EXPECT_FALSE(HeroBlocked());
}

TEST_F(HighlighterTest, SkipWhileShowingReturnsToTheHeroAtOnceAndDropsTheWaitingRequests)
{
    highlighter->ShowTarget(engine::Vector3{30, 1, 0}, 0.0f, 1.0f, {});
    highlighter->ShowTarget(engine::Vector3{0, 1, 30}, 0.0f, 1.0f, {});
    // In the middle of the first flight, with the second request still waiting, so the skip has to
    // deal with both.
    StepTo(1.0);
    highlighter->SkipCameraShowing();
    EXPECT_FALSE(highlighter->IsShowingTarget());
    EXPECT_EQ(highlighter->QueuedTargetsCount(), 0);
    EXPECT_FALSE(HeroBlocked());
    EXPECT_EQ(releases, 1);
    EXPECT_EQ(controller->CurrentCamera().Get(), follow);

    const engine::Vector3 stopped = LookPoint();
    // Had the queue gone on, the first turn would end at 6 s and the flight of about 42 units to
    // the second target would have moved the point by now. Exact equality rules out even a single
    // further frame of flight.
    StepTo(12.0);
    EXPECT_EQ(LookPoint(), stopped) << "no flight goes on";
    EXPECT_EQ(releases, 1);
    EXPECT_FALSE(HeroBlocked());
}

TEST_F(HighlighterTest, AnOpenersSelectionFliesThereFastAndHoldsUntilItsStepCompletes)
{
    WorldOpener& opener = Opener("Sawmill", engine::Vector3{0, 1, 40});
    StartSelection(opener);
    EXPECT_TRUE(HeroBlocked());
    EXPECT_FALSE(highlighter->IsShowingTarget()) << "outside the queue";
    // A selection is tracked apart from the queue, so the hero can be blocked while
    // IsShowingTarget is false.
    EXPECT_EQ(highlighter->PendingSelectionsCount(), 1);
    EXPECT_EQ(controller->CurrentCamera().Get(), showTarget);

    StepTo(1.1);
    EXPECT_NEAR(LookPoint().z, 40.0f, 0.05f) << "40 units at 40 per second";
    EXPECT_EQ(showTarget->Lens()._fieldOfView, 25.0f) << "the opener's own field of view";
    // Well past the 1 s flight plus the 3 s hold of a queued request, so no timer ends a
    // selection's view.
    StepTo(8.0);
    EXPECT_TRUE(HeroBlocked()) << "the camera stays until the choice is made";
    EXPECT_EQ(controller->CurrentCamera().Get(), showTarget);

    CompleteSelection(opener);
    EXPECT_FALSE(HeroBlocked());
    EXPECT_EQ(releases, 1);
    EXPECT_EQ(highlighter->PendingSelectionsCount(), 0);
    EXPECT_EQ(controller->CurrentCamera().Get(), follow);
}

TEST_F(HighlighterTest, ASelectionCompletingMidQueueLeavesTheHeroBlockedUntilTheQueueEnds)
{
    highlighter->ShowTarget(engine::Vector3{30, 1, 0}, 0.0f, 1.0f, {});
    WorldOpener& opener = Opener("Sawmill", engine::Vector3{0, 1, 40});
    // The selection starts while the queued flight is running, so two things need the hero blocked
    // at the same time.
    StartSelection(opener);
    StepTo(2.0);
    CompleteSelection(opener);
    EXPECT_TRUE(HeroBlocked());
    EXPECT_EQ(releases, 0);
    // The queued turn still ends at 6 s, as it would alone: the selection neither pauses nor
    // shortens it.
    StepTo(5.8);
    EXPECT_TRUE(HeroBlocked());
    StepTo(6.3);
    EXPECT_FALSE(HeroBlocked());
    EXPECT_EQ(releases, 1);
}

// The queue's end used to free the hero while a selection was still open.
TEST_F(HighlighterTest, TheQueuesEndKeepsTheHeroBlockedWhileASelectionIsPending)
{
    WorldOpener& opener = Opener("Sawmill", engine::Vector3{0, 1, 80});
    StartSelection(opener);
    StepTo(0.5);
    // Comes a quarter of the way into the 2 s fly-to, 80 units at 40 per second.
    highlighter->ShowTarget(engine::Vector3{10, 1, 0}, 0.0f, 1.0f, {});
    // Left running, the fly-to would be past its halfway point of z = 40 at 1.5 s. The point is
    // below 25 because the queue's flight now moves it back towards z = 0.
    StepTo(1.5);
    EXPECT_LT(LookPoint().z, 25.0f) << "the queue stopped the opener's fly-to";

    StepTo(6.0);
    EXPECT_FALSE(highlighter->IsShowingTarget()) << "the queue ran dry";
    EXPECT_TRUE(HeroBlocked()) << "the selection is still open";
    EXPECT_EQ(releases, 0);

    // The queue has already ended, so completing the last pending selection is what has to release
    // the hero.
    CompleteSelection(opener);
    EXPECT_FALSE(HeroBlocked());
    EXPECT_EQ(releases, 1);
}

// Each start of a selection used to add another completion listener, so the hero was released once per start.
TEST_F(HighlighterTest, ASecondStartBeforeTheChoiceReleasesOnceForTheOpener)
{
    WorldOpener& opener = Opener("Sawmill", engine::Vector3{0, 1, 40});
    StartSelection(opener);
    StepTo(0.5);
    // The opener is still pending from the first start, so this must neither add a second entry
    // nor a second listener.
    StartSelection(opener);
    EXPECT_EQ(highlighter->PendingSelectionsCount(), 1);

    CompleteSelection(opener);
    EXPECT_EQ(releases, 1);
    EXPECT_FALSE(HeroBlocked());
    // The step completes again when it is re-opened from saved data: nobody listens for it any more.
    CompleteSelection(opener);
    EXPECT_EQ(releases, 1);
}

TEST_F(HighlighterTest, TwoPendingOpenersReleaseTheHeroOnlyOnceBothAreChosen)
{
    WorldOpener& sawmill = Opener("Sawmill", engine::Vector3{0, 1, 40});
    WorldOpener& quarry = Opener("Quarry", engine::Vector3{40, 1, 0});
    StartSelection(sawmill);
    StartSelection(quarry);
    EXPECT_EQ(highlighter->PendingSelectionsCount(), 2);
    // One selection is still pending, so the hero has to stay blocked. Only the completion that
    // empties the pending set may release, which keeps the count at 1 for two openers.
    CompleteSelection(sawmill);
    EXPECT_TRUE(HeroBlocked());
    CompleteSelection(quarry);
    EXPECT_FALSE(HeroBlocked());
    EXPECT_EQ(releases, 1);
}

TEST_F(HighlighterTest, WithoutALookPointItIsAConfigurationError)
{
    auto& bare = Scene().CreateGameObject("Bare Highlighter").AddComponent<NextTargetHighlighter>();
    // The collaborators are supplied as usual, so the look target that was never set is the one
    // thing that differs from the fixture's highlighter.
    bare.Construct(*controller, *progression, *player);
    try
    {
        bare.Initialize();
        // Reached only when Initialize returns normally; without it a missing error would let the
        // test pass.
        FAIL() << "expected a configuration error";
    }
    catch (const std::logic_error& e)
    {
        // The message has to name the field, so whoever set up the scene can see which reference
        // is empty.
        EXPECT_NE(std::string(e.what()).find("_lookTarget"), std::string::npos) << e.what();
    }
}

} // namespace
} // namespace Quorvane::CameraStuff::Tests
