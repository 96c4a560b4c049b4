// A timeline played on a scene: the pose at a time (activation, transform keys), states played once at their
// clips' starts, markers raised once each, in order, also within one long step; the three wraps, Stop, a
// timeline of length 0, paths the scene lacks, and what reading a timeline's file refuses.

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/ConfigurationError.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/serialize/ContentError.h"
#include "engine/serialize/JsonFieldReader.h"
#include "engine/testing/AllocationCounter.h"
#include "engine/testing/TestEngine.h"
#include "engine/timeline/Timeline.h"
#include "engine/timeline/TimelinePlayback.h"
#include "engine/timeline/TimelineSystem.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace
{

using namespace engine;
using engine::testing::TestEngine;

// Builds a timeline from JSON text held in the test. The name also makes the file name, so "Bad"
// has errors report "Bad.json". A refusal leaves as an exception, and the unique_ptr then frees
// the half-read timeline.
std::unique_ptr<Timeline> ReadTimeline(const std::string& json, const std::string& name = "Cut")
{
    auto timeline = std::make_unique<Timeline>(name);
    JsonFieldReader reader(name + ".json", nullptr);
    reader.SetObjectPath(name);
    timeline->ReadFields(JsonFieldReader::Parse(json, name + ".json"), reader);
    return timeline;
}

// Props/Banner shown over [1, 3); Rig/Camera from x 0 at 0 s to x 4 turned 90° about y at 2 s; the elder's
// animator (on Elder/Visual) plays "B" at 1 s; markers "start" at 0, "a" at 1, and "b", "c" at 2.5 on two tracks.
constexpr const char* SceneTimeline = R"({
  "_duration": 4,
  "_activationTracks": [{"name": "Banner", "path": "Props/Banner", "clips": [{"start": 1, "duration": 2}]}],
  "_transformTracks": [{"name": "Camera", "path": "Rig/Camera", "keys": [
      {"time": 0, "position": [0, 1, 0], "rotation": [0, 0, 0]},
      {"time": 2, "position": [4, 1, 0], "rotation": [0, 90, 0]}]}],
  "_animatorTracks": [{"name": "Elder", "path": "Elder", "clips": [{"start": 1, "duration": 1, "state": "B"}]}],
  "_signalTracks": [
      {"name": "Main", "markers": [{"time": 0, "name": "start"}, {"time": 2.5, "name": "b"}]},
      {"name": "Other", "markers": [{"time": 2.5, "name": "c"}, {"time": 1, "name": "a"}]}]
})";

// Gives each test a new stage: Props/Banner hidden, the Camera under a Rig moved to x 10, and an
// Animator with states A and B on Elder/Visual. The animator sits one level below the bound path
// "Elder", so a test that reaches state B also covers the search below the named object.
class TimelineTest : public ::testing::Test
{
protected:
    TimelineTest()
    {
        engine->AddModule<TimelineSystem>();
        engine->AddModule<AnimationSystem>();
        engine->Scenes().RegisterScene("Stage", [](Scene&) {});
        engine.LoadScene("Stage");
        Scene& scene = Stage();
        GameObject& props = scene.CreateGameObject("Props");
        banner = &scene.CreateGameObject("Banner", &props.GetTransform());
        // Hidden from the outset, so a shown banner can only be the timeline's doing.
        banner->SetActive(false);
        GameObject& rig = scene.CreateGameObject("Rig");
        // The offset tells local from world space: a key at x 4 must put the camera at world x 14.
        rig.GetTransform().SetPosition(Vector3{10.0f, 0.0f, 0.0f});
        camera = &scene.CreateGameObject("Camera", &rig.GetTransform());
        GameObject& elder = scene.CreateGameObject("Elder");
        GameObject& visual = scene.CreateGameObject("Visual", &elder.GetTransform());

        controller = std::make_unique<AnimatorController>("Elder");
        const int layer = controller->AddLayer("Base");
        // The controller gets raw pointers, so ownership stays with clips. Each clip is 2 s long,
        // which makes 0.125 s of animation a normalized time of 0.0625.
        for (const char* state : {"A", "B"})
        {
            clips.push_back(std::make_unique<AnimationClip>(state, 2.0f, true));
            controller->AddState(layer, state, clips.back().get());
        }
        animator = &visual.AddComponent<Animator>();
        animator->SetRuntimeAnimatorController(controller.get());

        // Records the names in the order they are raised, repeats included. The subscription
        // outlasts each Play, so a test with several plays clears signals itself when it wants to
        // count afresh.
        playback.SignalReached.Subscribe([this](const std::string& name) { signals.push_back(name); });
    }

    Scene& Stage() { return *engine->Scenes().ActiveScene(); }
    // Layer 0 is "Base", the one layer the constructor adds.
    bool InState(const char* state) const { return animator->GetCurrentAnimatorStateInfo(0).IsName(state); }

    // Assets first: they outlive the scene that uses them.
    std::vector<std::unique_ptr<AnimationClip>> clips;
    // Members are destroyed in reverse order of declaration, so the controller goes before the
    // clips it points to.
    std::unique_ptr<AnimatorController> controller;
    // Read before the engine below is built, because members are initialised in the order they are
    // declared.
    std::unique_ptr<Timeline> timeline = ReadTimeline(SceneTimeline);
    TestEngine engine;
    // Declared after the engine and so destroyed before it, while the timeline system and the
    // scene still exist.
    TimelinePlayback playback;
    std::vector<std::string> signals;
    GameObject* banner = nullptr;
    GameObject* camera = nullptr;
    Animator* animator = nullptr;
};

using Names = std::vector<std::string>;

TEST_F(TimelineTest, EachStepSetsThePoseAtItsTimeThenPlaysTheStatesAndRaisesTheMarkersItPassedOnce)
{
    struct Case
    {
        const char* name;
        // Seconds given to Advance, one call for each entry; an empty list checks what Play does
        // by itself.
        std::vector<double> steps;
        bool bannerShown;
        float cameraX;
        float cameraYaw;
        bool playedB;
        Names signals;
    };
    // A step takes in the markers at its end but not those at its start, or "a" would come twice
    // when one step ends at 1 and the next begins there. Time 0 is the exception, taken in by the
    // first step even if that step is 0 long. Markers go by time over all tracks, and equal times
    // by track order: "b" before "c". The banner's clip is half open, so at exactly 3 s it is
    // hidden again.
    const Case cases[] = {
        {"at Play, before any step", {}, false, 0.0f, 0.0f, false, {}},
        {"the first step takes in 0", {0.25}, false, 0.5f, 11.25f, false, {"start"}},
        {"a step of no time still takes in 0", {0.0}, false, 0.0f, 0.0f, false, {"start"}},
        {"a clip and a marker at a step's end", {0.5, 0.5}, true, 2.0f, 45.0f, true, {"start", "a"}},
        {"past the clip start", {0.5, 0.75}, true, 2.5f, 56.25f, true, {"start", "a"}},
        {"held after the last key", {0.25, 2.5}, true, 4.0f, 90.0f, true, {"start", "a", "b", "c"}},
        {"one long step passes everything in order", {3.0}, false, 4.0f, 90.0f, true, {"start", "a", "b", "c"}},
        {"many short steps raise each marker once",
         {0.125, 0.125, 0.25, 0.5, 1.0, 0.5, 0.5},
         false,
         4.0f,
         90.0f,
         true,
         {"start", "a", "b", "c"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        signals.clear();
        // Puts back state A, because the case before may have left the animator in B and playing
        // the timeline from 0 does not undo that.
        animator->Play("A", -1, 0.0f);
        // Nothing stops the playback between cases. Play on a running playback has to start over
        // at 0, with the pose of that time: the camera's y of 1 comes from the keys, so the case
        // without steps shows that Play itself sets the pose.
        playback.Play(*timeline, Stage(), TimelineWrapMode::Hold);
        for (double step : c.steps)
            playback.Advance(step);
        EXPECT_EQ(banner->ActiveSelf(), c.bannerShown);
        EXPECT_NEAR(camera->GetTransform().LocalPosition().x, c.cameraX, 1e-5f);
        EXPECT_NEAR(camera->GetTransform().LocalPosition().y, 1.0f, 1e-5f);
        // A wider tolerance than for positions, since the angle is in degrees and is worked back
        // from a rotation.
        EXPECT_NEAR(camera->GetTransform().LocalEulerAngles().y, c.cameraYaw, 1e-3f);
        EXPECT_EQ(InState("B"), c.playedB);
        EXPECT_EQ(signals, c.signals);
    }
    // The keys are in the parent's space.
    EXPECT_NEAR(camera->GetTransform().Position().x, 14.0f, 1e-5f);
}

// B's clip covers 1 s to 2 s. Setting the state again on each step within the clip would override
// whatever the controller or other code has chosen since.
TEST_F(TimelineTest, AStateIsPlayedOnceAtItsClipsStartFromItsBeginning)
{
    playback.Play(*timeline, Stage());
    playback.Advance(1.0);
    // The first step ends exactly on the clip's start, and that is enough to play the state.
    ASSERT_TRUE(InState("B"));
    // Still 0, because Advance moves the timeline only; the animators move on when the engine
    // steps.
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
    // Whatever the controller does next is left alone by the later steps.
    animator->Play("A", -1, 0.0f);
    // Eight steps of 0.125 s go from 1 s to 2 s, over the whole of B's clip.
    for (int i = 0; i < 8; ++i)
        playback.Advance(0.125);
    EXPECT_TRUE(InState("A"));
}

TEST_F(TimelineTest, TheEngineStepsItInScaledTimeBeforeTheAnimatorsSoAStateStartsInTheFrameItsClipDoes)
{
    // A frame is 0.25 * 0.5 = 0.125 s of scaled time, so the eighth frame ends at 1 s, on B's
    // start. These fractions are exact in binary, which lets the time be compared without a
    // tolerance. Were the animators stepped first, B would still stand at 0 after that frame.
    engine.SetFrameTime(0.25f);
    Time::SetTimeScale(0.5f);
    playback.Play(*timeline, Stage());
    engine.Step(8); // 1 s of scaled time
    EXPECT_DOUBLE_EQ(playback.Time(), 1.0);
    EXPECT_EQ(signals, (Names{"start", "a"}));
    ASSERT_TRUE(InState("B"));
    // Played during this frame's Update, then advanced by this frame's animation step.
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.125f / 2.0f, 1e-5f);
    // Half the way to the key at 2 s; unscaled time would have reached 2 s and x 4.
    EXPECT_NEAR(camera->GetTransform().LocalPosition().x, 2.0f, 1e-5f);
}

TEST_F(TimelineTest, TheWrapDecidesWhatTheEndDoes)
{
    // Markers at both ends show which side of a wrap each belongs to. The banner's clip would end
    // at 1.5 s, beyond the length of 1 s; that is accepted, and the banner is still shown at the
    // end.
    auto looped = ReadTimeline(R"({"_duration": 1, "_signalTracks": [{"name": "Beat",
        "markers": [{"time": 0, "name": "s"}, {"time": 0.5, "name": "m"}, {"time": 1, "name": "e"}]}],
        "_activationTracks": [{"name": "Banner", "path": "Props/Banner", "clips": [{"start": 0.5, "duration": 1}]}]})",
                               "Beat");
    struct Case
    {
        const char* name;
        TimelineWrapMode wrap;
        std::vector<double> steps;
        Names signals;
        bool playing;
        // With None, the time goes back to 0 once the end is reached, although the pose stays that
        // of the end. Hold keeps reporting 1.0.
        double time;
        bool bannerShown;
    };
    // A loop raises the end's markers and then the start's within the same step. Steps 0.25 and
    // 2.5 add up to 2.75 s: "s", then "m" and "e" of the first pass, all three of the second, and
    // "s" and "m" of the third, which stands at 0.75. A step landing on 1.0 already counts as 0 of
    // the next pass, where the banner is hidden.
    const Case cases[] = {
        {"none stops at the end, with the last pose",
         TimelineWrapMode::None,
         {0.25, 0.25, 0.25, 0.25},
         {"s", "m", "e"},
         false,
         0.0,
         true},
        {"none reached within a long step", TimelineWrapMode::None, {5.0}, {"s", "m", "e"}, false, 0.0, true},
        {"hold stays at the end", TimelineWrapMode::Hold, {0.5, 0.5, 0.5, 0.5}, {"s", "m", "e"}, true, 1.0, true},
        {"loop goes on from the start",
         TimelineWrapMode::Loop,
         {0.25, 0.25, 0.25, 0.25, 0.25, 0.25},
         {"s", "m", "e", "s", "m"},
         true,
         0.5,
         true},
        {"loop over whole passes in one step",
         TimelineWrapMode::Loop,
         {0.25, 2.5},
         {"s", "m", "e", "s", "m", "e", "s", "m"},
         true,
         0.75,
         true},
        {"loop landing on the end starts the next pass",
         TimelineWrapMode::Loop,
         {1.0},
         {"s", "m", "e", "s"},
         true,
         0.0,
         false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        signals.clear();
        // The Hold and Loop cases are still running when the next case begins, so this also
        // replaces a playing timeline.
        playback.Play(*looped, Stage(), c.wrap);
        for (double step : c.steps)
            playback.Advance(step);
        EXPECT_EQ(signals, c.signals);
        EXPECT_EQ(playback.IsPlaying(), c.playing);
        EXPECT_DOUBLE_EQ(playback.Time(), c.time);
        EXPECT_DOUBLE_EQ(playback.Duration(), 1.0);
        EXPECT_EQ(banner->ActiveSelf(), c.bannerShown);
        // The count must stay at 1 after such a replacement: the same playback is not to be
        // registered twice and stepped twice a frame.
        EXPECT_EQ(engine->Module<TimelineSystem>().PlayingCount(), c.playing ? 1u : 0u);
    }
}

// At 1.5 s the camera is at 4 * 0.75 = 3 and the banner is shown. Stop sets the time to 0 but must
// not apply the pose of 0, which would hide the banner and move the camera back.
TEST_F(TimelineTest, StopLeavesThePoseAndRaisesNothingMore)
{
    playback.Play(*timeline, Stage());
    playback.Advance(1.5);
    playback.Stop();
    EXPECT_FALSE(playback.IsPlaying());
    EXPECT_DOUBLE_EQ(playback.Time(), 0.0);
    EXPECT_EQ(engine->Module<TimelineSystem>().PlayingCount(), 0u);
    // Both ways to move on are tried after Stop, the engine's frames and a direct Advance. Either
    // would pass 2.5 s and raise "b" and "c" if the playback still listened.
    engine.Step(200);
    playback.Advance(3.0);
    EXPECT_EQ(signals, (Names{"start", "a"}));
    EXPECT_TRUE(banner->ActiveSelf());
    EXPECT_NEAR(camera->GetTransform().LocalPosition().x, 3.0f, 1e-5f);
}

// The step of 3 s has "b" and "c" still to raise when the handler for "a" steps in. After each
// callback, the playback has to notice that it was stopped or given another timeline, and drop the
// rest of the step.
TEST_F(TimelineTest, AHandlerThatStopsOrRestartsEndsTheStepThere)
{
    auto other =
        ReadTimeline(R"({"_signalTracks": [{"name": "Only", "markers": [{"time": 0.5, "name": "other"}]}]})", "Other");
    bool restart = false;
    // Runs inside Advance, so Stop and Play are called here while the step is still going through
    // its markers.
    playback.SignalReached.Subscribe(
        [&](const std::string& name)
        {
            if (name != "a")
                return;
            if (restart)
                playback.Play(*other, Stage());
            else
                playback.Stop();
        });
    playback.Play(*timeline, Stage());
    playback.Advance(3.0);
    EXPECT_EQ(signals, (Names{"start", "a"}));
    EXPECT_FALSE(playback.IsPlaying());

    signals.clear();
    // The second round swaps the timeline instead. The 2 s left of the step are not carried over
    // to it, or "other", at 0.5 s, would be raised already.
    restart = true;
    playback.Play(*timeline, Stage());
    playback.Advance(3.0);
    EXPECT_EQ(signals, (Names{"start", "a"}));
    ASSERT_TRUE(playback.IsPlaying());
    // The new timeline gives no duration and gets 0.5 from its one marker, which shows that the
    // playback has taken it over.
    EXPECT_DOUBLE_EQ(playback.Duration(), 0.5);
    playback.Advance(0.5);
    EXPECT_EQ(signals, (Names{"start", "a", "other"}));
}

// Play only begins, and the first step raises the marker at 0. None then ends; Hold and Loop go on
// playing, but without raising it again. A loop of length 0 needs care, as taking whole passes off
// a step would never use the step up.
TEST_F(TimelineTest, ALengthOfZeroEndsOnTheFirstStepAfterRaisingItsMarkersOnce)
{
    auto zero =
        ReadTimeline(R"({"_signalTracks": [{"name": "Now", "markers": [{"time": 0, "name": "now"}]}]})", "Zero");
    EXPECT_DOUBLE_EQ(zero->Duration(), 0.0);
    for (TimelineWrapMode wrap : {TimelineWrapMode::None, TimelineWrapMode::Hold, TimelineWrapMode::Loop})
    {
        SCOPED_TRACE(static_cast<int>(wrap));
        signals.clear();
        playback.Play(*zero, Stage(), wrap);
        EXPECT_TRUE(playback.IsPlaying()) << "never ends inside Play";
        EXPECT_TRUE(signals.empty());
        // Three frames, so a marker repeated on each of them would show up in signals.
        engine.Step(3);
        EXPECT_EQ(signals, (Names{"now"}));
        EXPECT_EQ(playback.IsPlaying(), wrap != TimelineWrapMode::None);
    }
    // A timeline of no tracks at all.
    auto empty = ReadTimeline("{}", "Empty");
    // Played without a wrap, it stops at its end, so None is what Play takes by default.
    playback.Play(*empty, Stage());
    engine.Step();
    EXPECT_FALSE(playback.IsPlaying());
}

// The latest end on any track counts. In the third case the animator clip ends at 2 + 1 = 3, after
// the marker at 2.5. A given _duration takes precedence, as with 6 over a marker at 2.5. The
// tracks here have no names, which reading allows.
TEST_F(TimelineTest, WithoutADurationItLastsUntilItsLastClipKeyOrMarkerEnds)
{
    struct Case
    {
        const char* json;
        double duration;
    };
    const Case cases[] = {
        {R"({"_activationTracks": [{"path": "P", "clips": [{"start": 1, "duration": 2.5}]}]})", 3.5},
        {R"({"_transformTracks": [{"path": "P", "keys": [{"time": 0, "position": [0, 0, 0]},
            {"time": 4.25, "position": [1, 0, 0]}]}]})",
         4.25},
        {R"({"_animatorTracks": [{"path": "P", "clips": [{"start": 2, "duration": 1, "state": "S"}]}],
            "_signalTracks": [{"markers": [{"time": 2.5, "name": "m"}]}]})",
         3.0},
        {R"({"_signalTracks": [{"markers": [{"time": 2.5, "name": "m"}]}]})", 2.5},
        {R"({"_duration": 6, "_signalTracks": [{"markers": [{"time": 2.5, "name": "m"}]}]})", 6.0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(ReadTimeline(c.json)->Duration(), c.duration) << c.json;
}

// Play looks up every path before it starts and gives the same message to the log and to the
// exception. A track without a name is called by its index, as in "the animator track 0". An
// animator track has a second way to fail: "Props" exists, but has no Animator on or below it.
TEST_F(TimelineTest, APathTheSceneLacksIsAConfigurationErrorNamingTimelineTrackAndPath)
{
    struct Case
    {
        const char* json;
        const char* message;
    };
    const Case cases[] = {
        {R"({"_activationTracks": [{"name": "Flag", "path": "Props/Flag", "clips": []}]})",
         "Timeline 'Broken': the activation track 'Flag' binds 'Props/Flag', which is not in scene 'Stage'"},
        {R"({"_transformTracks": [{"name": "Cam", "path": "Nowhere", "keys": [{"time": 0, "rotation": [0, 0, 0]}]}]})",
         "Timeline 'Broken': the transform track 'Cam' binds 'Nowhere', which is not in scene 'Stage'"},
        {R"({"_animatorTracks": [{"path": "Elder/Visual/Head", "clips": []}]})",
         "Timeline 'Broken': the animator track 0 binds 'Elder/Visual/Head', which is not in scene 'Stage'"},
        {R"({"_animatorTracks": [{"name": "Prop", "path": "Props", "clips": []}]})",
         "Timeline 'Broken': the animator track 'Prop' binds 'Props', which has no Animator on or below it in scene "
         "'Stage'"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.json);
        auto broken = ReadTimeline(c.json, "Broken");
        // A good timeline runs first, so that the failing Play has something to stop.
        playback.Play(*timeline, Stage());
        try
        {
            playback.Play(*broken, Stage());
            ADD_FAILURE() << "played";
        }
        catch (const ConfigurationError& error)
        {
            // Turned into a std::string so that the text is compared and not the two pointers.
            EXPECT_EQ(std::string(error.what()), c.message);
        }
        EXPECT_TRUE(engine.HasLog(LogLevel::Error, c.message)) << engine.DumpLogs();
        EXPECT_FALSE(playback.IsPlaying());
        EXPECT_EQ(engine->Module<TimelineSystem>().PlayingCount(), 0u);
        // The good timeline was never stepped, so its marker "start" is still due; it would be
        // raised here if that timeline were still running.
        engine.Step();
        EXPECT_EQ(signals, Names{}) << "the timeline before it was stopped";
    }
}

// The transform track loses its camera halfway, at 0.5 s. Later steps have to skip that track
// while the other tracks go on, as the markers up to 2.5 s show.
TEST_F(TimelineTest, AnObjectDestroyedDuringPlayIsLeftOut)
{
    playback.Play(*timeline, Stage());
    playback.Advance(0.5);
    Object::Destroy(*camera);
    // Destroy takes effect as the engine steps; this frame also moves the timeline on a little
    // beyond 0.5 s.
    engine.Step();
    playback.Advance(2.0);
    EXPECT_EQ(signals, (Names{"start", "a", "b", "c"}));
}

TEST_F(TimelineTest, PlayingFramesAllocateNothing)
{
    auto looped = ReadTimeline(R"({"_duration": 2,
        "_activationTracks": [{"path": "Props/Banner", "clips": [{"start": 0.5, "duration": 1}]}],
        "_transformTracks": [{"path": "Rig/Camera", "keys": [{"time": 0, "position": [0, 0, 0], "rotation": [0, 0, 0]},
            {"time": 1, "position": [1, 0, 0], "rotation": [0, 45, 0]}, {"time": 2, "position": [0, 0, 0],
            "rotation": [0, 0, 0]}]}],
        "_animatorTracks": [{"path": "Elder", "clips": [{"start": 0.25, "state": "A"}, {"start": 1.25, "state": "B"}]}],
        "_signalTracks": [{"markers": [{"time": 0.5, "name": "x"}, {"time": 1.5, "name": "y"}]}]})",
                               "Loop");
    // Room made beforehand, so that growth of the test's own list is not counted as an allocation
    // of the playback.
    signals.reserve(1024);
    playback.Play(*looped, Stage(), TimelineWrapMode::Loop);
    // At 60 frames a second this is 2.5 s, over one whole pass of 2 s, so whatever is set up on
    // first use is in place before counting begins.
    engine.Step(150);
    const std::size_t before = signals.size();
    EXPECT_EQ(engine::testing::AllocationsDuring([&] { engine.Step(240); }), 0u);
    // Proves that the counted frames did raise markers; an idle playback would allocate nothing
    // either.
    EXPECT_GT(signals.size(), before);
    // One step of 7.3 s holds more than three whole passes, so the wrap inside a step is covered
    // as well.
    EXPECT_EQ(engine::testing::AllocationsDuring([&] { playback.Advance(7.3); }), 0u);
}

// Each case breaks one rule, and the error has to name the file, the exact field and the problem.
// Where two entries clash, the later one is blamed: a first clip that runs from 1 to 3 makes the
// start of clips[1], at 2.5, the field at fault.
TEST(TimelineRead, ProblemsAContentErrorNames)
{
    struct Case
    {
        const char* json;
        const char* field;
        const char* problem;
    };
    // Activation clips, transform keys and animator clips must be in order of time, while markers
    // may come in any order, as in SceneTimeline. All keys of a transform track carry the same
    // parts, so a rotation that first appears in keys[1] is refused. A marker may not lie beyond a
    // given _duration, and an unknown key such as "_tracks" is an error too.
    const Case cases[] = {
        {R"({"_duration": -1})", "_duration", "must not be negative"},
        {R"({"_activationTracks": [{"name": "A", "clips": []}]})", "_activationTracks[0].path", "a path of names"},
        {R"({"_activationTracks": [{"path": "P", "clips": [{"start": 1, "duration": 2}, {"start": 2.5, "duration": 1}]}]})",
         "_activationTracks[0].clips[1].start", "before the clip ahead of it ends"},
        {R"({"_activationTracks": [{"path": "P", "clips": [{"start": 0, "duration": -0.5}]}]})",
         "_activationTracks[0].clips[0].duration", "must not be negative"},
        {R"({"_transformTracks": [{"path": "P", "keys": []}]})", "_transformTracks[0].keys", "at least one key"},
        {R"({"_transformTracks": [{"path": "P", "keys": [{"time": 0}]}]})", "_transformTracks[0].keys[0]",
         "a position, a rotation or both"},
        {R"({"_transformTracks": [{"path": "P", "keys": [{"time": 1, "position": [0, 0, 0]},
            {"time": 0.5, "position": [0, 0, 0]}]}]})",
         "_transformTracks[0].keys[1].time", "keys go by time"},
        {R"({"_transformTracks": [{"path": "P", "keys": [{"time": 0, "position": [0, 0, 0]},
            {"time": 1, "position": [0, 0, 0], "rotation": [0, 0, 0]}]}]})",
         "_transformTracks[0].keys[1]", "the same parts"},
        {R"({"_animatorTracks": [{"path": "P", "clips": [{"start": 1}]}]})", "_animatorTracks[0].clips[0].state",
         "names the animator state"},
        {R"({"_animatorTracks": [{"path": "P", "clips": [{"start": 1, "state": "S"}, {"start": 0, "state": "S"}]}]})",
         "_animatorTracks[0].clips[1].start", "clips go by start"},
        {R"({"_signalTracks": [{"markers": [{"time": 1}]}]})", "_signalTracks[0].markers[0].name", "by its name"},
        {R"({"_duration": 2, "_signalTracks": [{"markers": [{"time": 2.5, "name": "late"}]}]})",
         "_signalTracks[0].markers[0].time", "past the timeline's length (2 s)"},
        {R"({"_signalTracks": [{"markers": [{"time": -0.5, "name": "early"}]}]})", "_signalTracks[0].markers[0].time",
         "must not be negative"},
        {R"({"_tracks": []})", "_tracks", ""},
    };
    TestEngine engine;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.json);
        try
        {
            ReadTimeline(c.json, "Bad");
            ADD_FAILURE() << "read";
        }
        catch (const ContentError& error)
        {
            EXPECT_EQ(error.File(), "Bad.json");
            EXPECT_EQ(error.Field(), c.field);
            // Only part of the message is asked for, so its wording can grow; the file and field
            // above must match exactly.
            EXPECT_NE(error.Problem().find(c.problem), std::string::npos) << error.Problem();
        }
    }
}

} // namespace
