// Sequences: the walk with its pauses, plays and stops, restarts from inside a walk, the start and its wiring
// check, and steady frames of a looping sequence.

#include "engine/core/ConfigurationError.h"
#include "engine/testing/AllocationCounter.h"
#include "game/level/Interactions/GameObjectInteraction.h"
#include "tests/game/level/Interactions/InteractionsFixture.h"

#include <cstdio>
#include <sstream>

namespace QuorvaneTests
{
namespace
{

using Quorvane::Interactions::ActivationsCount;
using Quorvane::Interactions::GameObjectInteraction;

// Splits on whitespace, so an empty text gives an empty list. The entries, the script and the
// expected journal all pass through here, which is why a journal item written by Run must not
// contain a space.
std::vector<std::string> Tokens(const std::string& text)
{
    std::istringstream stream(text);
    std::vector<std::string> tokens;
    for (std::string token; stream >> token;)
        tokens.push_back(token);
    return tokens;
}

// One walk. Entries: a letter is a recorder of that name; "d0.5" sets a delay of 0.5 s on the sequence itself,
// "d" without a parameter; "stop" and "play" are the sequence's own Stop and Play Immediate; "wait0.25" its
// Play With Custom Start Delay. Script: "P" plays, "P0.5" plays with that start delay, "S" stops, "D1" sets a
// delay from outside, "|" steps one frame of 0.25 s and marks it, "?" writes the delay left.
struct WalkCase
{
    const char* name;
    const char* entries;
    bool canRestart;
    ActivationsCount count;
    const char* script;
    const char* expected;
    // Whether the sequence still counts as playing once the script is done, be it paused, waiting
    // to restart or waiting to start.
    bool playingAtEnd;
    // Plays that were accepted, including restarts the sequence gave itself; an ignored play does
    // not count.
    int plays;
};

// Found by GoogleTest through the type's namespace, so a failing case is shown by its name instead
// of its raw bytes.
void PrintTo(const WalkCase& c, std::ostream* os)
{
    *os << c.name;
}

class SequenceWalkTest : public InteractionsTest, public ::testing::WithParamInterface<WalkCase>
{
protected:
    // Turns the entry text into activations. The sequence must already exist, since its own
    // commands target it by address. Recorder names share the space with the keywords, so a
    // recorder cannot be called stop or play, nor begin with d or wait. A letter used twice makes
    // two recorders of the same name.
    std::vector<InteractionActivationData> Parse(SequenceInteraction& self, const std::string& entries)
    {
        std::vector<InteractionActivationData> parsed;
        for (const std::string& token : Tokens(entries))
        {
            // The bare d must be matched before the prefix test below, which would pass an empty
            // string to std::stof and throw.
            if (token == "d")
                parsed.push_back(Entry(&self, SequenceInteraction::SET_DELAY_ID));
            else if (token[0] == 'd')
                parsed.push_back(Entry(&self, SequenceInteraction::SET_DELAY_ID, {Float(std::stof(token.substr(1)))}));
            else if (token == "stop")
                parsed.push_back(Entry(&self, SequenceInteraction::STOP_ID));
            else if (token == "play")
                parsed.push_back(Entry(&self, SequenceInteraction::PLAY_ID));
            else if (token.rfind("wait", 0) == 0)
                parsed.push_back(
                    Entry(&self, SequenceInteraction::PLAY_DELAYED_ID, {Float(std::stof(token.substr(4)))}));
            else
                parsed.push_back(Entry(&Recorder(token), 0));
        }
        return parsed;
    }

    // Plays the script against the sequence in order. A token matching no branch is passed over
    // without a failure, so a typing slip shows up only through the journal or the counts.
    void Run(SequenceInteraction& sequence, const std::string& script)
    {
        for (const std::string& token : Tokens(script))
        {
            // Checked before the prefix form, because P alone has no number to convert.
            if (token == "P")
                sequence.Play();
            else if (token[0] == 'P')
                sequence.Play(std::stof(token.substr(1)));
            else if (token == "S")
                sequence.Stop();
            else if (token[0] == 'D')
                sequence.SetDelay(std::stof(token.substr(1)));
            else if (token == "|")
            {
                // The mark is written after the step, so names standing before a mark were
                // recorded during that frame or earlier.
                engine.Step();
                journal.push_back("|");
            }
            else if (token == "?")
            {
                char text[32];
                // The %g format drops trailing zeros, so a quarter prints as delay=0.25 and
                // nothing left as delay=0, matching the table's spelling.
                std::snprintf(text, sizeof text, "delay=%g", static_cast<double>(sequence.Delay()));
                journal.push_back(text);
            }
        }
    }
};

// The entries are set after the sequence is made and before the script runs, because the entries
// may point back at it.
TEST_P(SequenceWalkTest, RunsTheEntriesAtTheirFrames)
{
    const WalkCase& c = GetParam();
    SequenceInteraction& sequence = MakeSequence("Sequence", c.canRestart, c.count);
    SetEntries(sequence, Parse(sequence, c.entries));
    Run(sequence, c.script);
    EXPECT_EQ(journal, Tokens(c.expected));
    EXPECT_EQ(sequence.IsPlaying(), c.playingAtEnd);
    EXPECT_EQ(sequence.PlaysCount(), c.plays);
}

// Short names that keep the table below readable.
constexpr ActivationsCount Once = ActivationsCount::Once;
constexpr ActivationsCount Multiple = ActivationsCount::Multiple;

// Two traces to read the table by. With d0.3 the first frame leaves 0.05 and the second runs out,
// so b comes on frame 2; the next d0.3 starts from a full 0.3, so c waits until frame 4, where
// carrying the overshoot over would bring it on frame 3. With wait0.25 the outside play counts 1
// and restarts itself at once for 2, then each of two frames walks once and restarts again, giving
// 4. Case names become test names, so they must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Sequences, SequenceWalkTest,
    ::testing::Values(
        WalkCase{"WithoutPausesTheWholeListRunsAtOnce", "a b c", false, Once, "P ?", "a b c delay=0", false, 1},
        WalkCase{"ASelfDelayPausesUntilTheFrameItRunsOut", "a d0.5 b", false, Once, "P | | |", "a | b | |", false, 1},
        WalkCase{"ADelayBetweenFramesEndsOnTheFrameAfterIt", "a d0.3 b", false, Once, "P | |", "a | b |", false, 1},
        WalkCase{"TheOvershootOfADelayIsDropped", "a d0.3 b d0.3 c", false, Once, "P | | | |", "a | b | | c |", false,
                 1},
        WalkCase{"ADelayShorterThanAFrameWaitsForTheNextFrame", "a d0.01 b", false, Once, "P ? |", "a delay=0.01 b |",
                 false, 1},
        WalkCase{"ASetDelayWithoutItsParameterDoesNotPause", "a d b", false, Once, "P", "a b", false, 1},
        WalkCase{"ASetDelayAsLastEntryEndsTheWalkWithTheDelayLeft", "a d0.5", false, Once, "P | ?", "a | delay=0.5",
                 false, 1},
        WalkCase{"AnEmptySequenceCountsAPlayAndIsIdleAtOnce", "", false, Once, "P", "", false, 1},
        WalkCase{"AStartDelayWaitsBeforeTheFirstEntry", "a b", false, Once, "P0.5 | |", "| a b |", false, 1},
        WalkCase{"AOnceSequenceNeverPlaysAgainAfterItFinished", "a", false, Once, "P P |", "a |", false, 1},
        WalkCase{"AOnceSequenceNeverPlaysAgainAfterAStop", "a d0.25 b", false, Once, "P S P | |", "a | |", false, 1},
        WalkCase{"AMultipleSequencePlaysAgainFromItsFirstEntry", "a b", false, Multiple, "P P", "a b a b", false, 2},
        WalkCase{"APlayingSequenceIgnoresAPlay", "a d0.5 b", false, Multiple, "P | P |", "a | b |", false, 1},
        WalkCase{"ARestartableSequenceRestartsWithTheNewStartDelay", "a d0.5 b", true, Multiple, "P | P0.25 | | |",
                 "a | a | | b |", false, 2},
        WalkCase{"AStopByAnEntryLetsTheWalkRunToItsNextPauseThenFreezes", "a stop b d0.25 c", false, Multiple,
                 "P | | ?", "a b | | delay=0.25", false, 1},
        WalkCase{"AStopWhileWaitingFreezesTheDelayAndAPlayStartsOver", "a d0.5 b", false, Multiple, "P S | | ? P",
                 "a | | delay=0.5 a", true, 2},
        WalkCase{"ADelaySetWhileIdleIsNotCountedDownAndThePlayReplacesIt", "a b", false, Multiple, "D1 | | ? P ?",
                 "| | delay=1 a b delay=0", false, 1},
        WalkCase{"ARestartWithAStartDelayFromInsideTheWalkWaitsThatLong", "a wait0.25", true, Multiple, "P | |",
                 "a a | a |", true, 4},
        WalkCase{"AZeroDelaySelfRestartWalksAgainOnceAFrame", "a b play", true, Multiple, "P | |", "a b a b | a b |",
                 true, 4},
        WalkCase{"AStoppedSequenceRestartingItselfAlsoWaitsForTheNextFrame", "a stop play", false, Multiple, "P | |",
                 "a a | a |", true, 4}),
    [](const ::testing::TestParamInfo<WalkCase>& info) { return std::string(info.param.name); });

// Guards against endless recursion between two sequences. The first is still inside its walk when
// the second plays it, so that restart is held until the next frame, while the second finishes its
// list and goes idle. Each of the three walks adds one restart to the first's own play, giving 4,
// and one play to the second, giving 3.
TEST_F(InteractionsTest, ASequencePlayedAgainThroughAnotherSequenceFromInsideItsWalkWaitsForTheNextFrame)
{
    // Must be restartable, since the second's command reaches it while it is still playing. The
    // second is idle by the time it is played again and needs no such setting.
    SequenceInteraction& first = MakeSequence("First", true, ActivationsCount::Multiple);
    SequenceInteraction& second = MakeSequence("Second", false, ActivationsCount::Multiple);
    SetEntries(first, {Entry(&Recorder("a"), 0), Entry(&second, SequenceInteraction::PLAY_ID)});
    SetEntries(second, {Entry(&Recorder("b"), 0), Entry(&first, SequenceInteraction::PLAY_ID)});
    first.Play();
    EXPECT_EQ(journal, (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(first.IsPlaying()) << "its restart waits";
    EXPECT_FALSE(second.IsPlaying()) << "the other walked to its end";
    engine.Step();
    engine.Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"a", "b", "a", "b", "a", "b"}));
    EXPECT_EQ(first.PlaysCount(), 4) << "its own play and one restart a walk";
    EXPECT_EQ(second.PlaysCount(), 3);
}

// The half second is two frames: the first step starts the sequence and leaves 0.25, the second
// uses that up and runs the entry.
TEST_F(InteractionsTest, ASequenceSetToPlayOnAwakeStartsOnItsFirstFrameWithItsStartDelay)
{
    SequenceInteraction& sequence = MakeSequence("Sequence");
    SetEntries(sequence, {Entry(&Recorder("a"), 0)});
    SetField(sequence, "_playOnAwake", true);
    SetField(sequence, "_startDelay", 0.5f);
    engine.Step();
    EXPECT_TRUE(sequence.IsPlaying());
    EXPECT_TRUE(journal.empty());
    EXPECT_FLOAT_EQ(sequence.Delay(), 0.25f) << "the start's frame counts down too";
    engine.Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"a"}));
}

// No frame is stepped, so the delays read are exactly the ones set. The second play arrives while
// the first still waits, which works because the sequence is restartable.
TEST_F(InteractionsTest, ItsCommandsPlayWithTheDefaultOrAGivenStartDelayAndStop)
{
    SequenceInteraction& sequence = MakeSequence("Sequence", true, ActivationsCount::Multiple);
    SetEntries(sequence, {Entry(&Recorder("a"), 0)});
    SetField(sequence, "_startDelay", 0.25f);
    const std::vector<ActivationParameterData> half{Float(0.5f)};
    sequence.ActivateInteraction(SequenceInteraction::PLAY_DEFAULT_START_DELAY, {});
    EXPECT_FLOAT_EQ(sequence.Delay(), 0.25f);
    sequence.ActivateInteraction(SequenceInteraction::PLAY_DELAYED_ID, half);
    EXPECT_FLOAT_EQ(sequence.Delay(), 0.5f);
    sequence.ActivateInteraction(SequenceInteraction::STOP_ID, {});
    EXPECT_FALSE(sequence.IsPlaying());
    // Play Immediate passes over the default start delay of 0.25, so the recorder is reached
    // within the call.
    sequence.ActivateInteraction(SequenceInteraction::PLAY_ID, {});
    EXPECT_EQ(journal, (std::vector<std::string>{"a"}));
    for (int id : {0, 5, static_cast<int>(InteractionInfo::SEPARATOR_ID)})
        sequence.ActivateInteraction(id, half);
    // Three plays were accepted: with the default delay, with the given one, and the immediate
    // one.
    EXPECT_EQ(sequence.PlaysCount(), 3) << "separators and unknown ids do nothing";
    EXPECT_EQ(engine.CountLogs(engine::LogLevel::Error), 0);
}

// The check happens in the sequence's start and throws out of the step, before anything is played.
// The message counts entries from zero, so entry 1 is the second of the two.
TEST_F(InteractionsTest, AnEntryWithoutATargetStopsTheSequencesStartNamingIt)
{
    SequenceInteraction& sequence = MakeSequence("Gate Opening");
    SetEntries(sequence, {Entry(&Recorder("a"), 0), Entry(nullptr, 1)});
    EXPECT_THROW(engine.Step(), engine::ConfigurationError);
    EXPECT_EQ(engine.Messages(engine::LogLevel::Error),
              (std::vector<std::string>{"SequenceInteraction 'Gate Opening' has no TargetInteraction in _sequence "
                                        "entry 1"}));
}

// A target lost later is treated more mildly than one missing at the start: an error is logged and
// the walk goes on to the next entry.
TEST_F(InteractionsTest, AnEntryWhoseTargetWasDestroyedIsLoggedAndSkipped)
{
    SequenceInteraction& sequence = MakeSequence("Sequence");
    RecordingInteraction& gone = Recorder("gone");
    SetEntries(sequence, {Entry(&gone, 0), Entry(&Recorder("b"), 0)});
    // Lets the start's wiring check pass while the target still exists; destroying it earlier
    // would test the other failure.
    engine.Step();
    engine::Object::Destroy(gone.GetGameObject());
    engine.Step();
    sequence.Play();
    EXPECT_EQ(journal, (std::vector<std::string>{"b"}));
    EXPECT_EQ(engine.Messages(engine::LogLevel::Error),
              (std::vector<std::string>{"Trying To Activate Null Interaction In Sequence"}));
}

// The lamp of a blinking loop: on and off every half second, restarting itself, with no allocation per frame.
TEST_F(InteractionsTest, FramesOfALoopingSequenceAllocateNothing)
{
    // The lamp and the sequence sit on separate objects, so switching the lamp off leaves the loop
    // running.
    engine::GameObject& lamp = Scene().CreateGameObject("Lamp");
    auto& lampSwitch = lamp.AddComponent<GameObjectInteraction>();
    SequenceInteraction& blink = MakeSequence("Blink", true, ActivationsCount::Multiple);
    SetEntries(blink, {Entry(&lampSwitch, GameObjectInteraction::TOGGLE_GO_ID),
                       Entry(&blink, SequenceInteraction::SET_DELAY_ID, {Float(0.5f)}),
                       Entry(&blink, SequenceInteraction::PLAY_ID)});
    SetField(blink, "_playOnAwake", true);
    engine.Step();
    EXPECT_FALSE(lamp.ActiveSelf());
    // Twelve warm-up frames, four full laps, keep any one-time allocations out of the measured
    // stretch.
    engine.Step(12);
    int switches = 0;
    bool wasActive = lamp.ActiveSelf();
    // The measured body just steps, compares and counts; the expectations stay outside so that
    // their own allocations are not counted.
    const std::size_t allocations = engine::testing::AllocationsDuring(
        [&]
        {
            for (int frame = 0; frame < 60; ++frame)
            {
                engine.Step();
                if (lamp.ActiveSelf() != wasActive)
                    ++switches;
                wasActive = lamp.ActiveSelf();
            }
        });
    EXPECT_EQ(allocations, 0u);
    // Each lap: the pause of two frames, then the restart's frame.
    EXPECT_EQ(switches, 20);
    EXPECT_EQ(engine.CountLogs(engine::LogLevel::Error), 0);
}

} // namespace
} // namespace QuorvaneTests
