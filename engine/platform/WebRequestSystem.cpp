/*
 * Turns calls to Send into requests whose outcomes are handed back at FrameBegin. Send checks the
 * address and the headers: a refused request gets an outcome in _local, an accepted one becomes a
 * job for the worker. OnPhase leads to Deliver, which gathers both kinds of outcome in
 * _delivering, and Apply matches each to its request by id and raises Completed. A request stays
 * in _inFlight until a Deliver or the shutdown removes it, even when it was cancelled before.
 */
#include "engine/platform/WebRequestSystem.h"

#include "engine/core/ConfigurationError.h"
#include "engine/core/Log.h"
#include "engine/platform/WebAddress.h"

#include <algorithm>
#include <utility>

namespace engine
{

namespace
{
// Names and values go onto the wire as they are: a line break would start a header of its own.
bool IsSafeHeader(const WebHeader& header)
{
    const auto unsafe = [](char c) { return c == '\r' || c == '\n' || c == '\0'; };
    // A colon would move the point where the name ends, and a NUL would cut the line short where
    // it is passed on as a C string. An empty value is allowed.
    return !header.name.empty() && header.name.find(':') == std::string::npos &&
           std::none_of(header.name.begin(), header.name.end(), unsafe) &&
           std::none_of(header.value.begin(), header.value.end(), unsafe);
}
} // namespace

WebRequestSystem::~WebRequestSystem()
{
    OnShutdown();
}

std::shared_ptr<WebRequest> WebRequestSystem::Send(WebRequestMethod method, bool text, std::string url,
                                                   WebRequestOptions options)
{
    // Listed before any check, so that a refused request is delivered like the others: the caller
    // gets it back first and can still subscribe to Completed.
    auto request = std::make_shared<WebRequest>(WebRequest::Private{}, ++_nextId, url, method);
    _inFlight.push_back(request);

    const std::optional<WebAddress> address = WebAddress::Parse(url);
    std::string refusal = address ? address->RequestRefusal() : "not an absolute address";
    if (refusal.empty() && !std::all_of(options.headers.begin(), options.headers.end(), IsSafeHeader))
        refusal = "a header name is empty or holds a colon, or a header holds a line break";
    if (!refusal.empty())
    {
        WebRequestOutcome outcome;
        outcome.id = request->_id;
        outcome.error = WebRequestError::Refused;
        outcome.errorText = std::move(refusal);
        _local.push_back(std::move(outcome));
        return request;
    }

    if (!_worker)
        _worker = std::make_shared<WebRequestWorker>();
    request->_worker = _worker;
    WebRequestJob job;
    job.id = request->_id;
    job.method = method;
    job.text = text && method == WebRequestMethod::Get;
    job.url = address->Url();
    job.headers = std::move(options.headers);
    if (options.timeoutSeconds)
    {
        job.timeoutSeconds = *options.timeoutSeconds;
        // One fixed deadline covers the wait in the queue and the redirects: with 2.5 s, whatever
        // they use up comes out of the same 2.5 s.
        job.deadline =
            std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                                   std::chrono::duration<double>(*options.timeoutSeconds));
    }
    job.maxBodyBytes = options.maxBodyBytes;
    _worker->Send(std::move(job));
    return request;
}

int WebRequestSystem::InFlightCount() const
{
    // Cancelled requests stay listed until the next Deliver, so the list's size would count too
    // many.
    return static_cast<int>(
        std::count_if(_inFlight.begin(), _inFlight.end(), [](const auto& request) { return !request->IsDone(); }));
}

bool WebRequestSystem::WaitForDelivery(std::chrono::steady_clock::duration timeout)
{
    if (!_local.empty())
        return true;
    if (!_worker)
        return false;
    return _worker->HasFinished() || _worker->WaitForFinished(timeout);
}

void WebRequestSystem::OnPhase(FramePhase phase)
{
    if (phase != FramePhase::FrameBegin || _inFlight.empty())
        return;
    Deliver();
}

void WebRequestSystem::Deliver()
{
    _delivering.clear();
    for (WebRequestOutcome& outcome : _local)
        _delivering.push_back(std::move(outcome));
    _local.clear();
    if (_worker)
        _worker->TakeFinished(_delivering);
    // A handler may send new requests meanwhile: they join the in-flight list and wait for a later frame.
    for (WebRequestOutcome& outcome : _delivering)
        Apply(outcome);
    _delivering.clear();
    std::erase_if(_inFlight, [](const auto& request) { return request->IsDone(); });
}

void WebRequestSystem::Apply(WebRequestOutcome& outcome)
{
    auto it =
        std::find_if(_inFlight.begin(), _inFlight.end(),
                     [&outcome](const auto& request) { return request->_id == outcome.id && !request->IsDone(); });
    if (it == _inFlight.end())
        return; // cancelled meanwhile
    // A handler that calls Send can grow _inFlight and invalidate the iterator; the copy also
    // keeps the request alive while Completed runs.
    const std::shared_ptr<WebRequest> request = *it;
    if (outcome.finalUrl.empty())
        outcome.finalUrl = request->_url;
    // Set before Completed is raised, so that the handler sees a finished request with its
    // outcome.
    request->_done = true;
    request->_outcome = std::move(outcome);
    request->_worker.reset();
    try
    {
        request->Completed.Raise(*request);
    }
    catch (const ConfigurationError&)
    {
        // A configuration error goes on to the caller; other exceptions are logged, so that one
        // failing handler does not hold up the outcomes after it.
        throw;
    }
    catch (const std::exception& e)
    {
        Log::Error(std::string("Exception in a web request's Completed handler: ") + e.what());
    }
    catch (...)
    {
        Log::Error("Exception in a web request's Completed handler");
    }
}

void WebRequestSystem::OnShutdown()
{
    for (const std::shared_ptr<WebRequest>& request : _inFlight)
        request->Cancel();
    _inFlight.clear();
    _local.clear();
    _worker.reset(); // joins the thread
}

} // namespace engine
