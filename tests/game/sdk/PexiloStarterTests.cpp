/*
 * Drives the starter's Initialize on a boot scene and records each report it gives, with the
 * scaled time since the call. The tests steer when the SDK comes up by starting it beforehand, by
 * holding back the consent answer for a chosen number of frames, or by making the preference store
 * throw. They then step the engine well past the wait and check that exactly one report came, that
 * it came in time, and that the log agrees with it.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/prefs/PrefsBackend.h"
#include "game/sdk/Pexilo/PexiloStarter.h"
#include "tests/game/core/support/Fields.h"
#include "tests/game/sdk/CoreFixture.h"

#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using PexiloSpace::PexiloManager;
using Quorvane::Core::InitializationStatus;
using Quorvane::Core::PexiloStarter;
using Quorvane::Tests::Sdk::SdkRun;

namespace
{

constexpr const char* SuccessText = "<color=\"green\"><b>Pexilo Initialized Successfully!</b></color>";
constexpr const char* FailureText = "<color=\"red\">Pexilo Failed To Initialize!</color>";

// The store of a device whose storage fails while armed: the SDK's start counter can't be written.
class FailingPrefs final : public engine::IPrefsBackend
{
public:
    std::map<std::string, engine::PrefsValue, std::less<>> LoadAll() override { return {}; }
    // The exception leaves from inside the write, so it surfaces in whatever code asked for the
    // commit. While not armed, commits succeed and keep nothing.
    bool Commit(const std::vector<engine::PrefsChange>&, bool) override
    {
        if (armed)
            throw std::runtime_error("the storage is gone");
        return true;
    }
    bool armed = false;
};

struct Report
{
    InitializationStatus status;
    // Scaled time from the call to Initialize. [Units: s]
    double after;
};

// The boot object's starter on a scene of its own, with every report it gives and when.
class StarterRun : public SdkRun
{
public:
    // Without a store of its own the run passes null on to SdkRun; the throw test hands in a
    // FailingPrefs and keeps a second pointer to it, to arm it later.
    explicit StarterRun(std::shared_ptr<engine::IPrefsBackend> prefs = nullptr)
        : SdkRun(engine::EngineSettings{}, std::move(prefs))
    {
        engine->Scenes().RegisterScene("Boot", [](engine::Scene&) {});
        engine.LoadScene("Boot");
        starter = &engine->Scenes().ActiveScene()->CreateGameObject("GameBootstrap").AddComponent<PexiloStarter>();
    }

    // The wait is written into the component's field first, because the call may use it at once.
    // The start time is also taken before the call: a report given inside Initialize already reads
    // Since(). The callback holds this object's address, so the run must stay in place for as long
    // as the starter can still report.
    void Initialize(float waitToFailTime = 10.0f)
    {
        QuorvaneTests::SetField(*starter, "_waitToFailTime", waitToFailTime);
        startedAt = engine::Time::TimeSinceStartAsDouble();
        starter->Initialize([this](InitializationStatus status) { reports.push_back({status, Since()}); });
    }
    double Since() const { return engine::Time::TimeSinceStartAsDouble() - startedAt; }

    PexiloStarter* starter = nullptr;
    std::vector<Report> reports;
    double startedAt = 0.0;
};

class StarterTest : public ::testing::Test, public StarterRun
{
};

TEST_F(StarterTest, AnSdkAlreadyUpIsReportedInTheFrameOfTheCall)
{
    StartSdk();
    Initialize();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].status, InitializationStatus::Initialized);
    // An exact comparison works here, since no frame is stepped between the two clock readings.
    EXPECT_EQ(reports[0].after, 0.0);
    EXPECT_EQ(starter->Status(), InitializationStatus::Initialized);
    EXPECT_TRUE(engine.HasLog(engine::LogLevel::Message, SuccessText)) << engine.DumpLogs();
    // Twelve seconds outlast the default wait of ten, so a timeout left running would show up as a
    // second report.
    engine.StepSeconds(12.0);
    EXPECT_EQ(reports.size(), 1u);
}

// The SDK comes up at a moment of the wait (its consent answered two frames before), or never.
struct LateCase
{
    const char* name;
    float waitToFailTime;
    // Below 0: never. [Units: s after Initialize]
    double upAfter;
    InitializationStatus expected;
    // When the report comes. [Units: s after Initialize]
    double reportedFrom;
    // The window is 0.05 s wide where the report waits for a frame, and has no width where it must
    // come inside the call.
    double reportedTo;
};

class StarterLateTest : public StarterTest, public ::testing::WithParamInterface<LateCase>
{
};

TEST_P(StarterLateTest, TheOneReportComesWhenTheSdkIsUpOrTheWaitIsOver)
{
    const LateCase& c = GetParam();
    // Held before Initialize, so that the start stops at the consent and the test picks the moment
    // it goes on.
    Plugin().HoldConsent(true);
    Initialize(c.waitToFailTime);
    EXPECT_TRUE(PexiloManager::initStarted()) << "the starter starts the SDK when nothing has";
    if (c.upAfter >= 0.0)
    {
        // The SDK is up two frames after the consent answer.
        while (Since() + 2.0 * engine.FrameTime() < c.upAfter - 1e-6)
            engine.Step();
        Plugin().SendConsent();
    }
    // Long enough to pass the ten second limit even when no consent was ever sent.
    engine.StepSeconds(15.0);
    if (c.upAfter >= 0.0)
    {
        EXPECT_TRUE(PexiloManager::initialized()) << "the SDK goes on starting after a Failed report";
    }
    ASSERT_EQ(reports.size(), 1u) << engine.DumpLogs();
    EXPECT_EQ(reports[0].status, c.expected);
    EXPECT_GE(reports[0].after, c.reportedFrom - 1e-6);
    EXPECT_LE(reports[0].after, c.reportedTo + 1e-6);
    EXPECT_EQ(starter->Status(), c.expected);
    // Exactly one of the two texts may be logged, so each case also checks that the other is
    // absent.
    const bool up = c.expected == InitializationStatus::Initialized;
    EXPECT_EQ(engine.HasLog(engine::LogLevel::Message, SuccessText), up);
    EXPECT_EQ(engine.HasLog(engine::LogLevel::Error, FailureText), !up);
}

// The first two cases sit 0.1 s on either side of the ten second limit. With no wait at all, an
// SDK that is up after 0.5 s is already too late and the report comes at 0.
INSTANTIATE_TEST_SUITE_P(
    Starter, StarterLateTest,
    ::testing::Values(LateCase{"UpAfter9_9s", 10.0f, 9.9, InitializationStatus::Initialized, 9.9, 9.95},
                      LateCase{"UpAfter10_1s", 10.0f, 10.1, InitializationStatus::Failed, 10.0, 10.05},
                      LateCase{"NeverUp", 10.0f, -1.0, InitializationStatus::Failed, 10.0, 10.05},
                      // The flag is looked at once, at once.
                      LateCase{"NoWait", 0.0f, 0.5, InitializationStatus::Failed, 0.0, 0.0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StarterThrowTest, AStartThatThrowsReportsFailedAtOnceAndWaitsForNothing)
{
    auto prefs = std::make_shared<FailingPrefs>();
    StarterRun run(prefs);
    // Armed only once the engine and the starter exist, so that the write that fails belongs to
    // the SDK's start and not to the setup.
    prefs->armed = true;
    run.Initialize();
    // Disarmed again, so that commits during the later steps and the teardown go through.
    prefs->armed = false;
    ASSERT_EQ(run.reports.size(), 1u) << run.engine.DumpLogs();
    EXPECT_EQ(run.reports[0].status, InitializationStatus::Failed);
    EXPECT_EQ(run.reports[0].after, 0.0);
    EXPECT_TRUE(run.engine.HasLog(engine::LogLevel::Error, FailureText)) << run.engine.DumpLogs();
    // The exception's own text has to reach the log beside the general failure line.
    EXPECT_TRUE(run.engine.HasLogContaining(engine::LogLevel::Error, "the storage is gone")) << run.engine.DumpLogs();
    run.engine.StepSeconds(12.0);
    EXPECT_EQ(run.reports.size(), 1u);
}

} // namespace
