// Offline tracking over a loopback "info": spans of at least 10 s while the server is away, one
// "offline_time" at the next contact, the seconds kept in the settings file across runs.

#include "engine/core/Time.h"
#include "engine/platform/DataFiles.h"
#include "engine/platform/WebRequestSystem.h"
#include "engine/serialize/JsonRecordReader.h"
#include "engine/serialize/JsonRecordWriter.h"
#include "engine/testing/RecordingNativePlugin.h"
#include "game/sdk/Pexilo/Contracts/PexiloManager.h"
#include "game/sdk/Pexilo/Offline/PexiloOfflineManager.h"
#include "game/sdk/Pexilo/PexiloSavedSettings.h"
#include "game/sdk/Pexilo/Remote/PexiloRemoteConfig.h"
#include "tests/game/sdk/RemoteFixture.h"

#include <atomic>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <unistd.h>
#include <vector>

using PexiloSpace::PexiloManager;
using PexiloSpace::PexiloOfflineManager;
using namespace QuorvaneTests::Sdk;

namespace
{

// Cached remote documents that differ only in the tracking switch.
constexpr std::string_view TrackingOn = R"({"internals": {"offline_time_enabled": true}})";
constexpr std::string_view TrackingOff = R"({"internals": {"offline_time_enabled": false}})";

// An "info" that answers while `up`, and 503 otherwise.
class InfoServer
{
public:
    InfoServer()
    {
        server.Routes().Get("/info",
                            [this](const httplib::Request&, httplib::Response& response)
                            {
                                // Counted before looking at `up`, so this is the number of contact
                                // tests, whether or not they were answered.
                                ++hits;
                                if (up)
                                    response.set_content(R"({"ts_int": 1767081600})", "application/json");
                                else
                                    response.status = 503;
                            });
        EXPECT_TRUE(server.Start());
    }
    // Atomic, because the test changes and reads these while the handler uses them on the server's
    // thread.
    std::atomic<bool> up{true};
    std::atomic<int> hits{0};
    // Declared last and so destroyed first: the server goes while the two members its handler uses
    // still exist.
    QuorvaneTests::LoopbackHttpServer server;
};

// A data folder that outlives the runs made over it.
struct SharedDataFolder
{
    // The process id and the test's name keep tests running side by side apart. Two folders made
    // in the same test share one path.
    std::string path =
        (std::filesystem::temp_directory_path() / ("quorvane-offline-" + std::to_string(::getpid()) + "-" +
                                                   ::testing::UnitTest::GetInstance()->current_test_info()->name()))
            .string();
    // Also cleared at the start, in case an earlier process with the same id left something
    // behind.
    SharedDataFolder() { std::filesystem::remove_all(path); }
    ~SharedDataFolder() { std::filesystem::remove_all(path); }
};

// One run of the game: its engine over the shared folder, the SDK started with the cached document given.
class OfflineRun
{
public:
    // Passing the `prefs` of an earlier run lets this one go on with the same stored values, as a
    // restarted game would.
    OfflineRun(const TemporaryContent& content, const SharedDataFolder& folder,
               std::shared_ptr<engine::IPrefsBackend> prefs = nullptr)
        : t(Settings(folder), std::move(prefs))
    {
        t.MountContent(content.Root());
    }

    // Static because it's called in the initializer list, before the run is fully built.
    static engine::EngineSettings Settings(const SharedDataFolder& folder)
    {
        engine::EngineSettings settings;
        settings.persistentDataPath = folder.path;
        return settings;
    }

    void WriteCache(std::string_view document)
    {
        ASSERT_TRUE(engine::DataFiles::WriteText(CacheName(), document).Ok());
    }
    // Writes a whole settings record with the given seconds. Call it before StartSdk(), so that
    // the SDK starts with this value.
    void WriteSavedOfflineTime(float seconds)
    {
        PexiloSpace::PexiloSavedSettings saved;
        saved.deviceId = "device-1";
        saved.offlineTime = seconds;
        ASSERT_TRUE(
            engine::DataFiles::WriteText(PexiloManager::SettingsFileName, engine::JsonRecordWriter::Write(saved)).Ok());
    }
    // Reads the file and not the live settings, so it shows what the next run would find.
    float FileOfflineTime()
    {
        PexiloSpace::PexiloSavedSettings saved;
        const auto text = engine::DataFiles::ReadText(PexiloManager::SettingsFileName);
        EXPECT_TRUE(text.Ok()) << text.error;
        EXPECT_TRUE(engine::JsonRecordReader::ReadRecord(text.value, saved, "settings"));
        return saved.offlineTime;
    }

    // The SDK up with the cached document switching tracking on or off, and tracking started when on (the core
    // starts it too; a second start does nothing).
    void StartSdk(bool trackingOn)
    {
        // The cache has to be written before Init(), which is when the SDK starts up with it.
        WriteCache(trackingOn ? TrackingOn : TrackingOff);
        PexiloManager::Init();
        // Bounded, so that an SDK that never comes up fails with the logs instead of hanging the
        // test.
        for (int i = 0; i < 600 && !PexiloManager::initialized(); ++i)
            StepOnce();
        ASSERT_TRUE(PexiloManager::initialized()) << t.DumpLogs();
        // Set on the live config as well, so the switch has the wanted value when tracking is
        // started below.
        PexiloSpace::PexiloRemoteConfig::Current().gameInternalSettings.offline_time_enabled = trackingOn;
        if (trackingOn)
            PexiloOfflineManager::StartTracking(*PexiloManager::instance());
    }

    // One frame, or, while a request is out, what it takes to deliver it: frames don't run ahead of the server.
    void StepOnce()
    {
        if (t->Module<engine::WebRequestSystem>().InFlightCount() > 0)
            t.WaitForWebRequests(10.0);
        else
            t.Step();
    }
    // Steps `seconds` of real time, noting each change of the gathered seconds.
    void Run(double seconds)
    {
        // The last step may carry the clock a little past this end.
        const double end = engine::Time::UnscaledTimeAsDouble() + seconds;
        while (engine::Time::UnscaledTimeAsDouble() < end)
        {
            StepOnce();
            // Compared after each step. Since lastGathered begins at 0, a value loaded from the
            // file is noted as a change too, and so is the fall back to 0 after a report.
            const float gathered = PexiloManager::pexiloSavedSettings().offlineTime;
            if (gathered != lastGathered)
                changes.push_back({engine::Time::UnscaledTimeAsDouble(), gathered});
            lastGathered = gathered;
        }
    }

    std::vector<std::string> OfflineContexts()
    {
        std::vector<std::string> contexts;
        for (const auto& call : t.NativePlugin().CallsOf("SendEvent"))
            if (call.arguments.at(0) == "offline_time")
                contexts.push_back(nlohmann::json::parse(call.arguments.at(1)).at("context").get<std::string>());
        return contexts;
    }

    void ExpectNoTokenLogged()
    {
        for (const engine::LogEntry& entry : t.Logs().Entries())
            EXPECT_EQ(entry.message.find(AppToken), std::string::npos) << entry.message;
    }

    struct Change
    {
        // Unscaled time of the step after which the change was seen. [Units: s]
        double at;
        // The running total, not the length of one span.
        float gathered;
    };
    std::vector<Change> changes;
    float lastGathered = 0.0f;
    engine::testing::TestEngine t;
};

class OfflineTracking : public ::testing::Test
{
protected:
    // Done here and not in a constant because the server's address is known only once `info` has
    // started.
    void SetUp() override { content.Write("project.json", ProjectJson(info.server.Url("/"))); }

    InfoServer info;
    TemporaryContent content;
    // The runs are locals of the tests, so their engines are gone before this folder is deleted.
    SharedDataFolder folder;
};

} // namespace

TEST_F(OfflineTracking, ThirtyFiveSecondsAwayAreReportedOnceAtTheNextContact)
{
    OfflineRun run(content, folder);
    run.StartSdk(true);
    ASSERT_TRUE(PexiloOfflineManager::Current().IsTracking());

    info.up = false;
    // Lets a frame or more pass with the server away. Contact tests come about a second apart, so
    // the true first failure can be somewhat later than the moment noted next.
    run.Run(0.1);
    const double firstFailure = engine::Time::UnscaledTimeAsDouble();
    run.Run(35.0);
    EXPECT_TRUE(run.OfflineContexts().empty()) << "nothing is reported while away";
    // 35 s hold three full spans. The rest of about 5 s stays below 10 s and isn't added. The
    // assertion stops the test because the loop below expects these entries.
    ASSERT_EQ(run.changes.size(), 3u) << "spans added near 10, 20 and 30 s";
    float previous = 0.0f;
    for (std::size_t i = 0; i < run.changes.size(); ++i)
    {
        const double at = run.changes[i].at - firstFailure;
        // The tolerance covers the late first failure and the second or so between contact tests.
        EXPECT_NEAR(at, 10.0 * static_cast<double>(i + 1), 1.5) << "span " << i;
        const float span = run.changes[i].gathered - previous;
        EXPECT_GE(span, 10.0f) << "a span is added once it reaches 10 s";
        // A span can overshoot 10 s only by about one contact interval.
        EXPECT_LT(span, 11.5f);
        previous = run.changes[i].gathered;
    }
    EXPECT_FLOAT_EQ(run.FileOfflineTime(), previous) << "each addition is saved";

    info.up = true;
    run.Run(3.0);
    // `previous` is the sum of the three spans, somewhere from 30 to 34.5 s. The unfinished fourth
    // span is left out of the report.
    EXPECT_EQ(run.OfflineContexts(), std::vector<std::string>{PexiloOfflineManager::AdjustTimeForAnalytics(previous)});
    EXPECT_EQ(PexiloManager::pexiloSavedSettings().offlineTime, 0.0f);
    EXPECT_EQ(run.FileOfflineTime(), 0.0f) << "the saved value back to 0";
    run.ExpectNoTokenLogged();
}

TEST_F(OfflineTracking, AServerThereAllAlongSendsNothingAndWritesNothing)
{
    OfflineRun run(content, folder);
    // Gives the file known contents, with nothing waiting to be reported.
    run.WriteSavedOfflineTime(0.0f);
    run.StartSdk(true);
    // Read after the start, so anything the start itself writes doesn't count against the
    // tracking.
    const auto before = engine::DataFiles::ReadText(PexiloManager::SettingsFileName).value;
    const int hitsBefore = info.hits;
    run.Run(12.0);
    // 12 s should bring about 12 tests; 10 leaves room for slow answers.
    EXPECT_GE(info.hits - hitsBefore, 10) << "a contact test about once a second";
    EXPECT_TRUE(run.OfflineContexts().empty());
    EXPECT_TRUE(run.changes.empty());
    EXPECT_EQ(engine::DataFiles::ReadText(PexiloManager::SettingsFileName).value, before);
}

TEST_F(OfflineTracking, TimeGatheredInOneRunIsReportedAtTheFirstStepOfTheNext)
{
    std::shared_ptr<engine::IPrefsBackend> prefs;
    float gathered = 0.0f;
    {
        OfflineRun first(content, folder);
        // Away before the SDK starts, so this run never has a contact at which it could report.
        info.up = false;
        first.StartSdk(true);
        first.Run(25.0);
        // Taken from the file, since that is what carries the seconds over to the next run.
        gathered = first.FileOfflineTime();
        EXPECT_GE(gathered, 20.0f) << "two spans";
        EXPECT_TRUE(first.OfflineContexts().empty());
        // Shared ownership keeps the store alive after the first engine is gone.
        prefs = first.t.PrefsBackend();
    }
    info.up = true;
    OfflineRun next(content, folder, prefs);
    next.StartSdk(true);
    // Shorter than the second between contact tests, so the report has to come with the very first
    // one.
    next.Run(0.5);
    EXPECT_EQ(next.OfflineContexts(), std::vector<std::string>{PexiloOfflineManager::AdjustTimeForAnalytics(gathered)});
    EXPECT_EQ(next.FileOfflineTime(), 0.0f);
}

TEST_F(OfflineTracking, HalvesGoToTheEvenNeighbour)
{
    // Both values are exact in a float, so they are true ties: 12.5 goes down to 12 and 13.5 up to
    // 14.
    for (const auto& [saved, context] : std::vector<std::pair<float, std::string>>{{12.5f, "12"}, {13.5f, "14"}})
    {
        // Cleared anew for each value, so the second round doesn't start from the first one's
        // settings.
        SharedDataFolder own;
        OfflineRun run(content, own);
        run.WriteSavedOfflineTime(saved);
        run.StartSdk(true);
        run.Run(0.5);
        EXPECT_EQ(run.OfflineContexts(), std::vector<std::string>{context}) << saved;
    }
}

TEST_F(OfflineTracking, TrackingOffSendsNothingAndKeepsTheSavedValue)
{
    OfflineRun run(content, folder);
    // With tracking on, this value would be sent as "12" at the first contact. Here it must
    // neither be sent nor set back to 0.
    run.WriteSavedOfflineTime(12.5f);
    run.StartSdk(false);
    const int hitsBefore = info.hits;
    run.Run(5.0);
    EXPECT_FALSE(PexiloOfflineManager::Current().IsTracking());
    EXPECT_EQ(info.hits, hitsBefore) << "no contact tests";
    EXPECT_TRUE(run.OfflineContexts().empty());
    EXPECT_EQ(run.FileOfflineTime(), 12.5f);
}

TEST_F(OfflineTracking, CancellingStopsTheLoop)
{
    OfflineRun run(content, folder);
    run.StartSdk(true);
    // Long enough for the loop to have made contact before it's cancelled.
    run.Run(2.0);
    PexiloOfflineManager::CancelOfflineTask();
    EXPECT_FALSE(PexiloOfflineManager::Current().IsTracking());
    // Lets a request that was already out arrive before the hits are counted.
    run.Run(0.1);
    const int hitsAfterCancel = info.hits;
    // A loop still running would add about four hits in this time.
    run.Run(4.0);
    EXPECT_EQ(info.hits, hitsAfterCancel);
}

TEST(OfflineTimeText, RoundsToAWholeNumberHalvesToEven)
{
    // Besides the ties, 25.4 and 30.6 go to the nearest number. The last case, also exact in a
    // float, must come out as plain digits without an exponent.
    for (const auto& [seconds, text] : std::vector<std::pair<float, std::string>>{{0.0f, "0"},
                                                                                  {0.5f, "0"},
                                                                                  {1.5f, "2"},
                                                                                  {12.5f, "12"},
                                                                                  {13.5f, "14"},
                                                                                  {25.4f, "25"},
                                                                                  {30.6f, "31"},
                                                                                  {1.0e9f, "1000000000"}})
        EXPECT_EQ(PexiloOfflineManager::AdjustTimeForAnalytics(seconds), text) << seconds;
}
