// The remote configuration's load against a web server on loopback: every ending raises `initialized`, a
// failure leaves the cache as it was and the cached values in force, a success applies and caches the served
// text as it came. And without a configuration server nothing is sent at all.

#include "engine/core/Log.h"
#include "game/sdk/Pexilo/Contracts/PexiloManager.h"
#include "game/sdk/Pexilo/Remote/PexiloRemoteConfig.h"
#include "game/sdk/Pexilo/Texts/PexiloLocalization.h"
#include "tests/game/sdk/RemoteFixture.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <mutex>
#include <string>
#include <vector>

using PexiloSpace::PexiloRemoteConfig;
using namespace QuorvaneTests::Sdk;

namespace
{

// What the last start cached: its values differ from the built-in ones and from the served ones.
constexpr std::string_view CachedDocument =
    R"({"game_config": {"AllGameWeatherEnabled": false}, "ad_config": {"after_start": 11}, "debug": true})";

// The values tell the sources apart. After_start is 11 in the cached document, 40 here and 20 in
// the tier for the US, so the number in force shows which one won. The debug flag is false here
// and true in the version answer for the same reason. CrossPromoData is a string that itself holds
// JSON, and must arrive with its inner quotes intact.
constexpr std::string_view ServedDocument = R"({
  "version": "2.3",
  "game_config": {"AutoShowRvVariant": true, "CrossPromoData": "{\"enabled\": true}"},
  "game_settings": {"adjust_id": "adj-app", "facebook_id": ""},
  "internals": {"offline_time_enabled": true, "banner_enabled": false},
  "ad_config": {"after_start": 40, "between_interstitial": 50,
                "additional_time_settings": [{"Countries": {"tier1": {"Countries": ["US", "CA"],
                                                                      "Settings": {"after_start": 20}}}}]},
  "ad_internals": {"banner_id": "b-1", "banner_enabled": "TRUE"},
  "ads_placements": [{"placement": "int_placement", "status": "on", "type": "interstitial"}],
  "localization": [{"code": "gdpr_title", "en": "Your privacy"}],
  "debug": false
})";

// Its country picks the tier in the served document, and its flags differ from the document's. The
// address is put in as it is, so it must hold nothing that needs escaping in JSON.
std::string VersionAnswer(const std::string& documentUrl)
{
    return R"({"version": "2.3", "debug": true, "mediation_debugger": true, "gdpr": true, "country": "US", "url": ")" +
           documentUrl + R"("})";
}

// What the server was asked, as it saw it.
struct Seen
{
    // The server runs its handlers on threads of its own, so the lists are filled under this lock.
    std::mutex mutex;
    std::vector<std::string> paths;
    std::vector<std::string> authorizations;
    std::vector<httplib::Params> queries;

    // The three lists grow together: one index means the same request in each. A request without
    // the header is noted with an empty string, which is how the missing token is checked later.
    void Note(const httplib::Request& request)
    {
        std::lock_guard lock(mutex);
        paths.push_back(request.path);
        authorizations.push_back(request.get_header_value("Authorization"));
        queries.push_back(request.params);
    }
};

// How the server answers the two requests in one case.
struct Case
{
    // The defaults describe a load that succeeds, so a case names only what it changes.
    const char* name = "";
    int versionStatus = 200;
    // The version answer's "url"; "{doc}" stands for the server's document address, "" for none.
    std::string documentUrl = "{doc}";
    std::string versionBody; // when not empty, answered in place of the built answer
    int documentStatus = 200;
    std::string documentBody = std::string(ServedDocument);
    // An error line that starts so is expected; "{url}" stands for the document's address.
    std::vector<std::string> errorsStartingWith;
};

class RemoteConfigLoad : public SdkFixture
{
protected:
    // Registers the routes before the server starts. The handlers take their own copy of the case,
    // because they run after this call has returned and the argument is often a temporary.
    void Serve(const Case& c)
    {
        const std::string versionPath = "/configs/version/" + std::string(GameId) + "/" + std::string(BuildVersion);
        server.Routes().Get(versionPath,
                            [this, c](const httplib::Request& request, httplib::Response& response)
                            {
                                seen.Note(request);
                                response.status = c.versionStatus;
                                // The address is filled in when the request arrives, not when the
                                // route is registered: the server's port is known only once it
                                // listens.
                                response.set_content(c.versionBody.empty() ? VersionAnswer(DocumentUrl(c))
                                                                           : c.versionBody,
                                                     "application/json");
                            });
        server.Routes().Get("/doc",
                            [this, c](const httplib::Request& request, httplib::Response& response)
                            {
                                seen.Note(request);
                                response.status = c.documentStatus;
                                response.set_content(c.documentBody, "application/json");
                            });
        server.Routes().Get("/slow",
                            [this](const httplib::Request& request, httplib::Response& response)
                            {
                                seen.Note(request);
                                // Longer than the client is ready to wait; the timeout case
                                // expects an error and not the good document sent afterwards.
                                server.Hold(std::chrono::milliseconds(8000));
                                response.set_content(std::string(ServedDocument), "application/json");
                            });
        server.Routes().Get("/big",
                            [this](const httplib::Request& request, httplib::Response& response)
                            {
                                seen.Note(request);
                                // A well-formed object of 1,048,576 letters plus 15 characters
                                // around them, so just over 1 MiB. Only its size can be the reason
                                // for refusing it.
                                response.set_content("{\"version\": \"" + std::string(1024 * 1024, 'x') + "\"}",
                                                     "application/json");
                            });
        server.Routes().Get("/to-file",
                            [this](const httplib::Request& request, httplib::Response& response)
                            {
                                seen.Note(request);
                                // Leads from a web address to a local file, which must not be read
                                // as a configuration.
                                response.set_redirect("file:///etc/passwd", 302);
                            });
        server.Routes().Get("/to-outside",
                            [this](const httplib::Request& request, httplib::Response& response)
                            {
                                seen.Note(request);
                                // The target lies in a range reserved for documentation, so no
                                // real host is meant to answer there.
                                response.set_redirect("http://192.0.2.7/doc", 302);
                            });
        // On failure this leaves only Serve, not the test that called it; the test goes on with
        // the failure recorded.
        ASSERT_TRUE(server.Start());
    }

    // Turns a case's address into the real one: "{doc}" becomes the whole document address, while
    // "{server}/slow" keeps its path behind the server's base. Text without a mark, the empty one
    // included, comes back unchanged. Usable only once the server has started, as the result holds
    // its port.
    std::string DocumentUrl(const Case& c) const
    {
        std::string url = c.documentUrl;
        if (const auto at = url.find("{doc}"); at != std::string::npos)
            url.replace(at, 5, server.Url("/doc"));
        if (const auto at = url.find("{server}"); at != std::string::npos)
            url.replace(at, 8, server.Url(""));
        return url;
    }

    Seen seen;
};

// Starts from the succeeding defaults and lets the caller spoil one thing, so each case fails for
// a single reason.
Case Make(const char* name, const std::function<void(Case&)>& change)
{
    Case c;
    c.name = name;
    change(c);
    return c;
}

// Defined ahead of the case list, which copies it while the globals of this source are being set
// up in order. The text ends before the reason, so it matches whatever reason follows.
const std::string SecondError =
    "[REMOTECONFIG] 2nd remote config error: Error while fetching remote config from {url}: ";
const std::string SecondProblem = "Problem with getting 2nd remote config from URL: {url}";

// Every way the load can fail: each ends `initialized` with the cache untouched and its values in force.
const std::vector<Case> FailureCases = {
    Make("VersionAnswerHttp500",
         [](Case& c)
         {
             // The body stays a good answer, so the status alone has to make the load fail.
             c.versionStatus = 500;
             // The first text stops before the port, which differs from run to run.
             c.errorsStartingWith = {
                 "[REMOTECONFIG] 1st remote config error: Error while fetching remote config from http://127.0.0.1:",
                 "Problem with getting 1st remote config."};
         }),
    Make("VersionAnswerNotAnObject",
         [](Case& c)
         {
             // Valid JSON of the wrong kind. The transfer itself succeeded, so only the general
             // line is expected and no fetch error.
             c.versionBody = "[1, 2, 3]";
             c.errorsStartingWith = {"Problem with getting 1st remote config."};
         }),
    Make("VersionAnswerWithoutUrl",
         [](Case& c)
         {
             // The answer is otherwise complete, but there is nowhere to load the document from,
             // so the failure counts against the first request.
             c.documentUrl = "";
             c.errorsStartingWith = {"Problem with getting 1st remote config."};
         }),
    Make("DocumentHttp500",
         [](Case& c)
         {
             // The good document is still sent along with the status; if it were used, its 40
             // would replace the cached 11.
             c.documentStatus = 500;
             c.errorsStartingWith = {SecondError, SecondProblem};
         }),
    Make("DocumentNotAnObject",
         [](Case& c)
         {
             // It arrives without a transfer error, so only the second line is expected.
             c.documentBody = "this is not json";
             c.errorsStartingWith = {SecondProblem};
         }),
    Make("DocumentTimesOut",
         [](Case& c)
         {
             c.documentUrl = "{server}/slow";
             c.errorsStartingWith = {SecondError, SecondProblem};
         }),
    Make("DocumentTooLarge",
         [](Case& c)
         {
             c.documentUrl = "{server}/big";
             c.errorsStartingWith = {SecondError, SecondProblem};
         }),
    Make("DocumentRedirectsToAFile",
         [](Case& c)
         {
             c.documentUrl = "{server}/to-file";
             // These two redirect cases also fix the reason, so a failure for some other cause,
             // such as a timeout, does not pass.
             c.errorsStartingWith = {SecondError + "a redirect not followed", SecondProblem};
         }),
    Make("DocumentRedirectsOffLoopback",
         [](Case& c)
         {
             c.documentUrl = "{server}/to-outside";
             c.errorsStartingWith = {SecondError + "a redirect not followed", SecondProblem};
         }),
    Make("DocumentOnPlainHttpOffLoopback",
         [](Case& c)
         {
             c.documentUrl = "http://192.0.2.7/doc";
             c.errorsStartingWith = {SecondError, SecondProblem};
         }),
};

// Searching backwards from position 0 can match only at the front, which makes this a prefix test.
// The ends of the lines are left open because they hold reasons and ports that vary.
bool HasErrorStartingWith(const engine::testing::TestEngine& t, const std::string& start)
{
    for (const std::string& message : t.Messages(engine::LogLevel::Error))
        if (message.rfind(start, 0) == 0)
            return true;
    return false;
}

} // namespace

class RemoteConfigLoadFailure : public RemoteConfigLoad, public ::testing::WithParamInterface<Case>
{
};

TEST_P(RemoteConfigLoadFailure, EndsInitializedWithTheCacheUntouched)
{
    const Case& c = GetParam();
    // The order matters: the server must listen before its address goes into the content, and the
    // cache must be written before the run reads it.
    Serve(c);
    MountContent(server.Url("/"));
    WriteCache(CachedDocument);
    RunRemoteConfig();

    const PexiloRemoteConfig& config = PexiloRemoteConfig::Current();
    EXPECT_TRUE(config.initialized);
    EXPECT_EQ(ReadCache(), CachedDocument) << "a failure leaves the cache alone";
    // The built-in value is true, so false can only have come from the cached document.
    EXPECT_FALSE(config.remoteJsonConfig.game_config.AllGameWeatherEnabled) << "the cached values stay";
    EXPECT_EQ(config.adsConfig.after_start, 11);
    EXPECT_TRUE(config.debug);
    EXPECT_EQ(config.version, "") << "a cached document gives no version";
    const std::string documentUrl = DocumentUrl(c);
    // Taken by value, since the mark is replaced in it and the shared case must stay unchanged.
    for (std::string start : c.errorsStartingWith)
    {
        if (const auto at = start.find("{url}"); at != std::string::npos)
            start.replace(at, 5, documentUrl);
        EXPECT_TRUE(HasErrorStartingWith(t, start)) << start << "\n" << t.DumpLogs();
    }
    ExpectNoTokenLogged();
}

INSTANTIATE_TEST_SUITE_P(Cases, RemoteConfigLoadFailure, ::testing::ValuesIn(FailureCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST_F(RemoteConfigLoad, PlainHttpOffLoopbackIsRefusedUnsent)
{
    Serve(Make("OffLoopback", [](Case& c) { c.documentUrl = "http://192.0.2.7/doc"; }));
    MountContent(server.Url("/"));
    RunRemoteConfig();
    // Counts requests, which the failure case for the same address does not: the version answer
    // was fetched and the document was never asked for here.
    EXPECT_EQ(seen.paths.size(), 1u) << "only the version request reached a server";
    EXPECT_TRUE(HasErrorStartingWith(t, "[REMOTECONFIG] 2nd remote config error: Error while fetching remote config "
                                        "from http://192.0.2.7/doc: "))
        << t.DumpLogs();
    // No cache was written beforehand, so the reader gives its own text for a missing file.
    EXPECT_EQ(ReadCache().rfind("<no cache", 0), 0u) << "nothing was cached";
}

TEST_F(RemoteConfigLoad, NothingListeningEndsInitialized)
{
    int closedPort = 0;
    {
        // Started only to obtain a free port. It is gone at the end of the block, so connecting to
        // that port is refused.
        QuorvaneTests::LoopbackHttpServer gone;
        ASSERT_TRUE(gone.Start());
        closedPort = gone.Port();
    }
    MountContent("http://127.0.0.1:" + std::to_string(closedPort) + "/");
    WriteCache(CachedDocument);
    RunRemoteConfig();
    EXPECT_TRUE(HasErrorStartingWith(t, "[REMOTECONFIG] 1st remote config error: Error while fetching remote config "
                                        "from http://127.0.0.1:" +
                                            std::to_string(closedPort) + "/configs/version/"))
        << t.DumpLogs();
    EXPECT_TRUE(t.HasLog(engine::LogLevel::Error, "Problem with getting 1st remote config."));
    // With the very first request failing, the cached document must still be in force and
    // unchanged.
    EXPECT_EQ(ReadCache(), CachedDocument);
    EXPECT_EQ(PexiloRemoteConfig::Current().adsConfig.after_start, 11);
}

TEST_F(RemoteConfigLoad, AGoodDocumentIsAppliedAndCachedAsReceived)
{
    Serve(Make("Good", [](Case&) {}));
    MountContent(server.Url("/"));
    WriteCache(CachedDocument);
    RunRemoteConfig();

    const PexiloRemoteConfig& config = PexiloRemoteConfig::Current();
    // The layout and line breaks of the served text are part of the comparison, so parsing it and
    // writing it out again would fail here.
    EXPECT_EQ(ReadCache(), ServedDocument) << "cached byte for byte";
    EXPECT_EQ(config.version, "2.3");
    // The served block does not name this member. A merge would have kept the cached false; true
    // is the built-in value, so the block was replaced as a whole.
    EXPECT_TRUE(config.remoteJsonConfig.game_config.AllGameWeatherEnabled) << "the served block replaced the cached";
    EXPECT_TRUE(config.remoteJsonConfig.game_config.AutoShowRvVariant);
    EXPECT_EQ(config.remoteJsonConfig.game_config.CrossPromoData, R"({"enabled": true})");
    EXPECT_TRUE(PexiloSpace::PexiloManager::remoteConfig().AutoShowRvVariant) << "the core holds the game's block";
    EXPECT_EQ(PexiloSpace::PexiloManager::remoteConfig().CrossPromoData, R"({"enabled": true})");
    EXPECT_EQ(config.gameSettings.adjust_id, "adj-app");
    EXPECT_TRUE(config.gameInternalSettings.offline_time_enabled);
    EXPECT_EQ(config.adsInternalSettings.banner_id, "b-1");
    // Stops the test here if the list is missing, since the lines below read through the optional.
    ASSERT_TRUE(config.adsPlacmentSettings.has_value());
    ASSERT_EQ(config.adsPlacmentSettings->size(), 1u);
    EXPECT_EQ((*config.adsPlacmentSettings)[0].status, "on");
    EXPECT_EQ(config.country, "US");
    EXPECT_TRUE(config.debug) << "the version answer's flags, not the document's";
    EXPECT_TRUE(config.mediation_debugger);
    EXPECT_TRUE(config.gdpr);
    // The document says 40, but the version answer's country is in tier1, whose settings say 20.
    // The tier does not name between_interstitial, so the general 50 stays.
    EXPECT_EQ(config.adsConfig.after_start, 20) << "the US tier's timing";
    EXPECT_EQ(config.adsConfig.between_interstitial, 50);
    EXPECT_EQ(PexiloSpace::PexiloLocalization::GetLocalizedText("gdpr_title"), "Your privacy") << "the texts set up";
    EXPECT_EQ(t.CountLogs(engine::LogLevel::Error), 0) << t.DumpLogs();
    ExpectNoTokenLogged();
}

TEST_F(RemoteConfigLoad, TheRequestsCarryTheirPathsQueryAndHeader)
{
    Serve(Make("Good", [](Case&) {}));
    MountContent(server.Url("/"));
    // Set before the run, because the version request takes them into its query.
    PexiloSpace::PexiloManager::deviceIDFA() = "6f1c2a3b-0000-4000-8000-00000000abcd";
    PexiloSpace::PexiloManager::deviceId() = "device-7";
    RunRemoteConfig();

    // The handlers write these lists from the server's threads, so they are read under the same
    // lock.
    std::lock_guard lock(seen.mutex);
    // Must hold before the lists are indexed. The first entry is the version request and the
    // second the document request.
    ASSERT_EQ(seen.paths.size(), 2u);
    EXPECT_EQ(seen.paths[0], "/configs/version/" + std::string(GameId) + "/" + std::string(BuildVersion));
    EXPECT_EQ(seen.authorizations[0], "Bearer " + std::string(AppToken)) << "the version request is authorised";
    const httplib::Params& query = seen.queries[0];
    // The parameters can hold one name several times, so the count also rules out a repeated one.
    ASSERT_EQ(query.count("request_id"), 1u);
    // The range runs from 100000000 up to but not including 900000000. Every number in it has nine
    // digits, as the length check below confirms on the text itself.
    const int requestId = std::stoi(query.find("request_id")->second);
    EXPECT_GE(requestId, 100000000);
    EXPECT_LT(requestId, 900000000);
    EXPECT_EQ(query.find("request_id")->second.size(), 9u);
    ASSERT_EQ(query.count("device_idfa"), 1u);
    EXPECT_EQ(query.find("device_idfa")->second, "6f1c2a3b-0000-4000-8000-00000000abcd");
    ASSERT_EQ(query.count("device_id"), 1u);
    EXPECT_EQ(query.find("device_id")->second, "device-7");
    EXPECT_EQ(seen.paths[1], "/doc");
    EXPECT_EQ(seen.authorizations[1], "") << "the document request goes without the token";
}

TEST_F(RemoteConfigLoad, ADocumentWithABrokenMemberAppliesTheRestAndIsCachedAsReceived)
{
    // Two kinds of fault in one document: a member of the wrong type inside a good block, and a
    // whole block that is no object. The text is valid JSON, so the load as such succeeds.
    const std::string broken =
        R"({"version": "2.4", "ad_config": {"after_start": "soon", "between_interstitial": 60},
            "game_settings": "not a block", "internals": {"offline_time_enabled": true}})";
    Serve(Make("Broken", [&broken](Case& c) { c.documentBody = broken; }));
    MountContent(server.Url("/"));
    WriteCache(CachedDocument);
    RunRemoteConfig();

    const PexiloRemoteConfig& config = PexiloRemoteConfig::Current();
    EXPECT_EQ(ReadCache(), broken) << "kept as received";
    // The result is the built-in 30 and not the cached 11: a skipped member does not fall back on
    // the older document.
    EXPECT_EQ(config.adsConfig.after_start, 30) << "the broken member keeps its default";
    EXPECT_EQ(config.adsConfig.between_interstitial, 60);
    EXPECT_TRUE(config.gameInternalSettings.offline_time_enabled);
    EXPECT_EQ(config.version, "2.4");
    // The log names a skipped member by its path and a skipped block by its bare name.
    EXPECT_TRUE(t.HasLogContaining(engine::LogLevel::Error, "'ad_config.after_start' skipped")) << t.DumpLogs();
    EXPECT_TRUE(t.HasLogContaining(engine::LogLevel::Error, "'game_settings' skipped")) << t.DumpLogs();
}

TEST_F(RemoteConfigLoad, WithoutAServerNothingIsSentAndTheLocalCopyApplies)
{
    // The server runs although nothing should call it, so that a request sent anyway would be
    // noted.
    Serve(Make("Unused", [](Case&) {}));
    MountContent("");
    WriteCache(CachedDocument);
    RunRemoteConfig();

    EXPECT_TRUE(seen.paths.empty());
    // Covers a request that was begun but has not yet reached the server, which the list of paths
    // could not show.
    EXPECT_EQ(t->FindModule<engine::WebRequestSystem>()->InFlightCount(), 0);
    EXPECT_TRUE(t.HasLog(engine::LogLevel::Message, "[REMOTECONFIG] no configuration server is set"));
    // Running without a configuration server is an ordinary setup and is logged as a message, not
    // as an error.
    EXPECT_EQ(t.CountLogs(engine::LogLevel::Error), 0) << t.DumpLogs();
    EXPECT_EQ(PexiloRemoteConfig::Current().adsConfig.after_start, 11) << "the cached copy applies";
    EXPECT_EQ(ReadCache(), CachedDocument);
}

TEST_F(RemoteConfigLoad, TheNextStartOfTheSameBuildFindsTheDownloadedCopy)
{
    Serve(Make("Good", [](Case&) {}));
    MountContent(server.Url("/"));
    // The first start downloads the document and leaves it in the cache for the second.
    RunRemoteConfig();

    engine::EngineSettings settings;
    // Both engines share the data folder, which is how the second one finds what the first one
    // stored.
    settings.persistentDataPath = t.DataFolder();
    engine::testing::TestEngine next(settings); // the newest engine is the current one
    next.MountContent(content.Root());
    // Reads the local copy only and asks no server. The game id and build version are those of the
    // first run, as the test is about the same build.
    PexiloRemoteConfig::LoadLocalGameConfig(std::string(GameId), std::string(BuildVersion));
    const PexiloRemoteConfig& config = PexiloRemoteConfig::Current();
    EXPECT_TRUE(config.gameInternalSettings.offline_time_enabled) << next.DumpLogs();
    // The country came with the version answer and is not part of the cached document. Without it
    // no tier is chosen, and the general 40 applies where the download gave 20.
    EXPECT_EQ(config.adsConfig.after_start, 40) << "no timing override from a local copy";
    // The first run had true from the version answer; the cached text says false.
    EXPECT_FALSE(config.debug) << "a local copy's flags are its own";
    // Empty although the cached text itself says 2.3, so a version in force means that a document
    // was downloaded in this run.
    EXPECT_EQ(config.version, "");
}
