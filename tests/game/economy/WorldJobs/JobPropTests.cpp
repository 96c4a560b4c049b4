// The job props that follow a worker: the fishing rope, the hand prop and the tool in hand.

#include "StubInteractionZone.h"
#include "WorldJobsFixture.h"
#include "engine/math/Quat.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/characters/Characters/HandInstrument.h"
#include "game/economy/WorldJobs/JobHandAnimation.h"
#include "game/economy/WorldJobs/JobInstrumentBehaviour.h"
#include "game/economy/WorldJobs/JobStates/InterruptibleTimeState.h"
#include "game/economy/WorldJobs/RodRopeAnimation.h"

namespace QuorvaneTests
{
namespace
{

using Quorvane::Characters::Character;
using Quorvane::Helpers::UberTransformLocalAnimation;
using Quorvane::InteractionZones::IInteractionZone;
using Quorvane::WorldJobs::JobInstrumentBehaviour;
using Quorvane::WorldJobs::RodRopeAnimation;
using Quorvane::WorldJobs::JobStates::InterruptibleTimeState;

// Builds a two-state job whose first state needs two seconds of work in a zone. The tests play the
// worker through the zone's Start, Work and Abort, and watch how a prop follows.
class JobPropTest : public WorldJobsTest
{
protected:
    // The job is built here but neither initialised nor started, so a test can first attach its
    // prop to the state.
    JobPropTest()
        : zone(Make<StubInteractionZone>("Zone")), state(Make<InterruptibleTimeState>("Fish")),
          next(Make<TestState>("Next")), worker(Make<Character>("Worker"))
    {
        SetField(state, "_interactionZone", engine::Ref<IInteractionZone>(zone));
        // One frame lasts 0.125 s, so 16 frames of work complete the state.
        SetField(state, "_workTime", 2.0f);
        job = &MakeJob({&state, &next});
    }

    // Called once the prop is wired and active, so the prop is in place for the job's first state.
    void StartJob()
    {
        job->Initialize();
        job->StartWorking();
    }

    StubInteractionZone& zone;
    InterruptibleTimeState& state;
    TestState& next;
    Character& worker;
    WorldJob* job = nullptr;
};

TEST_F(JobPropTest, TheRopeIsThrownOverOneSecondAndTakenBackOverHalfASecondOnCompletionOrAbort)
{
    engine::GameObject& rest = ActiveScene().CreateGameObject("Rest");
    engine::GameObject& water = ActiveScene().CreateGameObject("Water");
    // The rest point stays at the origin and the water lies 4 units along x, so the bob's x alone
    // shows how far the throw has got: 0 is at rest, 4 is in the water.
    water.GetTransform().SetPosition(engine::Vector3{4.0f, 0.0f, 0.0f});
    engine::GameObject& bob = ActiveScene().CreateGameObject("Bob");
    engine::GameObject& ropeObject = ActiveScene().CreateGameObject("Rope");
    // Kept inactive while the fields are filled, so the component finds its state, points and
    // animation in place when it is activated.
    ropeObject.SetActive(false);
    auto& rope = ropeObject.AddComponent<RodRopeAnimation>();
    SetField(rope, "_interruptibleState", engine::Ref<InterruptibleTimeState>(state));
    SetField(rope, "_restPoint", engine::Ref<engine::Transform>(rest.GetTransform()));
    SetField(rope, "_waterPoint", engine::Ref<engine::Transform>(water.GetTransform()));
    UberTransformLocalAnimation moved;
    moved.SetTransformTarget(&bob.GetTransform());
    SetField(rope, "_animation", moved);
    ropeObject.SetActive(true);
    StartJob();
    engine.Step(1);
    auto x = [&] { return bob.GetTransform().LocalPosition().x; };

    zone.Start(worker);
    EXPECT_TRUE(rope.IsThrowing());
    // Seven frames are 0.875 s, just short of the one-second throw. The eighth brings it to 1.0 s
    // and the bob to exactly 4.
    engine.Step(7);
    EXPECT_LT(x(), 4.0f);
    engine.Step(1);
    EXPECT_FLOAT_EQ(x(), 4.0f);

    // Hands the state 16 times 0.125 s, its full 2 s, without stepping the engine. The way back
    // therefore has not begun when the loop ends.
    for (int i = 0; i < 16; ++i)
        zone.Work(worker, Frame);
    EXPECT_FALSE(rope.IsThrowing()) << "the completion takes it back";
    // Three frames are 0.375 s, so the bob is still on its way. The fourth makes 0.5 s and brings
    // it home.
    engine.Step(3);
    EXPECT_GT(x(), 0.0f);
    engine.Step(1);
    EXPECT_FLOAT_EQ(x(), 0.0f);
}

// Adds a tool tied to the job's first state only; the second state is left out of the list, so
// reaching it means the tool is no longer needed.
class ToolTest : public JobPropTest
{
protected:
    // The tool is created inactive and switched on after its fields are set. The base constructor
    // has already run, so the job it refers to exists.
    ToolTest()
        : axe(Make<Quorvane::Characters::HandInstrument>("Axe")), tool(Make<JobInstrumentBehaviour>("Tool", false))
    {
        // Sets the resting place at x = 1, from which the walking-away distance is measured.
        axe.GetTransform().SetPosition(engine::Vector3{1.0f, 0.0f, 0.0f});
        SetField(tool, "_instrument", engine::Ref<Quorvane::Characters::HandInstrument>(axe));
        SetField(tool, "_mainJob", engine::Ref<WorldJob>(*job));
        SetField(tool, "_activateWithStates",
                 std::vector<engine::Ref<WorldJobState>>{engine::Ref<WorldJobState>(state)});
        tool.GetGameObject().SetActive(true);
        StartJob();
    }

    // Hides the fixture's helper of the same name and adds the choice of starting inactive. The
    // object is switched off before the component is added, so the component never sees an active
    // object with empty fields.
    template <class T> T& Make(const std::string& name, bool active = true)
    {
        engine::GameObject& go = ActiveScene().CreateGameObject(name);
        go.SetActive(active);
        return go.AddComponent<T>();
    }

    Quorvane::Characters::HandInstrument& axe;
    JobInstrumentBehaviour& tool;
};

TEST_F(ToolTest, TheToolGoesBackASecondAndAHalfAfterAnAbortOrAtOnceWhenItsUserWalksThreeUnitsAway)
{
    zone.Start(worker);
    EXPECT_EQ(tool.CurrentUser(), &worker);
    zone.Abort(worker);
    // 11 frames of 0.125 s are 1.375 s, and the twelfth makes 1.5 s. Until then the worker, who
    // has not moved, keeps the tool.
    engine.Step(11);
    EXPECT_EQ(tool.CurrentUser(), &worker) << "1.375 s after the abort";
    engine.Step(1);
    EXPECT_EQ(tool.CurrentUser(), nullptr) << "1.5 s after the abort";

    zone.Start(worker);
    zone.Abort(worker);
    // The tool rests at x = 1, so standing at x = 4 is exactly 3 units away, and that already
    // counts. One frame is only 0.125 s, so the delay after an abort cannot be what ends the use
    // here.
    worker.GetTransform().SetPosition(engine::Vector3{4.0f, 0.0f, 0.0f});
    engine.Step(1);
    EXPECT_EQ(tool.CurrentUser(), nullptr) << "3 units from the tool's resting place";
}

TEST_F(ToolTest, TheToolGoesBackWhenTheJobLeavesTheListedStates)
{
    zone.Start(worker);
    // The full 2 s of work complete the state and move the job to one the tool does not list.
    for (int i = 0; i < 16; ++i)
        zone.Work(worker, Frame);
    ASSERT_EQ(job->CurrentJobState(), &next);
    EXPECT_EQ(tool.CurrentUser(), &worker);
    // Leaving the listed state does not take the tool away at once. The worker still has it right
    // after the move, and it is gone 12 frames, or 1.5 s, later.
    engine.Step(12);
    EXPECT_EQ(tool.CurrentUser(), nullptr);
}

} // namespace
} // namespace QuorvaneTests

namespace QuorvaneTests
{
namespace
{

TEST_F(JobPropTest, AHandPropTurnsAtOneEightyDegreesASecondTowardTheHandAndReturnsAtOneTwenty)
{
    engine::GameObject& pivot = ActiveScene().CreateGameObject("Pivot");
    engine::GameObject& propObject = ActiveScene().CreateGameObject("Prop");
    propObject.SetActive(false);
    auto& prop = propObject.AddComponent<Quorvane::WorldJobs::JobHandAnimation>();
    SetField(prop, "_activateWithState", engine::Ref<WorldJobState>(state));
    SetField(prop, "_rotatePoint", engine::Ref<engine::Transform>(pivot.GetTransform()));
    propObject.SetActive(true);
    StartJob();
    worker.GetTransform().SetPosition(engine::Vector3{1.0f, 0.0f, 0.0f}); // his hand: the turn is 90 degrees
    // The angle is measured from the unturned rotation and has no sign, so it shows how far the
    // pivot has turned but not to which side.
    auto angle = [&] {
        return engine::Quat::Angle(pivot.GetTransform().LocalRotation(), engine::Quaternion{1, 0, 0, 0});
    };
    EXPECT_FALSE(prop.Enabled()) << "at rest, no per-frame work";

    zone.Start(worker);
    // Two frames are 0.25 s, which at 180 degrees a second gives 45 degrees. Two more reach 90.
    engine.Step(2);
    EXPECT_NEAR(angle(), 45.0f, 0.5f);
    engine.Step(2);
    EXPECT_NEAR(angle(), 90.0f, 0.5f);
    // Without a stop at the hand, these two frames would carry the pivot on to 135 degrees.
    engine.Step(2);
    EXPECT_NEAR(angle(), 90.0f, 0.5f) << "it stays on the hand";

    zone.Abort(worker);
    // The way back is slower: three frames, 0.375 s at 120 degrees a second, undo 45 of the 90
    // degrees, and the next three undo the rest.
    engine.Step(3);
    EXPECT_NEAR(angle(), 45.0f, 0.5f);
    engine.Step(3);
    EXPECT_NEAR(angle(), 0.0f, 0.01f);
    // The check for switched-off work comes one frame after the pivot is back at zero.
    engine.Step(1);
    EXPECT_FALSE(prop.Enabled()) << "back at rest, its per-frame work is off";
}

} // namespace
} // namespace QuorvaneTests
