/*
 * Runs HTTP transfers on one background thread. Send and Cancel leave work under _mutex and wake
 * the thread; Run picks it up through TakeQueued, drives libcurl and passes each ended hop to
 * OnHopDone. That either starts the next hop of a redirect or classifies the result, and Finish
 * puts the outcome in _finished for TakeFinished. Transfers are touched by the worker thread alone
 * and need no lock; the queues and _finished are shared and do. The thread must be joined before
 * the multi handle is cleaned up.
 */
#include "engine/platform/WebRequestWorker.h"

#include "engine/core/Utf8.h"
#include "engine/platform/WebAddress.h"

#include <algorithm>
#include <curl/curl.h>
#include <fmt/format.h>
#include <utility>

namespace engine
{

namespace
{
CURLM* Multi(void* multi)
{
    return static_cast<CURLM*>(multi);
}

std::string_view Trim(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' || text.back() == '\n'))
        text.remove_suffix(1);
    return text;
}

// Other 3xx statuses, such as 300 and 304, are left out and end as plain answers.
bool IsRedirectStatus(long status)
{
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

void InitialiseCurlOnce()
{
    static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    (void)initialised;
}
} // namespace

// libcurl holds pointers into this object (callback data, the private pointer, the error buffer),
// so it can't be copied and lives behind a unique_ptr: its address stays the same when the list of
// transfers grows.
struct WebRequestWorker::Transfer
{
    WebRequestJob job;
    CURL* easy = nullptr;
    curl_slist* headerList = nullptr;
    std::optional<WebAddress> address; // of the hop in progress
    WebRequestOutcome outcome;
    std::string location; // of the answer in progress
    bool tooLarge = false;
    // True while the easy handle is in the multi handle, which it must leave before it is reset or
    // cleaned up.
    bool attached = false;
    char errorBuffer[CURL_ERROR_SIZE] = {};

    Transfer() = default;
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer()
    {
        curl_slist_free_all(headerList);
        if (easy)
            curl_easy_cleanup(easy);
    }

    // Called again when a redirect drops a header. The easy handle keeps only a pointer to the
    // list, so it must not run with the freed one; StartHop sets the new one.
    void BuildHeaderList()
    {
        curl_slist_free_all(headerList);
        headerList = nullptr;
        for (const WebHeader& header : job.headers)
        {
            // "Name;" is how libcurl sends a header with an empty value.
            const std::string line = header.value.empty() ? header.name + ";" : header.name + ": " + header.value;
            headerList = curl_slist_append(headerList, line.c_str());
        }
    }

    void Fail(WebRequestError error, std::string text)
    {
        outcome.error = error;
        outcome.errorText = std::move(text);
    }

    // libcurl passes one complete header line per call, without a terminating NUL. Returning
    // anything but its full length would abort the transfer.
    static size_t OnHeader(char* data, size_t size, size_t count, void* user)
    {
        Transfer& t = *static_cast<Transfer*>(user);
        const size_t length = size * count;
        const std::string_view line = Trim(std::string_view(data, length));
        // A status line opens the headers of a new answer (after a 100 Continue, say).
        if (line.starts_with("HTTP/"))
        {
            t.outcome.headers.clear();
            t.location.clear();
            return length;
        }
        // Splits at the first colon only: "Expires: 10:30" becomes "Expires" and "10:30". The
        // blank line that ends the headers has no colon and is skipped.
        const size_t colon = line.find(':');
        if (colon == std::string_view::npos)
            return length;
        WebHeader header{std::string(Trim(line.substr(0, colon))), std::string(Trim(line.substr(colon + 1)))};
        if (header.NameIs("location"))
            t.location = header.value;
        t.outcome.headers.push_back(std::move(header));
        return length;
    }

    static size_t OnBody(char* data, size_t size, size_t count, void* user)
    {
        Transfer& t = *static_cast<Transfer*>(user);
        const size_t length = size * count;
        long status = 0;
        curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
        if (IsRedirectStatus(status) && !t.location.empty())
            return length; // a redirect's own body is not the answer
        // Compares with the room left, so that the sum can't overflow: with a limit of 10 and 7
        // bytes stored, 3 more fit and 4 are too many.
        if (length > t.job.maxBodyBytes - std::min(t.job.maxBodyBytes, t.outcome.body.size()))
        {
            t.tooLarge = true;
            return 0; // libcurl ends the transfer with a write error
        }
        t.outcome.body.append(data, length);
        return length;
    }
};

WebRequestWorker::WebRequestWorker()
{
    InitialiseCurlOnce();
    _multi = curl_multi_init();
    // Started last, because Run uses _multi at once.
    _thread = std::thread([this] { Run(); });
}

WebRequestWorker::~WebRequestWorker()
{
    {
        std::lock_guard lock(_mutex);
        // Set under the lock: otherwise the idle worker could check its condition, miss the
        // notification and sleep on, and the join would hang.
        _stopping.store(true);
    }
    _wakeSignal.notify_all();
    curl_multi_wakeup(Multi(_multi));
    if (_thread.joinable())
        _thread.join();
    curl_multi_cleanup(Multi(_multi));
}

void WebRequestWorker::Send(WebRequestJob job)
{
    {
        std::lock_guard lock(_mutex);
        _queued.push_back(std::move(job));
    }
    // The worker sleeps either on the condition variable or in curl_multi_poll, so both are woken.
    // A wakeup sent before the poll begins makes that poll return at once.
    _wakeSignal.notify_all();
    curl_multi_wakeup(Multi(_multi));
}

// A transfer still running ends without an outcome. The id of one that has already finished is
// ignored by TakeQueued, and its outcome is left for the receiver to drop.
void WebRequestWorker::Cancel(std::uint64_t id)
{
    {
        std::lock_guard lock(_mutex);
        _cancelled.push_back(id);
    }
    _wakeSignal.notify_all();
    curl_multi_wakeup(Multi(_multi));
}

void WebRequestWorker::TakeFinished(std::vector<WebRequestOutcome>& out)
{
    // The atomic flag spares the lock in frames when nothing has finished.
    if (!HasFinished())
        return;
    std::lock_guard lock(_mutex);
    for (WebRequestOutcome& outcome : _finished)
        out.push_back(std::move(outcome));
    _finished.clear();
    _hasFinished.store(false, std::memory_order_release);
}

bool WebRequestWorker::WaitForFinished(std::chrono::steady_clock::duration timeout)
{
    std::unique_lock lock(_mutex);
    return _finishedSignal.wait_for(lock, timeout, [this] { return !_finished.empty(); });
}

void WebRequestWorker::Run()
{
    std::vector<std::unique_ptr<Transfer>> transfers;
    while (!_stopping.load())
    {
        if (transfers.empty())
        {
            // Idle: sleep on the lock's signal, so that a worker with nothing to do costs nothing.
            std::unique_lock lock(_mutex);
            _wakeSignal.wait(lock, [this] { return _stopping.load() || !_queued.empty() || !_cancelled.empty(); });
            if (_stopping.load())
                break;
        }
        TakeQueued(transfers);
        int running = 0;
        curl_multi_perform(Multi(_multi), &running);
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(Multi(_multi), &left))
        {
            if (message->msg != CURLMSG_DONE)
                continue;
            Transfer* transfer = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            // The message is no longer valid once the handle is removed, so the code is copied
            // first.
            const CURLcode code = message->data.result;
            curl_multi_remove_handle(Multi(_multi), message->easy_handle);
            transfer->attached = false;
            OnHopDone(transfers, *transfer, code);
        }
        if (!transfers.empty())
            curl_multi_poll(Multi(_multi), nullptr, 0, 1000, nullptr);
    }
    // Transfers still running at the stop end without an outcome; their handles leave the multi
    // handle before they are destroyed.
    for (auto& transfer : transfers)
        if (transfer->attached)
            curl_multi_remove_handle(Multi(_multi), transfer->easy);
    transfers.clear();
}

void WebRequestWorker::TakeQueued(std::vector<std::unique_ptr<Transfer>>& transfers)
{
    // Swapped out under the lock, so that Send and Cancel don't wait for the libcurl work below.
    std::vector<WebRequestJob> jobs;
    std::vector<std::uint64_t> cancelled;
    {
        std::lock_guard lock(_mutex);
        jobs.swap(_queued);
        cancelled.swap(_cancelled);
    }
    for (WebRequestJob& job : jobs)
    {
        auto transfer = std::make_unique<Transfer>();
        transfer->job = std::move(job);
        transfer->outcome.id = transfer->job.id;
        transfer->easy = curl_easy_init();
        transfer->address = WebAddress::Parse(transfer->job.url);
        transfer->BuildHeaderList();
        Transfer& ref = *transfer;
        transfers.push_back(std::move(transfer));
        if (!ref.easy || !ref.address)
        {
            ref.Fail(WebRequestError::Connection, "the request could not be set up");
            Finish(transfers, ref);
        }
        else if (!StartHop(ref))
            Finish(transfers, ref);
    }
    // Handled after the jobs, so that a request sent and cancelled before the worker woke is found
    // in the list and removed.
    for (std::uint64_t id : cancelled)
    {
        auto it = std::find_if(transfers.begin(), transfers.end(), [id](const auto& t) { return t->job.id == id; });
        if (it == transfers.end())
            continue;
        if ((*it)->attached)
            curl_multi_remove_handle(Multi(_multi), (*it)->easy);
        transfers.erase(it);
    }
}

// Sets up and attaches one hop; the easy handle must be detached. On false the error is already
// set, nothing is attached and the caller has to Finish the transfer.
bool WebRequestWorker::StartHop(Transfer& t)
{
    long timeoutMs = 0;
    if (t.job.deadline)
    {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(*t.job.deadline - std::chrono::steady_clock::now());
        // With a time-out of 10 s and 4 s spent on an earlier hop, 6000 ms are left. Less than a
        // millisecond rounds down to 0 and counts as timed out, since libcurl takes 0 for no
        // limit.
        if (left.count() <= 0)
        {
            t.Fail(WebRequestError::TimedOut, fmt::format("timed out after {} s", t.job.timeoutSeconds));
            return false;
        }
        timeoutMs = static_cast<long>(left.count());
    }
    CURL* easy = t.easy;
    // Also drops the options, the callbacks and the private pointer among them, so what a hop
    // needs is set again below.
    curl_easy_reset(easy); // keeps the connection and TLS session caches
    t.outcome.body.clear();
    t.outcome.headers.clear();
    t.location.clear();
    t.tooLarge = false;
    t.errorBuffer[0] = '\0';
    curl_easy_setopt(easy, CURLOPT_URL, t.address->Url().c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L); // redirects are checked and followed here
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, t.errorBuffer);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, &t);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Transfer::OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, &t);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &t);
    // A HEAD answer has no body. For the rest, libcurl stops early when the declared length is
    // over the limit, and OnBody catches bodies whose length was not declared.
    if (t.job.method == WebRequestMethod::Head)
        curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
    else
        curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(t.job.maxBodyBytes));
    // Plain http goes to loopback only: never through a proxy that the environment names.
    if (t.address->Scheme() == "http")
        curl_easy_setopt(easy, CURLOPT_PROXY, "");
    if (t.headerList)
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, t.headerList);
    if (timeoutMs > 0)
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_multi_add_handle(Multi(_multi), easy);
    t.attached = true;
    return true;
}

void WebRequestWorker::OnHopDone(std::vector<std::unique_ptr<Transfer>>& transfers, Transfer& t, int curlCode)
{
    const auto code = static_cast<CURLcode>(curlCode);
    long status = 0;
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
    // Kept on failure too: a refused redirect reports the status and address of the answer that
    // sent it.
    t.outcome.status = status;
    t.outcome.finalUrl = t.address->Url();
    if (code == CURLE_OK && IsRedirectStatus(status) && !t.location.empty())
    {
        // The count starts at 0, so three redirects are followed and a fourth is refused.
        if (t.outcome.redirects >= MaxRedirects)
            t.Fail(WebRequestError::Refused, fmt::format("more than {} redirects", MaxRedirects));
        else if (std::optional<WebAddress> next = t.address->Resolve(t.location); !next)
            t.Fail(WebRequestError::Refused, "a redirect to an unreadable address");
        else if (std::string refusal = next->RequestRefusal(); !refusal.empty())
            t.Fail(WebRequestError::Refused, "a redirect not followed: " + refusal);
        else
        {
            // A bearer token goes only where the caller sent it.
            if (!next->SameOrigin(*t.address))
            {
                // Removed from the job itself, so that a later hop back to the first origin does
                // not send it again.
                std::erase_if(t.job.headers, [](const WebHeader& h) { return h.NameIs("authorization"); });
                t.BuildHeaderList();
            }
            t.address = std::move(next);
            ++t.outcome.redirects;
            if (StartHop(t))
                return;
        }
        t.outcome.body.clear();
        Finish(transfers, t);
        return;
    }
    switch (code)
    {
    case CURLE_OK:
        // The body of an error answer stays in the outcome. A redirect status without a Location
        // passes as a normal answer.
        if (status >= 400)
            t.Fail(WebRequestError::Http, fmt::format("HTTP {}", status));
        else if (t.job.text && !Utf8::IsValid(t.outcome.body))
            t.Fail(WebRequestError::Data, "the body is not UTF-8 text");
        break;
    case CURLE_OPERATION_TIMEDOUT:
        t.Fail(WebRequestError::TimedOut, fmt::format("timed out after {} s", t.job.timeoutSeconds));
        break;
    case CURLE_FILESIZE_EXCEEDED:
        t.Fail(WebRequestError::TooLarge, fmt::format("the body is larger than {} bytes", t.job.maxBodyBytes));
        break;
    case CURLE_WRITE_ERROR:
        if (t.tooLarge)
            t.Fail(WebRequestError::TooLarge, fmt::format("the body is larger than {} bytes", t.job.maxBodyBytes));
        else
            t.Fail(WebRequestError::Data, t.errorBuffer[0] ? t.errorBuffer : curl_easy_strerror(code));
        break;
    case CURLE_PARTIAL_FILE:
    case CURLE_BAD_CONTENT_ENCODING:
        t.Fail(WebRequestError::Data, t.errorBuffer[0] ? t.errorBuffer : curl_easy_strerror(code));
        break;
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_URL_MALFORMAT:
        t.Fail(WebRequestError::Refused, t.errorBuffer[0] ? t.errorBuffer : curl_easy_strerror(code));
        break;
    default: t.Fail(WebRequestError::Connection, t.errorBuffer[0] ? t.errorBuffer : curl_easy_strerror(code)); break;
    }
    // What has arrived may be cut short, so it is not handed over.
    if (t.outcome.error == WebRequestError::TooLarge || t.outcome.error == WebRequestError::TimedOut)
        t.outcome.body.clear();
    Finish(transfers, t);
}

// Hands the outcome over and destroys the transfer: the caller must not touch it afterwards.
void WebRequestWorker::Finish(std::vector<std::unique_ptr<Transfer>>& transfers, Transfer& t)
{
    if (t.attached)
    {
        curl_multi_remove_handle(Multi(_multi), t.easy);
        t.attached = false;
    }
    {
        std::lock_guard lock(_mutex);
        _finished.push_back(std::move(t.outcome));
        _hasFinished.store(true, std::memory_order_release);
    }
    _finishedSignal.notify_all();
    std::erase_if(transfers, [&t](const auto& item) { return item.get() == &t; });
}

} // namespace engine
