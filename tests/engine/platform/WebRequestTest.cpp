/*
 * Drives web requests from a test engine against HTTP servers on loopback. Requests are carried
 * out on a worker, but their outcomes become visible only when the engine starts a frame, so the
 * tests either step frames themselves or let WaitForWebRequests do it. Cancelling is the exception
 * and takes effect at once. The fixture starts a server with a fixed set of routes, and its hit
 * counter shows whether a request really reached /ok. The remaining tests cover redirects, size
 * and time limits, certificates, header privacy, shutdown and allocations.
 */
#include "engine/platform/WebRequest.h"

#include "engine/core/Component.h"
#include "engine/core/ConfigurationError.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/WebRequestSystem.h"
#include "engine/testing/AllocationCounter.h"
#include "engine/testing/TestEngine.h"
#include "tests/support/LoopbackHttpServer.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <openssl/evp.h>
#include <openssl/x509.h>
#include <optional>
#include <string>
#include <vector>

using namespace engine;
using engine::testing::TestEngine;
using QuorvaneTests::LoopbackHttpServer;

namespace
{

// The tail of this value is what the header test searches for in the log and the error text, so
// the two must change together.
constexpr const char* Token = "Bearer 0b4e7a64-secret-token";

// Serves the answers every case below asks for.
void AddRoutes(LoopbackHttpServer& server, std::atomic<int>& hits)
{
    auto& routes = server.Routes();
    routes.Get("/ok",
               [&hits](const httplib::Request&, httplib::Response& response)
               {
                   // Handlers run on the server's threads while the test reads the counter, hence
                   // the atomic.
                   ++hits;
                   response.set_header("X-Answer", "forty-two");
                   response.set_content("hello", "text/plain");
               });
    routes.Get("/fail",
               [](const httplib::Request&, httplib::Response& response)
               {
                   response.status = 500;
                   response.set_content("broken", "text/plain");
               });
    routes.Get("/slow",
               [&server](const httplib::Request&, httplib::Response& response)
               {
                   // Far longer than the 0.25 s time-out of Quick and than the 2 s limits in the
                   // tests, so a client that waited for this answer would fail them.
                   server.Hold(std::chrono::milliseconds(3000));
                   response.set_content("late", "text/plain");
               });
    routes.Get("/big", [](const httplib::Request&, httplib::Response& response)
               { response.set_content(std::string(2000, 'x'), "text/plain"); });
    // No length announced: the cap is found while reading.
    routes.Get("/big-chunked",
               [](const httplib::Request&, httplib::Response& response)
               {
                   response.set_chunked_content_provider("text/plain",
                                                         [](size_t offset, httplib::DataSink& sink)
                                                         {
                                                             // Each call adds 500 bytes, so a cap of 1000 is
                                                             // passed by the third piece.
                                                             const std::string piece(500, 'y');
                                                             // The client hangs up at the cap.
                                                             if (!sink.write(piece.data(), piece.size()))
                                                                 return false;
                                                             // The offset is what was sent before this call. It
                                                             // reaches 4000 on the ninth call, so a client that
                                                             // keeps reading gets 4500 bytes in all.
                                                             if (offset >= 4000)
                                                                 sink.done();
                                                             return true;
                                                         });
               });
    // The explicit length keeps the zero byte, at which a plain C string would end. The byte 0xff
    // can't occur in UTF-8, so the same route serves both the text failure and the raw bytes case.
    routes.Get("/binary", [](const httplib::Request&, httplib::Response& response)
               { response.set_content(std::string("\xff\x00\xfe\x01", 4), "application/octet-stream"); });
    // /hop/N redirects N more times, by a relative address, then lands on /ok.
    routes.Get(R"(/hop/(\d+))",
               [](const httplib::Request& request, httplib::Response& response)
               {
                   // /hop/3 leads to /hop/2, /hop/1 and /ok, which makes three redirects. /hop/4
                   // makes four, one more than is followed.
                   const int left = std::stoi(request.matches[1]);
                   response.set_redirect(left <= 1 ? "/ok" : "/hop/" + std::to_string(left - 1), 302);
               });
    routes.Get("/to-file", [](const httplib::Request&, httplib::Response& response)
               { response.set_redirect("file:///etc/passwd", 301); });
    routes.Get("/to-outside", [](const httplib::Request&, httplib::Response& response)
               { response.set_redirect("http://192.0.2.7/ok", 307); });
    routes.Get("/echo-auth", [](const httplib::Request& request, httplib::Response& response)
               { response.set_content(request.get_header_value("Authorization"), "text/plain"); });
}

// Notes in which frame its Update first saw the request done and in which its routine went on.
class Probe final : public Component
{
public:
    // Must be set before Await is started, since the routine dereferences it straight away. Update
    // copes with null, because the component already runs frames before the test assigns a
    // request.
    std::shared_ptr<WebRequest> request;
    // Zero means not seen yet, here and in resumedAt.
    std::int64_t seenDoneInUpdate = 0;
    std::int64_t resumedAt = 0;
    Routine Await()
    {
        co_await request->Wait();
        resumedAt = Time::FrameCount();
    }

protected:
    void Update() override
    {
        // The test for zero keeps the first frame, since the request stays done in later ones.
        if (request && request->IsDone() && seenDoneInUpdate == 0)
            seenDoneInUpdate = Time::FrameCount();
    }
};

// A port on which nothing listens: one a server had a moment ago.
int ClosedPort()
{
    // Starting a server yields a port that was free, and stopping it leaves that port without a
    // listener, so connecting there is refused quickly instead of timing out.
    LoopbackHttpServer probe;
    EXPECT_TRUE(probe.Start());
    const int port = probe.Port();
    probe.Stop();
    return port;
}

// One row of the outcome table: how to send the request and what it must end as. The sender is a
// function because the addresses depend on the port of the running server.
struct OutcomeCase
{
    const char* name;
    std::function<std::shared_ptr<WebRequest>(const LoopbackHttpServer&)> send;
    WebRequestError error;
    // 0 when no answer arrived or nothing was sent. A refused redirect keeps the status of the
    // redirect itself, such as 302.
    long status;
    const char* body;      // checked when not null
    const char* errorPart; // a part of the error text, when not null
};

class WebRequestTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Routes are in place before the server starts, so it can't answer a request without them.
        AddRoutes(server, hits);
        ASSERT_TRUE(server.Start());
    }

    // Options for cases that must end soon: a time-out of 0.25 s and, if given, a smaller body
    // cap.
    WebRequestOptions Quick(std::size_t cap = WebRequestOptions::DefaultMaxBodyBytes)
    {
        WebRequestOptions options;
        options.timeoutSeconds = 0.25;
        options.maxBodyBytes = cap;
        return options;
    }

    LoopbackHttpServer server;
    std::atomic<int> hits{0};
};

} // namespace

TEST_F(WebRequestTest, EachKindOfAnswerEndsAsItShould)
{
    TestEngine t;
    const int closedPort = ClosedPort();
    // The checks after the loop pick requests by position: 7 is the three-redirect chain, 16 the
    // raw bytes and 17 the HEAD. A new case belongs at the end, or those numbers must move. The
    // /big body has 2000 bytes, so a cap of 1000 refuses it and a cap of 2000 lets it through: the
    // cap itself is still allowed.
    const std::vector<OutcomeCase> cases = {
        {"good body", [](auto& s) { return WebRequest::Get(s.Url("/ok")); }, WebRequestError::None, 200, "hello",
         nullptr},
        {"HTTP 500 keeps its body", [](auto& s) { return WebRequest::Get(s.Url("/fail")); }, WebRequestError::Http, 500,
         "broken", "HTTP 500"},
        {"nothing listening",
         [closedPort](auto&) { return WebRequest::Get("http://127.0.0.1:" + std::to_string(closedPort) + "/ok"); },
         WebRequestError::Connection, 0, "", nullptr},
        {"a time-out", [this](auto& s) { return WebRequest::Get(s.Url("/slow"), Quick()); }, WebRequestError::TimedOut,
         0, "", "timed out after 0.25 s"},
        {"a body past the cap", [this](auto& s) { return WebRequest::Get(s.Url("/big"), Quick(1000)); },
         WebRequestError::TooLarge, 200, "", "larger than 1000 bytes"},
        {"a chunked body past the cap", [this](auto& s) { return WebRequest::Get(s.Url("/big-chunked"), Quick(1000)); },
         WebRequestError::TooLarge, 200, "", "larger than 1000 bytes"},
        {"a body just at the cap", [this](auto& s) { return WebRequest::Get(s.Url("/big"), Quick(2000)); },
         WebRequestError::None, 200, nullptr, nullptr},
        {"three redirects are followed", [](auto& s) { return WebRequest::Get(s.Url("/hop/3")); },
         WebRequestError::None, 200, "hello", nullptr},
        {"a fourth is refused", [](auto& s) { return WebRequest::Get(s.Url("/hop/4")); }, WebRequestError::Refused, 302,
         "", "more than 3 redirects"},
        {"a redirect to file: is refused", [](auto& s) { return WebRequest::Get(s.Url("/to-file")); },
         WebRequestError::Refused, 301, "", "not file:"},
        {"a redirect to plain http off loopback is refused",
         [](auto& s) { return WebRequest::Get(s.Url("/to-outside")); }, WebRequestError::Refused, 307, "",
         "not to 192.0.2.7"},
        {"plain http off loopback is refused unsent", [](auto&) { return WebRequest::Get("http://192.0.2.7/ok"); },
         WebRequestError::Refused, 0, "", "only to a loopback address"},
        {"a host name is no loopback literal",
         [](auto& s) { return WebRequest::Get("http://localhost:" + std::to_string(s.Port()) + "/ok"); },
         WebRequestError::Refused, 0, "", "not to localhost"},
        {"other schemes are refused unsent", [](auto&) { return WebRequest::Get("file:///etc/passwd"); },
         WebRequestError::Refused, 0, "", "not file:"},
        {"no address at all", [](auto&) { return WebRequest::Get(""); }, WebRequestError::Refused, 0, "",
         "not an absolute address"},
        {"a text body must be UTF-8", [](auto& s) { return WebRequest::Get(s.Url("/binary")); }, WebRequestError::Data,
         200, nullptr, "not UTF-8"},
        {"bytes come as they are", [](auto& s) { return WebRequest::GetBytes(s.Url("/binary")); },
         WebRequestError::None, 200, nullptr, nullptr},
        {"HEAD has no body", [](auto& s) { return WebRequest::Head(s.Url("/ok")); }, WebRequestError::None, 200, "",
         nullptr},
    };

    const auto started = std::chrono::steady_clock::now();
    std::vector<std::shared_ptr<WebRequest>> requests;
    // All requests are sent before any is waited for, so they overlap and the 2 s limit below
    // covers the whole table.
    for (const OutcomeCase& c : cases)
        requests.push_back(c.send(server));
    ASSERT_TRUE(t.WaitForWebRequests());
    // The time-out cut the slow answer short: nothing waited for the server's 3 s.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(2));

    for (std::size_t i = 0; i < cases.size(); ++i)
    {
        const OutcomeCase& c = cases[i];
        const WebRequest& r = *requests[i];
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(r.IsDone());
        EXPECT_EQ(r.Error(), c.error) << r.ErrorText();
        EXPECT_EQ(r.IsSuccess(), c.error == WebRequestError::None);
        EXPECT_EQ(r.Status(), c.status);
        // Null leaves the body unchecked, unlike "", which demands an empty one. A body cut off at
        // the cap must come out empty, not in part.
        if (c.body)
        {
            EXPECT_EQ(r.Text(), c.body);
        }
        if (c.errorPart)
        {
            EXPECT_NE(r.ErrorText().find(c.errorPart), std::string::npos) << r.ErrorText();
        }
        // The error text is empty exactly when the request succeeded, so callers may rely on
        // finding a reason after any failure.
        EXPECT_EQ(r.ErrorText().empty(), c.error == WebRequestError::None);
    }

    // Three hops on top of the first address, each followed by relative address.
    EXPECT_EQ(requests[7]->RedirectCount(), 3);
    EXPECT_EQ(requests[7]->FinalUrl(), server.Url("/ok"));
    const auto bytes = requests[16]->Bytes();
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.end()),
              (std::vector<std::uint8_t>{0xff, 0x00, 0xfe, 0x01}));
    // The server sent X-Answer, so the lookup ignores case.
    EXPECT_EQ(requests[17]->Header("x-answer"), "forty-two");
    // HEAD announces the length of "hello", 5, although its body is empty.
    EXPECT_EQ(requests[17]->Header("Content-Length"), "5");
    EXPECT_EQ(requests[17]->Header("X-Missing"), std::nullopt);
    // The good body, the three-hop chain and HEAD reached /ok; "localhost" never did.
    EXPECT_EQ(hits.load(), 3);
}

TEST_F(WebRequestTest, CertificatesAreChecked)
{
    // A server with a certificate that nobody signed: the handshake fails before anything is asked.
    EVP_PKEY* key = EVP_EC_gen("P-256");
    ASSERT_NE(key, nullptr);
    X509* certificate = X509_new();
    // X.509 counts versions from zero, so 2 stands for version 3.
    X509_set_version(certificate, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
    // Valid from an hour ago until an hour from now, so the dates can't be what fails the
    // handshake.
    X509_gmtime_adj(X509_getm_notBefore(certificate), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
    X509_set_pubkey(certificate, key);
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    // Issuer and subject are the same name and the key signs its own certificate, so no known
    // authority vouches for it.
    X509_set_issuer_name(certificate, name);
    // Signing comes last because the signature covers the fields set above.
    X509_sign(certificate, key, EVP_sha256());
    std::atomic<int> secureHits{0};
    LoopbackHttpServer secure(std::make_unique<httplib::SSLServer>(certificate, key));
    // The server's TLS context holds its own references, so the local ones can be released here.
    X509_free(certificate);
    EVP_PKEY_free(key);
    secure.Routes().Get("/ok",
                        [&secureHits](const httplib::Request&, httplib::Response& response)
                        {
                            ++secureHits;
                            response.set_content("hello", "text/plain");
                        });
    ASSERT_TRUE(secure.Start());

    TestEngine t;
    auto request = WebRequest::Get(secure.Url("/ok", "https"));
    ASSERT_TRUE(t.WaitForWebRequests());
    EXPECT_EQ(request->Error(), WebRequestError::Connection) << request->ErrorText();
    // A failed handshake must also mean that the handler never ran, not just that the client
    // reported an error.
    EXPECT_EQ(secureHits.load(), 0);
}

// Watches one request in three ways: the Completed event, a component's Update and a waiting
// routine. All three must report the same frame.
TEST_F(WebRequestTest, OutcomesArriveAtTheStartOfAFrameBeforeUpdates)
{
    TestEngine t;
    Probe* probe = nullptr;
    t->Scenes().RegisterScene("Probe", [&probe](Scene& scene)
                              { probe = &scene.CreateGameObject("Probe").AddComponent<Probe>(); });
    t.LoadScene("Probe");
    t.Step();
    ASSERT_NE(probe, nullptr);

    probe->request = WebRequest::Get(server.Url("/ok"));
    std::int64_t completedAt = 0;
    // Subscribed before any frame is stepped, so the completion can't slip by unnoticed.
    probe->request->Completed.Subscribe([&completedAt](WebRequest&) { completedAt = Time::FrameCount(); });
    probe->StartRoutine(probe->Await());

    // Finished on the worker, but nothing changes before a frame starts.
    ASSERT_TRUE(t->Module<WebRequestSystem>().WaitForDelivery(std::chrono::seconds(5)));
    EXPECT_FALSE(probe->request->IsDone());
    // A transfer that has finished still counts as in flight until a frame delivers it.
    EXPECT_EQ(t->Module<WebRequestSystem>().InFlightCount(), 1);
    // Taken before stepping, so this is the number the next frame will have.
    const std::int64_t frame = Time::FrameCount() + 1;
    t.Step();
    EXPECT_EQ(completedAt, frame);
    // Had the outcome been delivered after the updates, Update would first have seen it one frame
    // later.
    EXPECT_EQ(probe->seenDoneInUpdate, frame);
    EXPECT_EQ(probe->resumedAt, frame);
    EXPECT_EQ(t->Module<WebRequestSystem>().InFlightCount(), 0);

    // A refusal too waits for the next frame, rather than answering inside the call.
    auto refused = WebRequest::Get("http://192.0.2.7/ok");
    EXPECT_FALSE(refused->IsDone());
    t.Step();
    EXPECT_EQ(refused->Error(), WebRequestError::Refused);
}

TEST_F(WebRequestTest, ACancelledRequestEndsAtOnceWithoutItsCompletion)
{
    TestEngine t;
    int completions = 0;
    // Default options instead of Quick, so that the short time-out can't end the request before
    // Cancel does.
    auto slow = WebRequest::Get(server.Url("/slow"), {});
    slow->Completed.Subscribe([&completions](WebRequest&) { ++completions; });
    auto quick = WebRequest::Get(server.Url("/ok"));
    t.Step(3);
    slow->Cancel();
    // No frame is stepped between Cancel and this check: cancelling ends the request inside the
    // call, unlike answers and refusals.
    EXPECT_TRUE(slow->IsDone());
    EXPECT_EQ(slow->Error(), WebRequestError::Cancelled);
    slow->Cancel(); // a second time changes nothing
    // The 2 s allowed are less than the 3 s the server holds its answer, so this would fail if the
    // cancelled transfer were still waited for.
    ASSERT_TRUE(t.WaitForWebRequests(2.0));
    // More frames give a late completion the chance to show itself before the count is checked.
    t.Step(3);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(slow->Error(), WebRequestError::Cancelled);
    EXPECT_TRUE(quick->IsSuccess()); // the other transfer on the same worker went on
}

TEST_F(WebRequestTest, HeadersGoWhereTheyWereSentAndNeverIntoTheLog)
{
    // A second server on the same machine differs from the first only in its port, which is enough
    // to make it another origin.
    LoopbackHttpServer other;
    other.Routes().Get("/echo-auth", [](const httplib::Request& request, httplib::Response& response)
                       { response.set_content("other:" + request.get_header_value("Authorization"), "text/plain"); });
    ASSERT_TRUE(other.Start());
    server.Routes().Get("/to-other", [&other](const httplib::Request&, httplib::Response& response)
                        { response.set_redirect(other.Url("/echo-auth"), 302); });
    server.Routes().Get("/to-self", [](const httplib::Request&, httplib::Response& response)
                        { response.set_redirect("/echo-auth", 302); });

    TestEngine t;
    WebRequestOptions withToken;
    withToken.headers = {{"Authorization", Token}};
    auto direct = WebRequest::Get(server.Url("/echo-auth"), withToken);
    auto sameOrigin = WebRequest::Get(server.Url("/to-self"), withToken);
    auto crossOrigin = WebRequest::Get(server.Url("/to-other"), withToken);
    WebRequestOptions broken;
    // Written out as it stands, the line break in this value would end X-Note and start a second
    // header of its own.
    broken.headers = {{"X-Note", "a\r\nAuthorization: forged"}};
    auto injected = WebRequest::Get(server.Url("/ok"), broken);
    auto failing = WebRequest::Get(server.Url("/fail"), withToken);
    ASSERT_TRUE(t.WaitForWebRequests());

    EXPECT_EQ(direct->Text(), Token);
    EXPECT_EQ(sameOrigin->Text(), Token);
    // Another port is another origin: the token stays behind.
    EXPECT_EQ(crossOrigin->Text(), "other:");
    EXPECT_EQ(injected->Error(), WebRequestError::Refused);
    // The request with the broken header was the only one aimed at /ok, so zero hits show that it
    // was refused before being sent.
    EXPECT_EQ(hits.load(), 0);
    EXPECT_EQ(failing->Error(), WebRequestError::Http);
    // The /fail request carried the token and ended in an error, so both the log and its error
    // text are searched.
    EXPECT_EQ(t.DumpLogs().find("secret-token"), std::string::npos) << t.DumpLogs();
    EXPECT_EQ(failing->ErrorText().find("secret-token"), std::string::npos);
}

TEST_F(WebRequestTest, AnEngineShuttingDownCancelsWhatIsInFlight)
{
    // Held outside the engine's block, so the request can still be asked for its outcome after the
    // engine is gone.
    std::shared_ptr<WebRequest> slow;
    const auto started = std::chrono::steady_clock::now();
    {
        TestEngine t;
        slow = WebRequest::Get(server.Url("/slow"));
        t.Step(2);
    }
    EXPECT_TRUE(slow->IsDone());
    EXPECT_EQ(slow->Error(), WebRequestError::Cancelled);
    // The server holds its answer for 3 s, so staying under 2 s shows that shutdown didn't wait
    // for the transfer.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(2));
    slow->Cancel(); // the engine is gone: nothing to tell
}

TEST_F(WebRequestTest, FramesWithNothingInFlightAllocateNothing)
{
    TestEngine t;
    // Two frames run first so that one-time allocations fall outside the measured ones.
    t.Step(2);
    EXPECT_EQ(engine::testing::AllocationsDuring([&] { t.Step(60); }), 0u);
    // After a request the worker stays, idle.
    auto request = WebRequest::Get(server.Url("/ok"));
    ASSERT_TRUE(t.WaitForWebRequests());
    // The handle is let go and two frames pass before measuring, so that cleaning up after the
    // request isn't counted either.
    request.reset();
    t.Step(2);
    EXPECT_EQ(engine::testing::AllocationsDuring([&] { t.Step(60); }), 0u);
}

TEST(WebRequestSetupTest, AnEngineWithoutTheModuleSaysWhatIsMissing)
{
    // An Engine built directly has no WebRequestSystem, which TestEngine does provide. A missing
    // module throws from Get, whereas a bad address yields a refused request.
    Engine bare;
    EXPECT_THROW(WebRequest::Get("https://example.com/"), ConfigurationError);
}
