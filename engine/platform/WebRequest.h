#pragma once

#include "engine/core/Event.h"
#include "engine/core/Routine.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{

class WebRequestWorker;
class WebRequestSystem;

enum class WebRequestMethod
{
    Get,
    Head,
};

// How a request ended. Everything but None is a failure.
enum class WebRequestError
{
    None,
    Connection, // no answer: nothing listening, no route, a failed TLS handshake or certificate check
    Http,       // an answer with a status of 400 or more; its status, headers and body are kept
    Data,       // the answer could not be taken as asked: cut short, or a text body that is not UTF-8
    TimedOut,   // the total time-out passed, redirects included
    TooLarge,   // the body passed the cap
    Refused,    // not sent, or a redirect not followed: not https nor http to a loopback literal, or a 4th redirect
    Cancelled,  // Cancel(), or the engine shut down first
};

std::string_view ToString(WebRequestError error);

struct WebHeader
{
    std::string name;
    std::string value;

    // Header names compare without letter case.
    bool NameIs(std::string_view other) const;
};

// How a request ended, as the worker hands it to the main thread.
struct WebRequestOutcome
{
    std::uint64_t id = 0;
    WebRequestError error = WebRequestError::None;
    std::string errorText;
    long status = 0;
    std::string finalUrl;
    int redirects = 0;
    std::string body;
    std::vector<WebHeader> headers;
};

struct WebRequestOptions
{
    static constexpr double DefaultTimeoutSeconds = 4.0;
    static constexpr std::size_t DefaultMaxBodyBytes = 1024 * 1024;

    // Sent with the request. Never logged. An "Authorization" header is dropped when a redirect leaves the
    // first address's scheme, host and port.
    std::vector<WebHeader> headers;
    // The whole request's limit, connection and redirects included. [Units: s] [Limit: > 0] std::nullopt: none.
    std::optional<double> timeoutSeconds = DefaultTimeoutSeconds;
    // The body's cap; a longer body ends the request as TooLarge. [Units: bytes]
    std::size_t maxBodyBytes = DefaultMaxBodyBytes;
};

// One web request of the current engine's WebRequestSystem. It runs on the system's worker thread; its
// outcome is delivered on the main thread at the start of a frame (never inside the call that made it, even
// when it is refused unsent), where `Completed` is raised once. Only https goes out, and plain http to a
// literal loopback address (127.0.0.0/8, ::1); redirects (at most 3) are followed by the system, each target
// checked the same way. Awaitable from a routine: `co_await request->Wait();`.
class WebRequest : public std::enable_shared_from_this<WebRequest>
{
public:
    // GET with the body as UTF-8 text (a body that is not UTF-8 ends as Data).
    static std::shared_ptr<WebRequest> Get(std::string url, WebRequestOptions options = {});
    // GET with the body as bytes, taken as they come.
    static std::shared_ptr<WebRequest> GetBytes(std::string url, WebRequestOptions options = {});
    // HEAD: status and headers, no body.
    static std::shared_ptr<WebRequest> Head(std::string url, WebRequestOptions options = {});

    const std::string& Url() const { return _url; }
    WebRequestMethod Method() const { return _method; }
    bool IsDone() const { return _done; }
    bool IsSuccess() const { return _done && _outcome.error == WebRequestError::None; }
    WebRequestError Error() const { return _outcome.error; }
    // Why it failed, for a log line (never a header); empty on success.
    const std::string& ErrorText() const { return _outcome.errorText; }
    // The last answer's HTTP status; 0 when none came.
    long Status() const { return _outcome.status; }
    // The address that gave the last answer, after redirects.
    const std::string& FinalUrl() const { return _outcome.finalUrl; }
    int RedirectCount() const { return _outcome.redirects; }
    // The last answer's body (kept for HTTP errors too; empty for HEAD).
    std::string_view Text() const { return _outcome.body; }
    std::span<const std::uint8_t> Bytes() const
    {
        return {reinterpret_cast<const std::uint8_t*>(_outcome.body.data()), _outcome.body.size()};
    }
    // The last answer's headers, in the order they came.
    const std::vector<WebHeader>& Headers() const { return _outcome.headers; }
    // The value of the last header of that name, compared without letter case.
    std::optional<std::string_view> Header(std::string_view name) const;

    // Ends the request at once as Cancelled: IsDone() is true on return, the transfer is dropped, and
    // `Completed` is not raised (its handlers are cleared). Does nothing once done.
    void Cancel();

    // Raised once on the main thread, at the start of the frame that delivers the outcome.
    Event<WebRequest&> Completed;

    // Waits for the outcome; checked once a frame, so a routine goes on in the frame of the delivery.
    struct Awaiter
    {
        std::shared_ptr<WebRequest> request;
        bool await_ready() const noexcept { return !request || request->IsDone(); }
        void await_suspend(Routine::Handle h) const
        {
            const WebRequest* raw = request.get(); // kept alive by this awaiter while the routine waits
            detail::SetWait(h, {RoutineWaitKind::Until, 0.0, detail::CurrentFrame(), [raw] { return raw->IsDone(); }});
        }
        void await_resume() const noexcept {}
    };
    Awaiter Wait() { return Awaiter{shared_from_this()}; }

private:
    friend class WebRequestSystem;
    struct Private
    {
        explicit Private() = default;
    };

public:
    // Made by WebRequestSystem only (the key type is its own).
    WebRequest(Private, std::uint64_t id, std::string url, WebRequestMethod method);

private:
    std::uint64_t _id = 0;
    std::string _url;
    WebRequestMethod _method = WebRequestMethod::Get;
    std::weak_ptr<WebRequestWorker> _worker;
    bool _done = false;
    WebRequestOutcome _outcome;
};

} // namespace engine
