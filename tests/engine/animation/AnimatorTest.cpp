/*
 * Drives an Animator through whole engine frames or by hand steps, and checks it from outside: by
 * the local x of a bone, by the state info it reports, by the events a recorder receives and by
 * the warnings logged. A test builds a controller from clips that hold one bone at a known x, puts
 * an Animator on a rig and steps, so the x read back shows which state, layer or child was blended
 * and by how much. The controller has to be assigned before states or parameters are used, and
 * poses and events arrive only with a step, while Play, CrossFade and parameter changes show in
 * the state info at once. Frames last 1/60 s, which is where the frame counts come from: 30 frames
 * are half a second.
 */
#include "AnimationTestRig.h"
#include "engine/animation/AnimatorOverrideController.h"
#include "engine/testing/AllocationCounter.h"

#include <cmath>

namespace engine::testing
{
namespace
{

// Shared base of most tests here, and of the controller switch tests further down. It keeps the
// one rig under test, so that the bone can be read without passing the rig around.
class AnimatorTest : public AnimationFixture
{
protected:
    // Two states that hold Hips at x = 0 ("A") and x = 1 ("B").
    Animator& TwoStateAnimator()
    {
        // "A" is added first and is therefore the state the layer starts in; swapping the two
        // AddState calls would break the tests that expect "A" before any Play. The clips differ
        // only in x, so during a fade from A to B the x of Hips equals the weight of B.
        AnimatorController& c = NewController();
        const int layer = c.AddLayer("Base");
        c.AddState(layer, "A", PoseClip("ClipA", "Hips", 0.0f));
        c.AddState(layer, "B", PoseClip("ClipB", "Hips", 1.0f));
        rig = &MakeRig();
        Animator& animator = rig->AddComponent<Animator>();
        animator.SetRuntimeAnimatorController(&c);
        return animator;
    }
    // Reads the transform, not the Animator, so it shows what was last written to the bone. It
    // dereferences rig, so a test must have set rig first, through TwoStateAnimator or by hand.
    float HipsX() const { return rig->GetTransform().Find("Hips")->LocalPosition().x; }

    // Null until a test creates its rig. It does not own the object.
    GameObject* rig = nullptr;
};

TEST_F(AnimatorTest, StartsInTheDefaultStateAndWritesItsPose)
{
    Animator& animator = TwoStateAnimator();
    // Moves the bone away from 0 first. State A holds x = 0, so without this the last check could
    // pass even if the step wrote no pose.
    rig->GetTransform().Find("Hips")->SetLocalPosition(Vector3{5.0f, 0.0f, 0.0f});
    engine.Step();
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("A"));
    EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(0).shortNameHash, Animator::StringToHash("A"));
    EXPECT_FLOAT_EQ(HipsX(), 0.0f);
}

TEST_F(AnimatorTest, CrossFadeInFixedTimeBlendsLinearlyOverItsDuration)
{
    Animator& animator = TwoStateAnimator();
    engine.Step();
    // The fade is started between frames, and the three checks below run before the next step: the
    // transition is visible at once, with the source still reported as current and the target as
    // next.
    animator.CrossFadeInFixedTime(Animator::StringToHash("B"), 0.5f);
    EXPECT_TRUE(animator.IsInTransition(0));
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("A"));
    EXPECT_TRUE(animator.GetNextAnimatorStateInfo(0).IsName("B"));

    struct Sample
    {
        // Frames counted from the start of the fade, not from the previous sample; the loop steps
        // only the difference.
        int frames;
        float x;
    };
    int stepped = 0;
    // The fade lasts 0.5 s, or 30 frames, so the expected x is frames / 30: 6 gives 0.2, 15 gives
    // 0.5 and 27 gives 0.9. The loop steps 6, 9 and 12 frames to get there. Since B holds x = 1,
    // the same number also serves as the expected transition progress.
    for (const Sample s : {Sample{6, 0.2f}, Sample{15, 0.5f}, Sample{27, 0.9f}})
    {
        engine.Step(s.frames - stepped);
        stepped = s.frames;
        EXPECT_NEAR(HipsX(), s.x, 1e-4f) << "after " << s.frames << " frames";
        EXPECT_NEAR(animator.GetAnimatorTransitionInfo(0).normalizedTime, s.x, 1e-4f);
    }
    // The last 3 frames complete the fade. The target then becomes the current state and there is
    // no next state left, so its info must read as invalid.
    engine.Step(30 - stepped);
    EXPECT_FALSE(animator.IsInTransition(0));
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("B"));
    EXPECT_FALSE(animator.GetNextAnimatorStateInfo(0).IsValid());
    EXPECT_NEAR(HipsX(), 1.0f, 1e-5f);
}

TEST_F(AnimatorTest, NormalisedCrossFadeLastsAFractionOfTheSourceLength)
{
    // The source lasts 2 s and the target 0.5 s, so that a fade timed by the target, or in seconds, shows.
    AnimatorController& c = NewController();
    const int layer = c.AddLayer("Base");
    c.AddState(layer, "A", PoseClip("ClipA", "Hips", 0.0f, 2.0f));
    c.AddState(layer, "B", PoseClip("ClipB", "Hips", 1.0f, 0.5f));
    rig = &MakeRig();
    Animator& animator = rig->AddComponent<Animator>();
    animator.SetRuntimeAnimatorController(&c);
    engine.Step();
    animator.CrossFade("B", 0.25f); // a quarter of A's 2 s: 0.5 s, 30 frames
    // At 15 of 30 frames the blend is half done. A fade timed by the target would last 0.25 * 0.5
    // s = 0.125 s, and one in seconds 0.25 s = 15 frames, so both would already be over here.
    engine.Step(15);
    EXPECT_TRUE(animator.IsInTransition(0));
    EXPECT_NEAR(HipsX(), 0.5f, 1e-4f);
    EXPECT_NEAR(animator.GetAnimatorTransitionInfo(0).normalizedTime, 0.5f, 1e-4f);
    // 15 + 12 = 27 frames, or 0.9 of the fade; the 3 frames after that finish it.
    engine.Step(12);
    EXPECT_TRUE(animator.IsInTransition(0));
    EXPECT_NEAR(HipsX(), 0.9f, 1e-4f);
    engine.Step(3);
    EXPECT_FALSE(animator.IsInTransition(0));
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("B"));
    EXPECT_NEAR(HipsX(), 1.0f, 1e-5f);
}

TEST_F(AnimatorTest, InterruptedCrossFadeStartsFromThePoseShown)
{
    AnimatorController& c = NewController();
    const int layer = c.AddLayer("Base");
    c.AddState(layer, "A", PoseClip("ClipA", "Hips", 0.0f));
    c.AddState(layer, "B", PoseClip("ClipB", "Hips", 1.0f));
    // C lies on the far side of A, at x = -1, so that a blend starting from A, from B or from the
    // interrupted pose gives a different x in each case.
    c.AddState(layer, "C", PoseClip("ClipC", "Hips", -1.0f));
    rig = &MakeRig();
    Animator& animator = rig->AddComponent<Animator>();
    animator.SetRuntimeAnimatorController(&c);
    engine.Step();
    animator.CrossFadeInFixedTime("B", 1.0f);
    engine.Step(30);
    const float shown = HipsX();
    EXPECT_NEAR(shown, 0.5f, 1e-4f);
    // Interrupts the fade from A to B halfway, at x = 0.5. B, the target of the broken fade, is
    // reported as current from now on, but the blend must start from the pose on screen or the
    // bone would jump.
    animator.CrossFadeInFixedTime("C", 1.0f);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("B"));
    engine.Step(30);
    // Halfway from the shown 0.5 to -1 is 0.25 - 0.5 = -0.25. Starting from B's own pose would
    // give 0 instead.
    EXPECT_NEAR(HipsX(), 0.5f * shown + 0.5f * -1.0f, 1e-4f);
    // Cross-fading again to the state already being faded to does not restart it.
    animator.CrossFadeInFixedTime("C", 1.0f);
    // 30 + 30 frames complete the 1 s fade to C. Had the repeated call started a new fade from
    // -0.25, the bone would only be halfway now, at -0.625.
    engine.Step(30);
    EXPECT_NEAR(HipsX(), -1.0f, 1e-4f);
}

TEST_F(AnimatorTest, PlayJumpsAndKeepsTimeOfAStateAlreadyPlaying)
{
    Animator& animator = TwoStateAnimator();
    engine.Step(30);
    // Without a start time, playing the state that already plays leaves its time alone: 30 frames
    // of a 1 s clip are 0.5. An explicit time of 0, as in the next call, does restart it.
    animator.Play("A");
    EXPECT_NEAR(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-3f);
    animator.Play("A", 0, 0.0f);
    EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
    animator.Play("B");
    engine.Step();
    EXPECT_NEAR(HipsX(), 1.0f, 1e-5f);
    animator.CrossFadeInFixedTime("A", 0.0f); // no duration: a jump
    EXPECT_FALSE(animator.IsInTransition(0));
}

TEST_F(AnimatorTest, UnknownStateWarnsAndChangesNothing)
{
    Animator& animator = TwoStateAnimator();
    engine.Step();
    // A missing state must leave a log entry as well as the old state; the message speaks of a
    // hash because states are looked up by the hash of their name.
    animator.Play("Missing");
    EXPECT_TRUE(engine.HasLogContaining(LogLevel::Warning, "Play found no state with hash"));
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("A"));
}

// --- Events ---

struct EventCase
{
    // Shown in failure messages and also turned into the test's name, so it has to stay unique
    // within the suite.
    const char* name;
    bool loop;
    float stateSpeed;
    float animatorSpeed;
    // Unscaled engine time to run. The cases stop clear of an event, for example at 2.6 s and not
    // at 2.5 s, so that rounding of the frame times cannot decide whether the last event is
    // counted.
    double runSeconds;
    std::vector<float> expectedTimes; // scaled seconds at which "Hit" arrives
};

// Adds the EventCase parameter to the common fixture; one test body then covers looping, state
// speed and animator speed.
class AnimatorEventTest : public AnimationFixture, public ::testing::WithParamInterface<EventCase>
{
};

TEST_P(AnimatorEventTest, EventsFireOnceEachTimeTheirTimeIsPassed)
{
    const EventCase& c = GetParam();
    AnimationClip& clip = NewClip("Swing", 1.0f, c.loop);
    clip.AddPositionKey("Hips", 0.0f, Vector3{0.0f});
    // The event sits in the middle of a 1 s clip and carries a float, an int and a string, so that
    // the loop below can tell whether the whole payload reaches the receiver.
    clip.AddEvent(0.5f, "Hit", 2.5f, 7, "heavy");
    AnimatorController& controller = NewController();
    controller.AddState(controller.AddLayer("Base"), "Swing", &clip, c.stateSpeed);
    GameObject& rig = MakeRig();
    auto& recorder = rig.AddComponent<EventRecorder>();
    Animator& animator = rig.AddComponent<Animator>();
    animator.SetRuntimeAnimatorController(&controller);
    animator.SetSpeed(c.animatorSpeed);

    engine.StepSeconds(c.runSeconds);
    // Must be an ASSERT: the loop indexes entries by the size of expectedTimes and would read past
    // the end if fewer events had arrived.
    ASSERT_EQ(recorder.entries.size(), c.expectedTimes.size()) << c.name;
    for (std::size_t i = 0; i < c.expectedTimes.size(); ++i)
    {
        // An event is delivered by the frame that passes its time, so it may be recorded up to one
        // frame late; the extra 1e-4 covers rounding.
        EXPECT_NEAR(recorder.entries[i].time, c.expectedTimes[i], engine.FrameTime() + 1e-4f) << c.name << " #" << i;
        EXPECT_EQ(recorder.entries[i].name, "Hit");
        EXPECT_FLOAT_EQ(recorder.entries[i].floatParameter, 2.5f);
        EXPECT_EQ(recorder.entries[i].intParameter, 7);
        EXPECT_EQ(recorder.entries[i].stringParameter, "heavy");
    }
}

INSTANTIATE_TEST_SUITE_P(Timing, AnimatorEventTest,
                         ::testing::Values(EventCase{"once", false, 1.0f, 1.0f, 2.5, {0.5f}},
                                           EventCase{"looping", true, 1.0f, 1.0f, 2.6, {0.5f, 1.5f, 2.5f}},
                                           EventCase{"state speed 2", true, 2.0f, 1.0f, 1.1, {0.25f, 0.75f}},
                                           EventCase{"animator speed 2", false, 1.0f, 2.0f, 1.1, {0.25f}},
                                           EventCase{"before its time", true, 1.0f, 1.0f, 0.4, {}}),
                         [](const ::testing::TestParamInfo<EventCase>& info)
                         {
                             // GoogleTest accepts only letters, digits and underscores in a
                             // parameter name, so the spaces of "state speed 2" have to be
                             // replaced.
                             std::string name = info.param.name;
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

TEST_F(AnimatorTest, EventAtTheStartFiresWhenTheStateIsEntered)
{
    AnimationClip& clip = NewClip("Start", 1.0f, false);
    clip.AddPositionKey("Hips", 0.0f, Vector3{0.0f});
    // An event at time 0 lies exactly on the edge of the first step. A test for times strictly
    // after the step's start would miss it, and one that took in both ends at the wrong moment
    // could fire it twice; hence the exact count of 1 below.
    clip.AddEvent(0.0f, "Begin");
    AnimatorController& controller = NewController();
    const int layer = controller.AddLayer("Base");
    controller.AddState(layer, "Idle", PoseClip("Still", "Hips", 0.0f));
    controller.AddState(layer, "Start", &clip);
    rig = &MakeRig();
    auto& recorder = rig->AddComponent<EventRecorder>();
    Animator& animator = rig->AddComponent<Animator>();
    animator.SetRuntimeAnimatorController(&controller);
    // Idle plays first, so a count of 0 here shows that the event belongs to entering "Start" and
    // not to assigning the controller.
    engine.Step(5);
    EXPECT_EQ(recorder.Count("Begin"), 0);
    animator.Play("Start");
    engine.Step(5);
    EXPECT_EQ(recorder.Count("Begin"), 1);
}

TEST_F(AnimatorTest, EventsOfOneStepArriveInTimeOrderAndUnhandledOnesWarnOnce)
{
    AnimationClip& clip = NewClip("Combo", 1.0f, true);
    clip.AddPositionKey("Hips", 0.0f, Vector3{0.0f});
    // Added out of order on purpose, 0.3 before 0.1 before 0.2: delivery must follow the time, not
    // the order of the AddEvent calls.
    clip.AddEvent(0.3f, "Second");
    clip.AddEvent(0.1f, "First");
    clip.AddEvent(0.2f, "Nobody");
    AnimatorController& controller = NewController();
    controller.AddState(controller.AddLayer("Base"), "Combo", &clip);
    rig = &MakeRig();
    auto& recorder = rig->AddComponent<EventRecorder>();
    // Limits what the recorder handles. "Nobody" is left out and so has no receiver on this
    // object.
    recorder.accepted = {"First", "Second"};
    Animator& animator = rig->AddComponent<Animator>();
    animator.SetRuntimeAnimatorController(&controller);
    // Disabled so that time moves only through the two Step calls below.
    animator.SetEnabled(false);
    animator.Step(0.5f); // one step passes all three
    ASSERT_EQ(recorder.entries.size(), 2u);
    EXPECT_EQ(recorder.entries[0].name, "First");
    EXPECT_EQ(recorder.entries[1].name, "Second");
    // Goes from 0.5 to 1.5 of a looping 1 s clip and so passes the three events a second time. The
    // warning about "Nobody" must still be counted once, or a looping clip would fill the log.
    animator.Step(1.0f);
    EXPECT_EQ(engine.CountLogs(LogLevel::Warning), 1) << engine.DumpLogs();
    EXPECT_TRUE(engine.HasLogContaining(LogLevel::Warning, "event 'Nobody' of clip 'Combo' has no receiver"));
}

// Receiver that destroys its own GameObject from inside an event callback, the hardest moment for
// the Animator that is still dispatching.
class SelfDestroyer final : public Component
{
public:
    bool OnMessage(std::string_view name, const MessageArgs&) override
    {
        // The destruction is immediate, not left to the end of the frame, so this component must
        // be treated as gone once the call returns. Nothing after it may touch a member; returning
        // a constant does not.
        if (name == "Die")
            Engine::Current().DestroyImmediate(GetGameObject());
        return true;
    }
};

TEST_F(AnimatorTest, AReceiverThatDestroysTheObjectEndsTheDispatch)
{
    AnimationClip& clip = NewClip("Death", 1.0f, false);
    clip.AddPositionKey("Hips", 0.0f, Vector3{0.0f});
    clip.AddEvent(0.1f, "Die");
    // Falls in the same 0.5 s step as "Die", so there is still an event waiting when the object
    // disappears. The dispatch has to stop there instead of going on with a destroyed Animator.
    clip.AddEvent(0.2f, "After");
    AnimatorController& controller = NewController();
    controller.AddState(controller.AddLayer("Base"), "Death", &clip);
    rig = &MakeRig();
    rig->AddComponent<SelfDestroyer>();
    // A Ref turns false when its object is destroyed, which a plain reference could not show. The
    // check after the step relies on this.
    Ref<Animator> animator(rig->AddComponent<Animator>());
    animator->SetRuntimeAnimatorController(&controller);
    animator->SetEnabled(false);
    animator->Step(0.5f);
    EXPECT_FALSE(animator);
    // A further frame shows that the engine runs on without the destroyed object. The rig pointer
    // is stale by now and must not be used.
    engine.Step();
}

// --- Override controllers, layers, blend trees, parameters ---

TEST_F(AnimatorTest, OverrideControllerSwapsAClipByName)
{
    AnimatorController& controller = NewController();
    controller.AddState(controller.AddLayer("Base"), "Attack", PoseClip("Swing", "Hips", 1.0f));
    // Differs from "Swing" in x, in length and in having an event, so each of the three checks on
    // the armed rig can come only from the replacement.
    AnimationClip& heavy = PoseClip("HeavySwing", "Hips", 2.0f, 2.0f);
    heavy.AddEvent(0.5f, "Hit");
    AnimatorOverrideController sword("Sword", &controller);
    sword.SetOverride("Swing", &heavy);

    // Both rigs build on the same controller. The plain one must keep x = 1, which shows that the
    // override does not write its clip into the shared base.
    GameObject& plain = MakeRig("Plain");
    GameObject& armed = MakeRig("Armed");
    auto& recorder = armed.AddComponent<EventRecorder>();
    plain.AddComponent<Animator>().SetRuntimeAnimatorController(&controller);
    Animator& animator = armed.AddComponent<Animator>();
    animator.SetRuntimeAnimatorController(&sword);
    // 1.1 s passes the event at 0.5 s once; the clip lasts 2 s, so it cannot come round again.
    engine.StepSeconds(1.1);
    EXPECT_FLOAT_EQ(plain.GetTransform().Find("Hips")->LocalPosition().x, 1.0f);
    EXPECT_FLOAT_EQ(armed.GetTransform().Find("Hips")->LocalPosition().x, 2.0f);
    EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).length, 2.0f);
    EXPECT_EQ(recorder.Count("Hit"), 1);

    // Back to the default controller: the original clip plays again.
    animator.SetRuntimeAnimatorController(&controller);
    engine.Step();
    EXPECT_FLOAT_EQ(armed.GetTransform().Find("Hips")->LocalPosition().x, 1.0f);
}

// A switch between a base controller and its overrides keeps what plays; only the clips change.
class AnimatorControllerSwitchTest : public AnimatorTest
{
protected:
    // Base: "Idle" and "Run" on the first layer, "Swing" (speed from "AttackSpeed") on a masked upper layer.
    void SetUp() override
    {
        // Owned by the fixture, like the clips; this class keeps only the pointer. The first state
        // added to each layer, "Idle" and "None", is the one that plays at the start.
        base = &NewController("Base");
        base->AddParameter("AttackSpeed", AnimatorParameterType::Float, 1.0f);
        base->AddParameter("InCombat", AnimatorParameterType::Bool);
        base->AddParameter("Kills", AnimatorParameterType::Int);
        const int body = base->AddLayer("Base");
        base->AddState(body, "Idle", PoseClip("IdleClip", "Hips", 0.0f, 2.0f));
        base->AddState(body, "Run", PoseClip("RunClip", "Hips", 1.0f, 2.0f));
        // Weight 0 by default, so that the 0.75 set later can be told apart from a reset. The mask
        // lets the layer move only Hips/Spine and what hangs below it, which includes the arm read
        // by ArmX.
        upper = base->AddLayer("UpperBody", 0.0f);
        base->SetLayerMask(upper, {"Hips/Spine"});
        base->AddState(upper, "None", PoseClip("NoneClip", "Hips/Spine/Arm", 0.0f, 1.0f));
        AnimatorState& swing = base->AddState(upper, "Swing", PoseClip("SwingClip", "Hips/Spine/Arm", 1.0f, 1.0f));
        // The state's speed follows the parameter, so a lost AttackSpeed would show in the swing's
        // progress too, not only in GetFloat.
        swing._speedParameter = "AttackSpeed";
        sword = std::make_unique<AnimatorOverrideController>("Sword", base);
        // The three swing clips have the same length and bone but hold x = 1, 5 and 7, so ArmX
        // tells which controller's clip is playing while the normalised times stay comparable.
        sword->SetOverride("SwingClip", &PoseClip("SwordSwingClip", "Hips/Spine/Arm", 5.0f, 1.0f));
        axe = std::make_unique<AnimatorOverrideController>("Axe", base);
        axe->SetOverride("SwingClip", &PoseClip("AxeSwingClip", "Hips/Spine/Arm", 7.0f, 1.0f));

        rig = &MakeRig();
        animator = &rig->AddComponent<Animator>();
        animator->SetRuntimeAnimatorController(base);
        engine.Step();
        // Mid-swing with a run under it, every kind of parameter moved off its default.
        animator->Play("Run", 0);
        animator->Play("Swing", upper);
        animator->SetLayerWeight(upper, 0.75f);
        animator->SetFloat("AttackSpeed", 0.5f);
        animator->SetBool("InCombat", true);
        animator->SetInteger("Kills", 3);
        // Leaves both layers a quarter of the way in: "Run" has played 0.5 s of 2 s, and "Swing"
        // 0.5 s at half speed of 1 s. Non-zero times are needed, or a restart on a switch would go
        // unseen.
        engine.StepSeconds(0.5);
    }

    // Equals the swing clip's x times the weight of the upper layer, since no clip on the first
    // layer keys the arm: 7 * 0.75 = 5.25 with the axe.
    float ArmX() const { return rig->GetTransform().Find("Hips/Spine/Arm")->LocalPosition().x; }

    // Snapshot of what a switch between related controllers has to keep: parameters, layer weight,
    // and the state and time on both layers. Anything new that should survive a switch belongs
    // here, in Now and in ExpectSame.
    struct Shown
    {
        float attackSpeed;
        bool inCombat;
        int kills;
        float weight;
        int bodyState;
        float bodyTime;
        int upperState;
        float upperTime;
    };
    // The initialisers follow the order of the fields in Shown; a reordered field would be filled
    // with the wrong value, often without an error, as several types repeat.
    Shown Now() const
    {
        return {animator->GetFloat("AttackSpeed"),
                animator->GetBool("InCombat"),
                animator->GetInteger("Kills"),
                animator->GetLayerWeight(upper),
                animator->GetCurrentAnimatorStateInfo(0).shortNameHash,
                animator->GetCurrentAnimatorStateInfo(0).normalizedTime,
                animator->GetCurrentAnimatorStateInfo(upper).shortNameHash,
                animator->GetCurrentAnimatorStateInfo(upper).normalizedTime};
    }
    // Meant for two snapshots with no step between them; the times are compared almost exactly and
    // would differ after a single frame.
    void ExpectSame(const Shown& before, const Shown& after) const
    {
        EXPECT_FLOAT_EQ(after.attackSpeed, before.attackSpeed);
        EXPECT_EQ(after.inCombat, before.inCombat);
        EXPECT_EQ(after.kills, before.kills);
        EXPECT_FLOAT_EQ(after.weight, before.weight);
        EXPECT_EQ(after.bodyState, before.bodyState);
        EXPECT_FLOAT_EQ(after.bodyTime, before.bodyTime);
        EXPECT_EQ(after.upperState, before.upperState);
        EXPECT_FLOAT_EQ(after.upperTime, before.upperTime);
    }

    AnimatorController* base = nullptr;
    // Held by pointer so that a test can free an override while the Animator lives on.
    std::unique_ptr<AnimatorOverrideController> sword;
    std::unique_ptr<AnimatorOverrideController> axe;
    Animator* animator = nullptr;
    // Index of the masked layer, valid after SetUp; -1 until then.
    int upper = -1;
};

TEST_F(AnimatorControllerSwitchTest, ToAnOverrideAndBackKeepsParametersStatesAndTimes)
{
    const Shown start = Now();
    // These guard the set-up itself. If the states were wrong here, comparing before with after
    // could pass without proving anything.
    ASSERT_EQ(start.bodyState, Animator::StringToHash("Run"));
    ASSERT_EQ(start.upperState, Animator::StringToHash("Swing"));
    ASSERT_NEAR(start.upperTime, 0.25f, 1e-3f); // half a second at half speed

    // Covers base to override and then override to override. Nothing is stepped in between, so the
    // kept values must hold right after the call, not only after the next frame.
    for (AnimatorOverrideController* next : {sword.get(), axe.get()})
    {
        SCOPED_TRACE(next->Name());
        const Shown before = Now();
        animator->SetRuntimeAnimatorController(next);
        ExpectSame(before, Now());
    }
    // The new clip plays from the kept time at the kept speed: 0.2 s at half speed is a tenth of the swing.
    engine.StepSeconds(0.2);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(upper).normalizedTime, 0.35f, 1e-3f);
    EXPECT_FLOAT_EQ(ArmX(), 7.0f * 0.75f);

    const Shown before = Now();
    animator->SetRuntimeAnimatorController(base);
    ExpectSame(before, Now());
    engine.Step();
    // The base clip's x of 1 at the kept weight of 0.75. The time carries on from before the
    // switch, so "Swing" is still the current state.
    EXPECT_FLOAT_EQ(ArmX(), 1.0f * 0.75f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(upper).IsName("Swing"));
}

// A fighter sets the weapon's attack speed and then switches to the weapon's override in the same frame; the
// override he left may be freed at once.
TEST_F(AnimatorControllerSwitchTest, TheAttackSpeedSetJustBeforeASwitchStays)
{
    animator->SetRuntimeAnimatorController(sword.get());
    engine.Step();
    animator->SetFloat("AttackSpeed", 2.0f);
    animator->SetRuntimeAnimatorController(axe.get());
    // The Animator has moved on to the axe and may no longer refer to the sword. The switches and
    // steps that follow would show it if parameters or clips were still read from there.
    sword.reset();
    // Changes the value again and makes two switches without a step between them; the 3 must come
    // through both, although no frame has yet used it.
    animator->SetFloat("AttackSpeed", 3.0f);
    animator->SetRuntimeAnimatorController(base);
    animator->SetRuntimeAnimatorController(axe.get());
    engine.Step();
    EXPECT_FLOAT_EQ(animator->GetFloat("AttackSpeed"), 3.0f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(upper).IsName("Swing"));

    const float before = animator->GetCurrentAnimatorStateInfo(upper).normalizedTime;
    engine.StepSeconds(0.1);
    // 0.1 s at speed 3 is 0.3 of the 1 s swing, so the kept parameter also drives the playback.
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(upper).normalizedTime, before + 0.3f, 1e-3f);
    EXPECT_FLOAT_EQ(ArmX(), 7.0f * 0.75f);
}

TEST_F(AnimatorControllerSwitchTest, ACrossFadeUnderWayGoesOnOverTheSwitch)
{
    // Fades the first layer from "Run" to "Idle"; the third argument picks the layer. After 0.5 s
    // it is half done, and the switch must keep that progress as well as the target.
    animator->CrossFadeInFixedTime("Idle", 1.0f, 0);
    engine.StepSeconds(0.5);
    ASSERT_TRUE(animator->IsInTransition(0));
    const float progress = animator->GetAnimatorTransitionInfo(0).normalizedTime;
    animator->SetRuntimeAnimatorController(sword.get());
    EXPECT_TRUE(animator->IsInTransition(0));
    EXPECT_TRUE(animator->GetNextAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_FLOAT_EQ(animator->GetAnimatorTransitionInfo(0).normalizedTime, progress);
    // 0.5 s + 0.6 s exceeds the 1 s fade. If the switch had restarted it, the transition would
    // still be running here.
    engine.StepSeconds(0.6);
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
}

TEST_F(AnimatorControllerSwitchTest, ToAnotherBaseStartsFromTheDefaults)
{
    AnimatorController& other = NewController("Other");
    // Has the same parameter and an "Idle" state of the same name as the first base. Matching
    // names must not be enough to carry values over: AttackSpeed reads 1, not the 0.5 set earlier.
    other.AddParameter("AttackSpeed", AnimatorParameterType::Float, 1.0f);
    other.AddState(other.AddLayer("Base"), "Idle", PoseClip("OtherIdleClip", "Hips", 3.0f));
    animator->SetRuntimeAnimatorController(&other);
    EXPECT_FLOAT_EQ(animator->GetFloat("AttackSpeed"), 1.0f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);

    // Nor does an override of the first base carry the other's playback over.
    animator->SetFloat("AttackSpeed", 0.25f);
    engine.Step();
    // The sword builds on the first base, not on "Other", so this starts afresh as well. It
    // returns to "Idle" and a speed of 1, not to the "Run" and 0.5 that were showing before the
    // detour.
    animator->SetRuntimeAnimatorController(sword.get());
    EXPECT_FLOAT_EQ(animator->GetFloat("AttackSpeed"), 1.0f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
}

TEST_F(AnimatorTest, MaskedUpperLayerBlendsOnlyItsBonesByItsWeight)
{
    AnimatorController& c = NewController();
    const int base = c.AddLayer("Base");
    AnimationClip& walk = NewClip("Walk", 1.0f, true);
    // Both clips key the leg and the arm, so the mask alone decides that the upper layer moves
    // only the arm.
    walk.AddPositionKey("Hips/LegL", 0.0f, Vector3{1.0f, 0.0f, 0.0f});
    walk.AddPositionKey("Hips/Spine/Arm", 0.0f, Vector3{1.0f, 0.0f, 0.0f});
    c.AddState(base, "Walk", &walk);
    const int upper = c.AddLayer("UpperBody", 0.0f);
    c.SetLayerMask(upper, {"Hips/Spine"});
    AnimationClip& swing = NewClip("Swing", 1.0f, true);
    swing.AddPositionKey("Hips/LegL", 0.0f, Vector3{3.0f, 0.0f, 0.0f});
    swing.AddPositionKey("Hips/Spine/Arm", 0.0f, Vector3{3.0f, 0.0f, 0.0f});
    c.AddState(upper, "Swing", &swing);

    rig = &MakeRig();
    Animator& animator = rig->AddComponent<Animator>();
    animator.SetRuntimeAnimatorController(&c);
    auto arm = [&] { return rig->GetTransform().Find("Hips/Spine/Arm")->LocalPosition().x; };
    auto leg = [&] { return rig->GetTransform().Find("Hips/LegL")->LocalPosition().x; };
    engine.Step();
    EXPECT_FLOAT_EQ(animator.GetLayerWeight(upper), 0.0f);
    EXPECT_FLOAT_EQ(arm(), 1.0f);
    animator.SetLayerWeight(upper, 0.5f);
    engine.Step();
    // The arm goes halfway from the base layer's 1 to the upper layer's 3, which is 2. The leg
    // lies outside the mask and stays at 1.
    EXPECT_FLOAT_EQ(arm(), 2.0f);
    EXPECT_FLOAT_EQ(leg(), 1.0f);
    // Out of range on purpose: a weight of 4 is limited to 1.
    animator.SetLayerWeight(upper, 4.0f);
    animator.SetLayerWeight(0, 0.0f); // the first layer always weighs 1
    EXPECT_FLOAT_EQ(animator.GetLayerWeight(upper), 1.0f);
    EXPECT_FLOAT_EQ(animator.GetLayerWeight(0), 1.0f);
    EXPECT_EQ(animator.GetLayerIndex("UpperBody"), upper);
    EXPECT_EQ(animator.GetLayerName(upper), "UpperBody");
}

TEST_F(AnimatorTest, LocomotionBlendTreeFollowsVelocityParameters)
{
    AnimatorController& c = NewController();
    c.AddParameter("VelocityX", AnimatorParameterType::Float);
    c.AddParameter("VelocityZ", AnimatorParameterType::Float);
    BlendTree tree;
    tree._type = BlendTreeType::Freeform2D;
    tree._parameter = "VelocityX";
    tree._parameterY = "VelocityZ";
    struct Child
    {
        const char* clip;
        Vector2 position;
        float x;
    };
    // The children stand at the origin and one unit along each axis, and each holds a different x,
    // so the blended x shows which child was picked.
    for (const Child& child :
         {Child{"Idle", {0, 0}, 0.0f}, Child{"Forward", {0, 1}, 1.0f}, Child{"Right", {1, 0}, 2.0f},
          Child{"Left", {-1, 0}, 3.0f}, Child{"Back", {0, -1}, 4.0f}})
        tree._children.push_back({&PoseClip(child.clip, "Hips", child.x), 0.0f, child.position, 1.0f});
    c.AddBlendState(c.AddLayer("Base"), "Moving", tree);
    rig = &MakeRig();
    Animator& animator = rig->AddComponent<Animator>();
    animator.SetRuntimeAnimatorController(&c);

    struct Sample
    {
        float vx, vz, x;
    };
    // The first three samples hit a child exactly. (0, 0.5) lies midway between Idle and Forward
    // and gives 0.5; (0, 2) lies beyond Forward and must stay at 1 instead of overshooting.
    for (const Sample s :
         {Sample{0, 0, 0.0f}, Sample{0, 1, 1.0f}, Sample{1, 0, 2.0f}, Sample{0, 0.5f, 0.5f}, Sample{0, 2, 1.0f}})
    {
        animator.SetFloat("VelocityX", s.vx);
        animator.SetFloat("VelocityZ", s.vz);
        engine.Step();
        EXPECT_NEAR(HipsX(), s.x, 1e-4f) << s.vx << ", " << s.vz;
    }
}

TEST_F(AnimatorTest, ABlendStatesLengthFollowsItsParameterWithinAndBetweenSteps)
{
    AnimatorController& c = NewController();
    c.AddParameter("Speed", AnimatorParameterType::Float);
    BlendTree tree;
    tree._type = BlendTreeType::Simple1D;
    tree._parameter = "Speed";
    // Walk lasts 1 s and Run 3 s, so the blended length is 1 + 2 * speed: 2 s at 0.5. The bone's x
    // equals the weight of Run, which is the speed itself.
    tree._children = {{&PoseClip("Walk", "Hips", 0.0f, 1.0f), 0.0f, {}, 1.0f},
                      {&PoseClip("Run", "Hips", 1.0f, 3.0f), 1.0f, {}, 1.0f}};
    c.AddBlendState(c.AddLayer("Base"), "Moving", tree);
    rig = &MakeRig();
    Animator& animator = rig->AddComponent<Animator>();
    animator.SetRuntimeAnimatorController(&c);
    // Goes up, down, repeats a value and returns to the first one, so a length remembered from an
    // earlier parameter value would show.
    for (const float speed : {0.0f, 1.0f, 0.5f, 0.5f, 0.0f})
    {
        animator.SetFloat("Speed", speed);
        // Read before the step: a length asked for right after SetFloat must already use the new
        // value, not the one of the last frame. The same check after the step covers the value
        // left by the update.
        EXPECT_NEAR(animator.GetCurrentAnimatorStateInfo(0).length, 1.0f + 2.0f * speed, 1e-5f) << speed;
        engine.Step();
        EXPECT_NEAR(animator.GetCurrentAnimatorStateInfo(0).length, 1.0f + 2.0f * speed, 1e-5f) << speed;
        EXPECT_NEAR(HipsX(), speed, 1e-4f) << speed;
    }
}

TEST_F(AnimatorTest, Simple1DBlendInterpolatesBetweenThresholds)
{
    BlendTree tree;
    tree._type = BlendTreeType::Simple1D;
    // Thresholds 0, 1 and 3 are unevenly spaced, so weights must come from the gap and not from
    // the index. The children have no clips, as only the weights are computed.
    tree._children = {{{}, 0.0f, {}, 1.0f}, {{}, 1.0f, {}, 1.0f}, {{}, 3.0f, {}, 1.0f}};
    // Takes one weight per child, so it must be at least as long as _children.
    float w[3];
    struct Case
    {
        float x, w0, w1, w2;
    };
    // Below the first and above the last threshold the end child gets the full weight. In between,
    // x = 0.25 gives 0.75 and 0.25, and x = 2 gives (2 - 1) / (3 - 1) = 0.5 to each neighbour.
    for (const Case c : {Case{-1, 1, 0, 0}, Case{0.25f, 0.75f, 0.25f, 0}, Case{2, 0, 0.5f, 0.5f}, Case{9, 0, 0, 1}})
    {
        tree.ComputeWeights(c.x, 0.0f, w);
        EXPECT_NEAR(w[0], c.w0, 1e-6f);
        EXPECT_NEAR(w[1], c.w1, 1e-6f);
        EXPECT_NEAR(w[2], c.w2, 1e-6f);
    }
}

TEST_F(AnimatorTest, SpeedParameterScalesTheStateAndItsReportedLength)
{
    AnimatorController& c = NewController();
    c.AddParameter("DefaultAttackSpeedMultiplier", AnimatorParameterType::Float, 1.0f);
    AnimatorState& attack = c.AddState(c.AddLayer("Base"), "Attack", &PoseClip("Swing", "Hips", 0.0f, 2.0f));
    attack._speedParameter = "DefaultAttackSpeedMultiplier";
    rig = &MakeRig();
    Animator& animator = rig->AddComponent<Animator>();
    animator.SetRuntimeAnimatorController(&c);
    animator.SetFloat("DefaultAttackSpeedMultiplier", 4.0f);
    // The 2 s clip at four times the speed takes 0.5 s. The reported length has to include the
    // parameter before any frame has run; 15 frames, 0.25 s, are then half of it.
    EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).length, 0.5f);
    EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).speedMultiplier, 4.0f);
    engine.Step(15);
    EXPECT_NEAR(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-4f);
}

TEST_F(AnimatorTest, AuthoredTransitionsFollowTriggersAndExitTimes)
{
    AnimatorController& c = NewController();
    c.AddParameter("Jump", AnimatorParameterType::Trigger);
    const int layer = c.AddLayer("Base");
    c.AddState(layer, "Idle", PoseClip("IdleClip", "Hips", 0.0f));
    c.AddState(layer, "Jump", PoseClip("JumpClip", "Hips", 1.0f, 0.5f, false));
    AnimatorTransition toJump;
    toJump._from = "";
    toJump._to = "Jump";
    // No duration makes this a jump, so the single step after SetTrigger already shows "Jump" as
    // the current state.
    toJump._duration = 0.0f;
    toJump._conditions = {{"Jump", AnimatorConditionMode::If, 0.0f}};
    c.AddTransition(layer, toJump);
    AnimatorTransition back;
    back._from = "Jump";
    back._to = "Idle";
    back._duration = 0.1f;
    back._hasExitTime = true;
    // Counted in lengths of the state, so 1 means the end of the 0.5 s clip. With no condition on
    // this transition, the exit time alone starts it.
    back._exitTime = 1.0f;
    c.AddTransition(layer, back);
    rig = &MakeRig();
    Animator& animator = rig->AddComponent<Animator>();
    animator.SetRuntimeAnimatorController(&c);
    engine.Step(3);
    animator.SetTrigger("Jump");
    engine.Step();
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Jump"));
    EXPECT_FALSE(animator.GetBool("Jump")); // the trigger was used up
    // Plays the jump to its end, where the way back begins; the 0.2 s after that outlast the short
    // fade to "Idle".
    engine.StepSeconds(0.5);
    EXPECT_TRUE(animator.IsInTransition(0));
    engine.StepSeconds(0.2);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Idle"));
}

TEST_F(AnimatorTest, UnknownParameterWarnsOnceAndReadsZero)
{
    Animator& animator = TwoStateAnimator();
    // Two writes and one read all name the missing parameter, yet only one warning may be logged.
    // The read gives 0, so the value written is not stored either.
    animator.SetFloat("VelocityX", 1.0f);
    animator.SetFloat("VelocityX", 2.0f);
    EXPECT_FLOAT_EQ(animator.GetFloat("VelocityX"), 0.0f);
    EXPECT_EQ(engine.CountLogs(LogLevel::Warning), 1);
    EXPECT_TRUE(engine.HasLogContaining(LogLevel::Warning, "parameter 'VelocityX' does not exist"));
}

// --- Stepping by hand, culling, missing bones ---

TEST_F(AnimatorTest, DisabledAnimatorFreezesAndCanBeSteppedByHand)
{
    Animator& animator = TwoStateAnimator();
    engine.Step();
    animator.SetEnabled(false);
    // Disabled, the Animator ignores these 30 frames: its time stays at the 1/60 from the one
    // frame before.
    engine.Step(30);
    const float frozen = animator.GetCurrentAnimatorStateInfo(0).normalizedTime;
    EXPECT_NEAR(frozen, 1.0f / 60.0f, 1e-5f);
    animator.Play("B", 0, 0.0f);
    // Play and Step still work while it is disabled, and Step writes the pose too. Once enabled
    // again, it goes on from the stepped time: 0.25 + 15 / 60 = 0.5.
    animator.Step(0.25f);
    EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f);
    EXPECT_FLOAT_EQ(HipsX(), 1.0f);
    animator.SetEnabled(true);
    engine.Step(15);
    EXPECT_NEAR(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-4f);
}

TEST_F(AnimatorTest, CullingWhileInvisible)
{
    AnimationClip& clip = PoseClip("Loop", "Hips", 1.0f);
    clip.AddEvent(0.5f, "Tick");
    AnimatorController& c = NewController();
    c.AddState(c.AddLayer("Base"), "Loop", &clip);

    struct Case
    {
        AnimatorCullingMode mode;
        bool posed;
        int ticks;
    };
    // The modes differ in what they drop while invisible: the first drops nothing, the second
    // skips the bones but still advances time and fires events, and the third does neither.
    for (const Case k :
         {Case{AnimatorCullingMode::AlwaysAnimate, true, 1}, Case{AnimatorCullingMode::CullUpdateTransforms, false, 1},
          Case{AnimatorCullingMode::CullCompletely, false, 0}})
    {
        GameObject& r = MakeRig();
        auto& recorder = r.AddComponent<EventRecorder>();
        Animator& animator = r.AddComponent<Animator>();
        animator.SetRuntimeAnimatorController(&c);
        animator.SetCullingMode(k.mode);
        animator.SetVisible(false);
        // Passes the event at 0.5 s once, so an Animator whose time runs on records exactly one
        // tick.
        engine.StepSeconds(0.6);
        EXPECT_EQ(r.GetTransform().Find("Hips")->LocalPosition().x == 1.0f, k.posed) << static_cast<int>(k.mode);
        EXPECT_EQ(recorder.Count("Tick"), k.ticks) << static_cast<int>(k.mode);
        Object::Destroy(r);
    }
}

TEST_F(AnimatorTest, BonesNotBelowTheAnimatorAreReportedAndSkipped)
{
    AnimatorController& c = NewController();
    AnimationClip& clip = PoseClip("Tail", "Hips/Tail", 1.0f);
    // The same clip also keys a bone that does exist. It must still be posed, so one missing bone
    // may not drop the whole clip.
    clip.AddPositionKey("Hips", 0.0f, Vector3{2.0f, 0.0f, 0.0f});
    c.AddState(c.AddLayer("Base"), "Wag", &clip);
    rig = &MakeRig();
    rig->AddComponent<Animator>().SetRuntimeAnimatorController(&c);
    engine.Step();
    EXPECT_TRUE(engine.HasLogContaining(LogLevel::Warning, "no bone 'Hips/Tail' below it"));
    EXPECT_FLOAT_EQ(HipsX(), 2.0f);
}

TEST_F(AnimatorTest, RebindRestoresTheBoundPose)
{
    Animator& animator = TwoStateAnimator();
    // Set after the controller was assigned but before the first step. Rebind later brings back
    // this 7, so the pose to restore must not be captured as early as the assignment.
    rig->GetTransform().Find("Hips")->SetLocalPosition(Vector3{7.0f, 0.0f, 0.0f});
    animator.Play("B");
    engine.Step();
    EXPECT_FLOAT_EQ(HipsX(), 1.0f);
    // Takes effect without a step: the bone is back and the layer is in its default state again
    // right after the call.
    animator.Rebind();
    EXPECT_FLOAT_EQ(HipsX(), 7.0f);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("A"));
}

TEST_F(AnimatorTest, SteadyStateStepsAllocateNothing)
{
    AnimatorController& c = NewController();
    c.AddParameter("VelocityX", AnimatorParameterType::Float);
    c.AddParameter("VelocityZ", AnimatorParameterType::Float);
    const int layer = c.AddLayer("Base");
    BlendTree tree;
    tree._type = BlendTreeType::Freeform2D;
    tree._parameter = "VelocityX";
    tree._parameterY = "VelocityZ";
    tree._children = {{&PoseClip("I", "Hips", 0.0f), 0, {0, 0}, 1}, {&PoseClip("F", "Hips/LegL", 1.0f), 0, {0, 1}, 1}};
    c.AddBlendState(layer, "Moving", tree);
    c.AddState(layer, "Idle", PoseClip("Still", "Hips", 0.0f));
    const int upper = c.AddLayer("Upper", 1.0f);
    c.AddState(upper, "Swing", PoseClip("SwingClip", "Hips/Spine/Arm", 1.0f));
    std::vector<Animator*> animators;
    for (int i = 0; i < 20; ++i)
    {
        Animator& a = MakeRig().AddComponent<Animator>();
        a.SetRuntimeAnimatorController(&c);
        animators.push_back(&a);
    }
    // Lets work done on first use, such as binding and growing buffers, allocate before counting
    // starts.
    engine.Step(3); // warm up
    // Counts from here on, so everything that allocates by itself, like the animators vector, has
    // to be built above.
    AllocationScope scope;
    for (int frame = 0; frame < 60; ++frame)
    {
        for (Animator* a : animators)
        {
            // Sweeps from 0 to 0.9 and starts over, so the blend weights change between frames and
            // have to be computed anew.
            a->SetFloat("VelocityZ", static_cast<float>(frame % 10) / 10.0f);
            // Starts fades at frames 0, 20 and 40, to Idle, Moving and Idle. A fade of 0.15 s
            // takes 9 frames and ends before the next one, so starting, running and finishing a
            // fade all fall inside the counted stretch.
            if (frame % 20 == 0)
                a->CrossFadeInFixedTime(frame % 40 == 0 ? "Idle" : "Moving", 0.15f);
        }
        engine.Step();
    }
    EXPECT_EQ(scope.Count(), 0u);
}

} // namespace
} // namespace engine::testing
