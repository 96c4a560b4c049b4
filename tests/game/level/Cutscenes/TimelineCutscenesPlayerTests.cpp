// The cut-scene player: what a cut-scene takes over as it starts and gives back as it ends, in order; a second
// Play while one plays; the end of a cut-scene without length.

#include "engine/serialize/JsonFieldReader.h"
#include "engine/testing/AllocationCounter.h"
#include "engine/timeline/Timeline.h"
#include "tests/game/level/Cutscenes/CutscenePlayerFixture.h"

#include <gtest/gtest.h>
#include <memory>

namespace QuorvaneTests
{
namespace
{

// Adds the player's own start and end events to the fixture's journal, so one list shows how they
// fall among the changes made to the scene.
class TimelineCutscenesPlayerTest : public CutscenePlayerFixture
{
protected:
    TimelineCutscenesPlayerTest()
    {
        // State() is read inside the handler, so the entry keeps what held at the moment of the
        // event, whatever changes later.
        player->CutsceneStarted().Subscribe([this](auto&, const TimelineCutscene&)
                                            { journal.push_back("started: " + State()); });
        player->CutsceneEnded().Subscribe([this](auto&, const TimelineCutscene&)
                                          { journal.push_back("ended: " + State()); });
    }
};

TEST_F(TimelineCutscenesPlayerTest, AStartTakesOverTheSceneAndTheEndGivesItBackBeforeTheCallback)
{
    EXPECT_EQ(State(), "idle, input free, gameplay canvas on") << "the bars start hidden, the arrows off";
    TimelineCutscene cutscene;
    const TimelineCutscene* ended = nullptr;
    player->Play(cutscene,
                 [&](const TimelineCutscene& which)
                 {
                     ended = &which;
                     journal.push_back("callback: " + State());
                 });
    // Comparing the whole journal checks the order and also rejects extra entries. The start event
    // comes last, so its handlers find the scene already taken over.
    EXPECT_EQ(journal, (CutsceneJournal{"cut-scene camera", "top bar shown", "bottom bar shown", "input blocked",
                                        "joystick hidden", "started: playing, input blocked, gameplay canvas off"}));
    EXPECT_EQ(Hides(*hero), 1) << "the hero's bar";
    EXPECT_EQ(Hides(*villager), 1);
    EXPECT_EQ(Hides(*enemy), 0) << "a dead one's bar is left alone";
    // Compared by address: the player refers to the caller's own object, which therefore has to
    // outlive its play.
    EXPECT_EQ(player->CurrentCutscene(), &cutscene);

    // Leaves just the entries of the end for the next comparison.
    journal.clear();
    t.Step();
    // The scene is given back first, then the event is raised, and the callback runs last. The
    // state is already idle by then, which is what lets a callback start another cut-scene.
    EXPECT_EQ(journal, (CutsceneJournal{"top bar hidden", "bottom bar hidden", "cut-scene camera to the shown one",
                                        "follow the hero blending", "input free", "joystick shown",
                                        "ended: idle, input free, gameplay canvas on, arrows on",
                                        "callback: idle, input free, gameplay canvas on, arrows on"}));
    EXPECT_EQ(ended, &cutscene);
    EXPECT_EQ(Hides(*hero), 1) << "the player shows no health bar again";
}

TEST_F(TimelineCutscenesPlayerTest, APlayWhileOnePlaysIsDroppedWithItsCallback)
{
    TimelineCutscene first;
    TimelineCutscene second;
    int firstEnds = 0;
    int secondEnds = 0;
    int starts = 0;
    player->CutsceneStarted().Subscribe([&](auto&, const TimelineCutscene&) { ++starts; });
    player->Play(first, [&](const TimelineCutscene&) { ++firstEnds; });
    journal.clear();
    player->Play(second, [&](const TimelineCutscene&) { ++secondEnds; });
    // The message is evaluated only when the check fails, and then the journal has an entry, so
    // front() is not called on an empty one.
    EXPECT_TRUE(journal.empty()) << journal.front();
    EXPECT_TRUE(player->IsPlayingCutscene());
    EXPECT_EQ(player->CurrentCutscene(), &first);
    // Still one: the dropped Play did not hide the bars a second time.
    EXPECT_EQ(Hides(*hero), 1);

    // One frame is enough to end the first. The other two would bring out a second cut-scene that
    // had been queued instead of dropped.
    t.Step(3);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(firstEnds, 1);
    EXPECT_EQ(secondEnds, 0);
    // Blocks are counted, so a block taken by the dropped Play and not released would leave 1
    // here.
    EXPECT_EQ(playerInput->blockers, 0);
}

TEST_F(TimelineCutscenesPlayerTest, ACutsceneWithoutLengthEndsOnTheNextFrameNeverInsidePlay)
{
    TimelineCutscene bare;
    // Starts as true, so the check below passes only because the value read straight after Play
    // replaced it.
    bool endedInsidePlay = true;
    bool ended = false;
    player->CutsceneEnded().Subscribe([&](auto&, const TimelineCutscene&) { ended = true; });
    player->Play(bare);
    endedInsidePlay = ended;
    EXPECT_FALSE(endedInsidePlay);
    EXPECT_TRUE(player->IsPlayingCutscene());
    t.Step();
    EXPECT_TRUE(ended);
    EXPECT_FALSE(player->IsPlayingCutscene());
}

// Each of the two has no length and takes one frame to end. The first frame ends the first and
// starts the second from its callback, and the second frame ends that one.
TEST_F(TimelineCutscenesPlayerTest, TheEndsCallbackMayStartTheNextCutsceneAndGoOnAfterwards)
{
    TimelineCutscene first;
    TimelineCutscene second;
    std::vector<std::string> ends;
    // The next Play replaces the kept callback while this one still runs and reads its own captures.
    player->Play(first,
                 [this, &ends, &second, label = std::string("the first one ended")](const TimelineCutscene&)
                 {
                     player->Play(second, [&ends](const TimelineCutscene&) { ends.push_back("the second one ended"); });
                     ends.push_back(label);
                 });
    t.Step();
    EXPECT_TRUE(player->IsPlayingCutscene()) << "the second one plays";
    t.Step();
    EXPECT_EQ(ends, (std::vector<std::string>{"the first one ended", "the second one ended"}));
    // Two starts and two ends, one nested in the other's callback, must still balance.
    EXPECT_EQ(playerInput->blockers, 0);
}

// Six seconds: Props/Banner shown over [1, 3), markers "spawn" at 0.5, "walk" at 1.5 and "talk" at 4.5.
constexpr const char* SixSeconds = R"({
  "_duration": 6,
  "_activationTracks": [{"name": "Banner", "path": "Props/Banner", "clips": [{"start": 1, "duration": 2}]}],
  "_signalTracks": [{"name": "Villager", "markers": [
      {"time": 0.5, "name": "spawn"}, {"time": 1.5, "name": "walk"}, {"time": 4.5, "name": "talk"}]}]
})";

// Adds a cut-scene with a real timeline, the object it switches, and a clock that runs along with
// the steps.
class TimelineCutsceneTest : public TimelineCutscenesPlayerTest
{
protected:
    TimelineCutsceneTest()
    {
        engine::Scene& scene = *t->Scenes().ActiveScene();
        // Placed and named to match the track's path "Props/Banner". It starts switched off, so
        // when it is seen on, the timeline has done it.
        banner = &scene.CreateGameObject("Banner", &scene.CreateGameObject("Props").GetTransform());
        banner->SetActive(false);
        engine::JsonFieldReader reader("SixSeconds.json", nullptr);
        reader.SetObjectPath("SixSeconds");
        // The timeline gets its fields before the cut-scene is made from it.
        timeline->ReadFields(engine::JsonFieldReader::Parse(SixSeconds, "SixSeconds.json"), reader);
        cutscene = std::make_unique<TimelineCutscene>(engine::Ref<engine::Timeline>(*timeline));
    }

    void JournalSignals()
    {
        // An entry reads like "walk at 15", the time in rounded tenths. StepTo adds a frame's time
        // after the step, so a handler sees the clock as it was before that frame. With frames of
        // 1/60 s, the marker at 0.5 is reached with about 0.483 on the clock: 4.83 + 0.5 is cut to
        // 5.
        player->SignalReached().Subscribe(
            [this](const TimelineCutscene& which, std::string_view name)
            {
                journal.push_back(std::string(name) + (&which == cutscene.get() ? "" : " of another") + " at " +
                                  std::to_string(static_cast<int>(elapsed * 10.0 + 0.5)));
            });
    }

    // Takes a time on the test's clock, not a length: StepTo(5.9) after StepTo(2.0) steps 3.9 s
    // more.
    void StepTo(double seconds)
    {
        // The small margin keeps the rounding of the summed frame times from costing an extra
        // frame.
        while (elapsed + 1e-9 < seconds)
        {
            t.Step();
            elapsed += t.FrameTime();
        }
    }

    // Declared before the cut-scene that refers to it, so it is made first and destroyed last.
    std::unique_ptr<engine::Timeline> timeline = std::make_unique<engine::Timeline>("SixSeconds");
    std::unique_ptr<TimelineCutscene> cutscene;
    engine::GameObject* banner = nullptr;
    double elapsed = 0.0;
};

TEST_F(TimelineCutsceneTest, TheTimelinePlaysOnTheSceneItsSignalsAreRaisedAndItsLengthDecidesTheEnd)
{
    JournalSignals();
    player->Play(*cutscene);
    // Drops the entries of the start, so that up to 5.9 s the journal holds just the signals.
    journal.clear();
    StepTo(2.0);
    EXPECT_TRUE(banner->ActiveSelf()) << "the timeline's activation clip";
    // Past the clip's end at 3 s and just short of the timeline's end at 6 s.
    StepTo(5.9);
    EXPECT_FALSE(banner->ActiveSelf());
    EXPECT_TRUE(player->IsPlayingCutscene());
    EXPECT_EQ(journal, (CutsceneJournal{"spawn at 5", "walk at 15", "talk at 45"})) << "in tenths of a second";
    StepTo(6.1);
    EXPECT_FALSE(player->IsPlayingCutscene());
    // The end also journals what it gives back, so only the last entry is compared here.
    EXPECT_EQ(journal.back(), "ended: idle, input free, gameplay canvas on, arrows on");
}

TEST_F(TimelineCutsceneTest, FramesOfAPlayingCutsceneAllocateNothing)
{
    int signals = 0;
    // The handler just counts: one that wrote to the journal would allocate inside the measured
    // frames.
    player->SignalReached().Subscribe([&signals](const TimelineCutscene&, std::string_view) { ++signals; });
    player->Play(*cutscene);
    // The first frames are left out of the measurement. The earliest marker is at 0.5, so all
    // three still fall into it.
    StepTo(0.1);
    std::string allocating;
    for (int frame = 0; elapsed < 5.9; ++frame)
    {
        engine::testing::AllocationCounter counter;
        t.Step();
        // Read straight after the step, so the text built below for a failing frame is not part of
        // that frame's count.
        const std::size_t allocations = counter.Count();
        elapsed += t.FrameTime();
        if (allocations != 0)
            allocating += " frame " + std::to_string(frame) + ": " + std::to_string(allocations) + ";";
    }
    EXPECT_EQ(allocating, "");
    EXPECT_EQ(signals, 3) << "the measured frames passed every marker";
    EXPECT_TRUE(player->IsPlayingCutscene());
}

} // namespace
} // namespace QuorvaneTests
