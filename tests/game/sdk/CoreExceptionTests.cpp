/*
 * Exercises the forwarding of logged exceptions to the native plugin as "unity_exception" events.
 * The fixture loads a named scene and starts the SDK, so a forwarded context has a scene to name.
 * Each test moves the unscaled clock on, logs exceptions or plain errors, and then reads the
 * recorded contexts. Times within a test are absolute and have to rise, since the clock is only
 * stepped forward.
 */
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "tests/game/sdk/CoreFixture.h"

#include <gmock/gmock.h>

using PexiloSpace::PexiloManager;
using Quorvane::Tests::Sdk::CoreFixture;

namespace
{

class CoreExceptionTest : public CoreFixture
{
protected:
    CoreExceptionTest()
    {
        engine->Scenes().RegisterScene("Level", [](engine::Scene& scene) { scene.CreateGameObject("Thing"); });
        engine.LoadScene("Level");
        StartSdk();
    }
    // Steps to that unscaled time, then logs a caught exception. [Units: s]
    void ExceptionAt(double seconds, std::string_view message)
    {
        // Stops on the first frame at or past the target, so the exception can come up to a frame
        // late. A target already passed steps nothing and logs at once.
        while (engine::Time::UnscaledTimeAsDouble() < seconds)
            engine.Step();
        engine::Log::Exception(message, "Thrower.Update on 'Thing'");
    }
    std::vector<std::string> ForwardedContexts() { return Contexts("unity_exception"); }
};

} // namespace

TEST_F(CoreExceptionTest, AtMostOneExceptionIsForwardedPerFiveSecondsAndNoneInTheFirstFive)
{
    ExceptionAt(3.0, "too early");
    ExceptionAt(6.0, "first");
    ExceptionAt(9.0, "three seconds later");
    ExceptionAt(10.9, "not quite five seconds later");
    // This is 6.1 s after the one sent at 6.0 but only 1.2 s after the one dropped at 10.9, so a
    // dropped exception must not restart the five seconds.
    ExceptionAt(12.1, "six seconds after the first");
    const auto forwarded = ForwardedContexts();
    ASSERT_EQ(forwarded.size(), 2u);
    EXPECT_EQ(forwarded[0], R"({"scene":"Level","exception":"first","stackTrace":"Thrower.Update on 'Thing'"})");
    EXPECT_THAT(forwarded[1], ::testing::HasSubstr("\"exception\":\"six seconds after the first\""));
}

TEST_F(CoreExceptionTest, OrdinaryErrorsAreNotForwarded)
{
    engine.StepSeconds(6.0);
    engine::Log::Error("just an error");
    engine::Log::Warning("just a warning");
    EXPECT_TRUE(ForwardedContexts().empty());
}

TEST_F(CoreExceptionTest, AFailureWhileForwardingIsLoggedAsAMessageAndNotRaisedAgain)
{
    Plugin().FailCall("SendEvent");
    ExceptionAt(6.0, "boom");
    EXPECT_TRUE(engine.HasLogContaining(engine::LogLevel::Message, "native call 'SendEvent' failed"))
        << engine.DumpLogs();
    Plugin().FailCall("SendEvent", false);
    // Six seconds after the failed attempt, so it is outside the interval whether or not a failure
    // counts as a send.
    ExceptionAt(12.0, "boom again");
    const auto forwarded = ForwardedContexts();
    ASSERT_EQ(forwarded.size(), 2u) << "the failed call, then the next one";
    EXPECT_THAT(forwarded[1], ::testing::HasSubstr("boom again"));
}

TEST_F(CoreExceptionTest, TheForwarderStopsListeningWhileTheComponentIsDisabled)
{
    PexiloManager::instance()->SetEnabled(false);
    ExceptionAt(6.0, "unheard");
    EXPECT_TRUE(ForwardedContexts().empty());
    PexiloManager::instance()->SetEnabled(true);
    // Only 1 s after the unheard one, so it gets through only if that one started no interval.
    ExceptionAt(7.0, "heard");
    EXPECT_EQ(ForwardedContexts().size(), 1u);
}
