/*
 * Starts the built executable through the shell against a throwaway folder and judges it from
 * outside, by its exit status, its captured output and the files it leaves behind. The fixture
 * makes a fresh folder for each test, and the runs within one test share its data folder, which is
 * how a second start finds what the first one stored. RunTheSandbox has to come before the log,
 * the preferences or the cached configuration are read, since those files come from the run. The
 * second test also runs an HTTP server in the test process and points a copy of the content at it.
 */
#include "engine/prefs/PrefsStore.h"
#include "engine/prefs/SqlitePrefsBackend.h"
#include "tests/app/AnalyticsLog.h"
#include "tests/app/AppRun.h"
#include "tests/support/LoopbackHttpServer.h"

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

// The executable over the SDK sandbox as a player runs it: what the maker's SDK writes to analytics.log in the
// data folder, what a second start keeps, and the remote configuration fetched from a server on loopback.
namespace
{

namespace fs = std::filesystem;

using QuorvaneTests::AppRun::Binary;

using QuorvaneTests::AppRun::LoggedEvent;
using QuorvaneTests::AppRun::ReadAnalyticsLog;
using QuorvaneTests::AppRun::ReadText;

// "16-05-2024; Load time: <whole milliseconds>ms"
bool IsStartContext(const std::string& context)
{
    // At least one digit must stand between the opening and "ms", hence the + 3. The opening is 23
    // characters long, so a context ending in "812ms" has 28, and the cut below takes 28 - 23 - 2
    // = 3 characters, "812". A sign, a decimal point or a space among them fails the check.
    const std::string opening = "16-05-2024; Load time: ";
    if (context.rfind(opening, 0) != 0 || context.size() < opening.size() + 3 || !context.ends_with("ms"))
        return false;
    const std::string digits = context.substr(opening.size(), context.size() - opening.size() - 2);
    return digits.find_first_not_of("0123456789") == std::string::npos;
}

// Returns the first event of that name, or null. The pointer points into the caller's vector, so
// it holds only while that vector lives unchanged.
const LoggedEvent* Find(const std::vector<LoggedEvent>& events, const std::string& name)
{
    for (const LoggedEvent& event : events)
        if (event.name == name)
            return &event;
    return nullptr;
}

class SdkRunTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Skipping here returns from SetUp with dir still empty; the test body does not run, but
        // TearDown does.
        if (!fs::exists(Binary))
            GTEST_SKIP() << "the quorvane executable is not built at " << Binary.string();
        // mkdtemp replaces the X's in place, so this must be a writable array and not a pointer to
        // a literal.
        char folder[] = "/tmp/quorvane-sdk-XXXXXX";
        ASSERT_NE(mkdtemp(folder), nullptr);
        dir = folder;
        // Only the path is set here; the folder itself is not created.
        data = dir / "data";
    }
    void TearDown() override
    {
        // dir is empty when SetUp skipped or could not make its folder, and then there is nothing
        // to remove.
        if (!dir.empty())
            fs::remove_all(dir);
    }

    // Runs the SDK sandbox headless for 25 s of game time; the status, the output in `output`.
    int RunTheSandbox(const std::vector<std::string>& more = {})
    {
        // The log lies beside the data folder, not in it, and each run overwrites it, so output
        // holds the latest run alone.
        const fs::path log = dir / "run.log";
        std::string command =
            "'" + Binary.string() + "' --headless --scene SdkSandbox --seconds 25 --data-dir '" + data.string() + "'";
        // Single quotes keep spaces in a path together in the shell; an argument must not contain
        // a single quote itself.
        for (const std::string& argument : more)
            command += " '" + argument + "'";
        command += " > '" + log.string() + "' 2>&1";
        const int status = std::system(command.c_str());
        output = ReadText(log);
        // A shell that did not exit normally gives -1, which fails the callers' comparison with 0.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    static std::string GameId()
    {
        // at() throws when a key is missing, so a broken project file fails the test here and not
        // later with an empty id.
        return nlohmann::json::parse(ReadText(fs::path(QUORVANE_CONTENT_DIR) / "project.json"))
            .at("build")
            .at("gameId");
    }

    int StartCount() const
    {
        // Opens the same database file the executable uses, anew on each call. std::system has
        // waited for the run to end by then. A key that was never written reads as 0.
        engine::PrefsStore prefs(std::make_shared<engine::SqlitePrefsBackend>((data / "prefs.sqlite").string()));
        return prefs.GetInt("pexilo_game_start_count", 0);
    }

    fs::path dir;
    fs::path data;
    std::string output;
};

TEST_F(SdkRunTest, TheSdkStartsAndLogsItsEventsAndASecondRunKeepsTheDevice)
{
    ASSERT_EQ(RunTheSandbox(), 0) << output;
    EXPECT_EQ(output.find("[error]"), std::string::npos) << output;
    const std::vector<LoggedEvent> first = ReadAnalyticsLog(data / "analytics.log");

    const LoggedEvent* start = Find(first, "app_start");
    ASSERT_NE(start, nullptr) << ReadText(data / "analytics.log");
    // value() on a JSON value that is not an object throws, so this is asserted before the fields
    // are read.
    ASSERT_TRUE(start->record.is_object()) << ReadText(data / "analytics.log");
    EXPECT_TRUE(IsStartContext(start->record.value("context", ""))) << start->record.dump();
    const LoggedEvent* store = Find(first, "app_store");
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->record.value("context", ""), "desktop");
    EXPECT_NE(Find(first, "fcm_token"), nullptr);
    // The first ping comes 20 s after the start with the 19 whole seconds before it.
    const LoggedEvent* ping = Find(first, "ping");
    ASSERT_NE(ping, nullptr) << ReadText(data / "analytics.log");
    // With exceptions turned off, malformed text gives a discarded value, which fails the array
    // check below and prints the text.
    const nlohmann::json samples = nlohmann::json::parse(ping->extra, nullptr, false);
    ASSERT_TRUE(samples.is_array()) << ping->extra;
    EXPECT_EQ(samples.size(), 19u) << ping->extra;
    const std::string deviceId = start->record.value("device_id", "");
    EXPECT_FALSE(deviceId.empty());
    EXPECT_EQ(start->record.value("app_ver", ""), "0.1.0") << "no server: the build's version";
    EXPECT_EQ(StartCount(), 1);

    ASSERT_EQ(RunTheSandbox(), 0) << output;
    EXPECT_EQ(output.find("[error]"), std::string::npos) << output;
    const std::vector<LoggedEvent> both = ReadAnalyticsLog(data / "analytics.log");
    ASSERT_GT(both.size(), first.size()) << "the second run appends";
    // Cuts off the first run's events. Find returns the earliest match, so a search in the whole
    // log would give the first run's app_start again and the device comparison would prove
    // nothing.
    const std::vector<LoggedEvent> second(both.begin() + static_cast<std::ptrdiff_t>(first.size()), both.end());
    const LoggedEvent* again = Find(second, "app_start");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->record.value("device_id", ""), deviceId);
    EXPECT_EQ(StartCount(), 2);
}

TEST_F(SdkRunTest, AConfigurationServerOnLoopbackIsCachedAndItsVersionSentWithTheEvents)
{
    const std::string gameId = GameId();
    const std::string document =
        R"({"version": "2.3", "game_config": {"AllGameWeatherEnabled": false}, "localization": [)"
        R"({"code": "gdpr_title", "en": "Served title"}]})";
    QuorvaneTests::LoopbackHttpServer server;
    // Atomic because the handler counts on a server thread while the test reads on its own.
    std::atomic<int> versionRequests = 0;
    server.Routes().Get("/configs/version/" + gameId + "/0.1.0",
                        [&](const httplib::Request& request, httplib::Response& response)
                        {
                            // Only requests with a bearer token are counted, though the answer is
                            // the same without one; the check for exactly one request below
                            // therefore covers the header too.
                            if (request.get_header_value("Authorization").rfind("Bearer ", 0) == 0)
                                ++versionRequests;
                            // The address is built when the request comes in, by which time the
                            // server has started. It leads the client on to the second route,
                            // which serves the document.
                            const nlohmann::json answer = {
                                {"version", "2.3"}, {"debug", false},  {"mediation_debugger", false},
                                {"gdpr", false},    {"country", "US"}, {"url", server.Url("/sdk.json")}};
                            response.set_content(answer.dump(), "application/json");
                        });
    server.Routes().Get("/sdk.json", [&](const httplib::Request&, httplib::Response& response)
                        { response.set_content(document, "application/json"); });
    ASSERT_TRUE(server.Start());

    // The copy lies in the test's folder, so the real content stays as it is and TearDown removes
    // the changed one.
    const fs::path content = dir / "content";
    fs::copy(QUORVANE_CONTENT_DIR, content, fs::copy_options::recursive);
    nlohmann::json project = nlohmann::json::parse(ReadText(content / "project.json"));
    project["build"]["serverBaseUrl"] = server.Url("/");
    // The temporary stream is flushed and closed at the end of this statement, before the
    // executable reads the file.
    std::ofstream(content / "project.json", std::ios::trunc) << project.dump(2);

    ASSERT_EQ(RunTheSandbox({"--content", content.string()}), 0) << output;
    EXPECT_EQ(output.find("[error]"), std::string::npos) << output;
    EXPECT_EQ(versionRequests, 1);
    // The cache file is named after the build's version 0.1.0, not the served 2.3, and is compared
    // as text, so reformatted JSON would fail.
    EXPECT_EQ(ReadText(data / ("GameConfig_" + gameId + "_0.1.0")), document) << "cached as it came";
    const std::vector<LoggedEvent> events = ReadAnalyticsLog(data / "analytics.log");
    // Without events the loop below would pass without checking anything.
    ASSERT_FALSE(events.empty());
    for (const LoggedEvent& event : events)
        EXPECT_EQ(event.record.value("app_ver", ""), "2.3") << event.name;
}

} // namespace
