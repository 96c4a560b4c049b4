// The server's time over the loopback "info" address: the value, or -1 for every way it can't be had.

#include "engine/core/Log.h"
#include "game/sdk/Pexilo/Offline/PexiloServerManager.h"
#include "tests/game/sdk/RemoteFixture.h"

#include <chrono>
#include <gtest/gtest.h>
#include <mutex>
#include <optional>
#include <string>

using PexiloSpace::PexiloServerManager;
using namespace QuorvaneTests::Sdk;

namespace
{

// One answer of the server and what must come of it. The defaults describe a failure without a log
// line, so a case states only where it differs.
struct ServerTimeCase
{
    const char* name = "";
    int status = 200;
    const char* body = "";
    std::int64_t expected = -1;
    const char* error = ""; // the one error logged, "" for none
    // How long the server keeps the answer back, for running into the request's time limit.
    int holdMilliseconds = 0;
};

class OfflineServerTime : public SdkFixture, public ::testing::WithParamInterface<ServerTimeCase>
{
protected:
    void Serve(const ServerTimeCase& c)
    {
        // The case is captured by value because the handler outlives this call. It runs on the
        // server's thread, not the test's.
        server.Routes().Get("/info",
                            [this, c](const httplib::Request& request, httplib::Response& response)
                            {
                                {
                                    // Held only for these two writes and released before the wait
                                    // below, so a held answer doesn't block the test when it takes
                                    // the same lock.
                                    std::lock_guard lock(mutex);
                                    authorization = request.get_header_value("Authorization");
                                    ++hits;
                                }
                                if (c.holdMilliseconds > 0)
                                    server.Hold(std::chrono::milliseconds(c.holdMilliseconds));
                                response.status = c.status;
                                response.set_content(c.body, "application/json");
                            });
        ASSERT_TRUE(server.Start());
    }

    // Runs the routine to its end and returns what it delivered, or no value if it never called
    // back. That differs from -1, so a lost callback fails the comparison.
    std::optional<std::int64_t> Ask()
    {
        std::optional<std::int64_t> delivered;
        host->StartRoutine(PexiloServerManager::GetServerTime([&delivered](std::int64_t time) { delivered = time; }));
        for (int i = 0; i < 100 && !delivered; ++i)
        {
            // Waits for the request in real time; the step after it then lets the routine go on
            // with the answer.
            t.WaitForWebRequests(10.0);
            t.Step();
        }
        return delivered;
    }

    // Guards the two fields below, which the server's thread writes and the test reads.
    std::mutex mutex;
    std::string authorization;
    int hits = 0;
};
using OfflineServerTimeAlone = SdkFixture;

} // namespace

TEST_P(OfflineServerTime, DeliversTheTimeOrMinusOne)
{
    const ServerTimeCase& c = GetParam();
    Serve(c);
    // The server must be running first, because its address goes into the mounted content.
    MountContent(server.Url("/"));
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(Ask(), c.expected);
    // One second of slack over the limit. In "TimesOut" the answer is held for 6 s, so waiting for
    // it would fail here.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(4)) << "3 s bound the request";
    std::lock_guard lock(mutex);
    // A single request, with no second try after a 500 or a timeout.
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(authorization, "Bearer " + std::string(AppToken));
    // Of the failures, only a body that isn't a JSON object is logged as an error.
    if (std::string_view(c.error).empty())
        EXPECT_EQ(t.CountLogs(engine::LogLevel::Error), 0) << t.DumpLogs();
    else
        EXPECT_EQ(t.Messages(engine::LogLevel::Error), std::vector<std::string>{c.error});
    ExpectNoTokenLogged();
}

// "Http500" and "TimesOut" carry a well-formed body with a time of 5. Expecting -1 shows that the
// status and the limit count before the body does.
INSTANTIATE_TEST_SUITE_P(
    Cases, OfflineServerTime,
    ::testing::Values(ServerTimeCase{"Answered", 200, R"({"ts_int": 1767081600})", 1767081600, ""},
                      // Seconds since 1970 pass 32 bits in January 2038.
                      ServerTimeCase{"AnsweredAfter2038", 200, R"({"ts_int": 4102444800})", 4102444800, ""},
                      ServerTimeCase{"AnsweredWithoutTheMember", 200, R"({"time": 5})", -1, ""},
                      ServerTimeCase{"Http500", 500, R"({"ts_int": 5})", -1, ""},
                      ServerTimeCase{"Http204", 204, "", -1, ""},
                      ServerTimeCase{"NotAnObject", 200, "<html>", -1,
                                     "Error parsing server response: the answer is not a JSON object"},
                      ServerTimeCase{"TimesOut", 200, R"({"ts_int": 5})", -1, "", 6000}),
    [](const ::testing::TestParamInfo<ServerTimeCase>& info) { return std::string(info.param.name); });

TEST_F(OfflineServerTimeAlone, WithoutAServerIsMinusOneUnsentAndUnlogged)
{
    MountContent("");
    std::optional<std::int64_t> delivered;
    host->StartRoutine(PexiloServerManager::GetServerTime([&delivered](std::int64_t time) { delivered = time; }));
    // No frame has been stepped, so the callback must have run inside StartRoutine().
    EXPECT_EQ(delivered, -1) << "at once";
    EXPECT_EQ(t->FindModule<engine::WebRequestSystem>()->InFlightCount(), 0);
    EXPECT_TRUE(t.Logs().Entries().empty()) << t.DumpLogs();
}

TEST_F(OfflineServerTimeAlone, WithNothingListeningIsMinusOne)
{
    // A server is started only to learn a port number and is gone at the end of the block, which
    // leaves a port where nobody answers.
    int closedPort = 0;
    {
        QuorvaneTests::LoopbackHttpServer gone;
        ASSERT_TRUE(gone.Start());
        closedPort = gone.Port();
    }
    MountContent("http://127.0.0.1:" + std::to_string(closedPort) + "/");
    std::optional<std::int64_t> delivered;
    host->StartRoutine(PexiloServerManager::GetServerTime([&delivered](std::int64_t time) { delivered = time; }));
    for (int i = 0; i < 100 && !delivered; ++i)
    {
        t.WaitForWebRequests(10.0);
        t.Step();
    }
    EXPECT_EQ(delivered, -1);
    // A refused connection is treated like the other ways of being offline: -1, and no error in
    // the log.
    EXPECT_EQ(t.CountLogs(engine::LogLevel::Error), 0) << t.DumpLogs();
}
