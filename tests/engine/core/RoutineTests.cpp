/*
 * Checks when coroutine routines started on a component resume, and what ends them early. Small
 * routines suspend once and then bump a counter or extend a trace, and the tests step the engine
 * frame by frame and read the result. The fixture supplies an active scene with one host object;
 * the parameterised test adds components that start a routine from inside a frame. The counters
 * are passed by reference and outlive the suspension, so they must stay alive for as long as a
 * routine may still resume.
 */
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/testing/TestEngine.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <ostream>
#include <stdexcept>
#include <vector>

using namespace engine;
using engine::testing::TestEngine;

namespace
{
class Host : public Component
{
};

Routine WaitThen(double seconds, int& fired)
{
    co_await WaitForSeconds{seconds};
    ++fired;
}

Routine NextFrameThen(int& fired)
{
    co_await NextFrame{};
    ++fired;
}

Routine Child(std::vector<int>& trace)
{
    trace.push_back(2);
    co_await NextFrame{};
    trace.push_back(3);
}

// Start runs the parent into the child as far as the child's wait, giving 1, 2. The next frame
// finishes the child and goes straight on in the parent, giving 3, 4.
Routine Parent(std::vector<int>& trace)
{
    trace.push_back(1);
    co_await Child(trace);
    trace.push_back(4);
}

Routine Throws()
{
    // Suspending first makes the exception surface when the engine resumes the routine, not inside
    // the StartRoutine call.
    co_await NextFrame{};
    throw std::runtime_error("boom");
}

// Starts a next-frame routine from inside a frame, from the lifecycle call it is told to, and notes the frames.
class InFrameStarter : public Component
{
public:
    enum class From
    {
        Start,
        Update,
        OnEnable,
    };
    From from = From::Update;
    int fired = 0;
    // Stays at -1 until a routine has been started. Update uses that to start just one, and the
    // test compares the value with the frame count.
    std::int64_t startedInFrame = -1;

protected:
    void OnEnable() override
    {
        if (from == From::OnEnable)
            Begin();
    }
    void Start() override
    {
        if (from == From::Start)
            Begin();
    }
    void Update() override
    {
        if (from == From::Update && startedInFrame < 0)
            Begin();
    }

private:
    void Begin()
    {
        startedInFrame = Time::FrameCount();
        StartRoutine(NextFrameThen(fired));
    }
};

const char* NameOf(InFrameStarter::From from)
{
    switch (from)
    {
    case InFrameStarter::From::Start: return "FromStart";
    case InFrameStarter::From::Update: return "FromUpdate";
    case InFrameStarter::From::OnEnable: return "FromOnEnable";
    }
    return "Unknown";
}

// GoogleTest finds this by argument-dependent lookup and prints the name in place of a raw enum
// value.
void PrintTo(InFrameStarter::From from, std::ostream* out)
{
    *out << NameOf(from);
}

// Enables its target from its Update, so that the target's OnEnable runs inside a frame.
class Enabler : public Component
{
public:
    Component* target = nullptr;

protected:
    void Update() override
    {
        // The Enabled check makes this act once, so the target's OnEnable does not start a second
        // routine.
        if (target && !target->Enabled())
            target->SetEnabled(true);
    }
};

class RoutineTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        t->Scenes().RegisterScene("S", [](Scene&) {});
        t.LoadScene("S");
        hostObject = &t->Scenes().ActiveScene()->CreateGameObject("Host");
        host = &hostObject->AddComponent<Host>();
    }
    TestEngine t;
    GameObject* hostObject = nullptr;
    Host* host = nullptr;
};
} // namespace

TEST_F(RoutineTest, ZeroSecondWaitNeverFinishesInTheSameCall)
{
    int fired = 0;
    host->StartRoutine(WaitThen(0.0, fired));
    EXPECT_EQ(fired, 0);
    t.Step();
    // StartRoutine runs the body up to its first wait. Even a wait of zero seconds suspends there
    // and finishes in the next step.
    EXPECT_EQ(fired, 1);
}

TEST_F(RoutineTest, ScaledWaitFollowsScaledTimeAndNextFrameDoesNot)
{
    int waited = 0, nextFrame = 0;
    // At scale 0 no scaled time passes in 60 frames, so the timed wait makes no progress while the
    // next-frame wait ends.
    Time::SetTimeScale(0.0f);
    host->StartRoutine(WaitThen(0.5, waited));
    host->StartRoutine(NextFrameThen(nextFrame));
    t.Step(60);
    EXPECT_EQ(waited, 0);
    EXPECT_EQ(nextFrame, 1);
    Time::SetTimeScale(1.0f);
    // 0.4 of the 0.5 seconds has passed here; the further 0.2 brings it to 0.6 and ends the wait.
    t.StepSeconds(0.4);
    EXPECT_EQ(waited, 0);
    t.StepSeconds(0.2);
    EXPECT_EQ(waited, 1);
}

class NextFrameInsideAFrameTest : public RoutineTest, public ::testing::WithParamInterface<InFrameStarter::From>
{
};

// Game code starts most routines from its own lifecycle calls, inside a frame: the wait still lasts until the
// next frame, not until the routine pass later in the same one.
TEST_P(NextFrameInsideAFrameTest, ResumesInTheFollowingFrameOnly)
{
    GameObject& object = t->Scenes().ActiveScene()->CreateGameObject("Starter");
    auto& starter = object.AddComponent<InFrameStarter>();
    starter.from = GetParam();
    if (starter.from == InFrameStarter::From::OnEnable)
    {
        // The starter was added before its mode was set, so an OnEnable run by then saw Update and
        // started nothing. Disabling it now lets the Enabler bring on a fresh OnEnable during the
        // next frame.
        starter.SetEnabled(false);
        object.AddComponent<Enabler>().target = &starter;
    }
    t.Step();
    // Without this check the zero below could pass simply because no routine had been started yet.
    // It relies on the frame count keeping its value after the step ends.
    ASSERT_EQ(starter.startedInFrame, Time::FrameCount()) << "the routine was not started inside the frame";
    EXPECT_EQ(starter.fired, 0) << "resumed in the frame it was started in";
    t.Step();
    EXPECT_EQ(starter.fired, 1);
    // Three more frames show that the routine resumes once and is not started again.
    t.Step(3);
    EXPECT_EQ(starter.fired, 1);
    EXPECT_EQ(t->Routines().RunningCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(LifecycleCalls, NextFrameInsideAFrameTest,
                         ::testing::Values(InFrameStarter::From::Start, InFrameStarter::From::Update,
                                           InFrameStarter::From::OnEnable),
                         [](const ::testing::TestParamInfo<InFrameStarter::From>& info) { return NameOf(info.param); });

TEST_F(RoutineTest, DeactivatingOrDestroyingTheHostEndsItsRoutines)
{
    int fired = 0;
    host->StartRoutine(WaitThen(0.1, fired));
    hostObject->SetActive(false);
    // Reactivating before any step shows that deactivation ended the routine and did not just
    // pause it.
    hostObject->SetActive(true);
    t.StepSeconds(0.5);
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(t->Routines().RunningCount(), 0);

    host->StartRoutine(WaitThen(0.1, fired));
    Object::Destroy(*hostObject);
    t.StepSeconds(0.5);
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(t->Routines().RunningCount(), 0);
}

TEST_F(RoutineTest, DisablingTheComponentAloneKeepsItsRoutines)
{
    int fired = 0;
    host->StartRoutine(WaitThen(0.1, fired));
    // Unlike deactivating the object, disabling the component leaves the wait running: 0.3 seconds
    // pass and the 0.1 second wait ends.
    host->SetEnabled(false);
    t.StepSeconds(0.3);
    EXPECT_EQ(fired, 1);
}

TEST_F(RoutineTest, StartingOnAnInactiveHostIsRefused)
{
    int fired = 0;
    hostObject->SetActive(false);
    RoutineHandle handle = host->StartRoutine(WaitThen(0.0, fired));
    // A refused start gives a handle that tests false, and even a zero-second routine never runs
    // later.
    EXPECT_FALSE(handle);
    EXPECT_TRUE(t.HasLogContaining(LogLevel::Error, "inactive"));
    t.Step(3);
    EXPECT_EQ(fired, 0);
}

TEST_F(RoutineTest, StopOneAndStopAll)
{
    int a = 0, b = 0;
    RoutineHandle first = host->StartRoutine(WaitThen(0.1, a));
    host->StartRoutine(WaitThen(0.1, b));
    host->StopRoutine(first);
    host->StopRoutine(first); // twice: nothing
    t.StepSeconds(0.3);
    EXPECT_EQ(a, 0);
    // b reaches 1 here and must still be 1 after the second round, in which both routines are
    // stopped before their wait ends.
    EXPECT_EQ(b, 1);

    host->StartRoutine(WaitThen(0.1, a));
    host->StartRoutine(WaitThen(0.1, b));
    host->StopAllRoutines();
    t.StepSeconds(0.3);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
}

TEST_F(RoutineTest, ARoutineThatEndsInsideItsStartGivesAHandleThatStopsNothing)
{
    int ran = 0;
    const auto endsAtOnce = [](int& count) -> Routine
    {
        ++count;
        co_return;
    };
    int other = 0;
    host->StartRoutine(WaitThen(0.1, other));
    const RoutineHandle handle = host->StartRoutine(endsAtOnce(ran));
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(handle) << "started, even though it has ended";
    // The handle of an ended routine must not match another one: the 0.1 second wait started
    // before it has to survive this call.
    host->StopRoutine(handle);
    t.StepSeconds(0.3);
    EXPECT_EQ(other, 1) << "the stop named only the ended routine";
    EXPECT_EQ(t->Routines().RunningCount(), 0);
}

TEST_F(RoutineTest, AwaitingAChildRunsItToTheEndFirst)
{
    std::vector<int> trace;
    host->StartRoutine(Parent(trace));
    EXPECT_EQ(trace, (std::vector<int>{1, 2}));
    t.Step();
    EXPECT_EQ(trace, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(t->Routines().RunningCount(), 0);
}

TEST_F(RoutineTest, WaitUntilAndEndOfFrame)
{
    bool flag = false;
    int until = 0, endOfFrame = 0;
    // A lambda coroutine reads its captures from the lambda object, not from its own frame. Both
    // lambdas are therefore named locals that live on while their routines are suspended; calling
    // a temporary lambda would leave the captures dangling.
    auto waitUntil = [&]() -> Routine
    {
        co_await WaitUntil{[&] { return flag; }};
        ++until;
    };
    auto atEnd = [&]() -> Routine
    {
        co_await EndOfFrame{};
        ++endOfFrame;
    };
    host->StartRoutine(waitUntil());
    host->StartRoutine(atEnd());
    t.Step(3);
    EXPECT_EQ(until, 0);
    // Three frames have ended, but the routine awaits the end of a frame once, so it counts 1.
    EXPECT_EQ(endOfFrame, 1);
    flag = true;
    t.Step();
    EXPECT_EQ(until, 1);
}

TEST_F(RoutineTest, AnExceptionEndsTheRoutineWithAnErrorLog)
{
    host->StartRoutine(Throws());
    // The first step is enough to reach the throw, and the second runs with the failed routine
    // already ended.
    t.Step(2);
    EXPECT_TRUE(t.HasLogContaining(LogLevel::Error, "boom"));
    EXPECT_EQ(t->Routines().RunningCount(), 0);
}
