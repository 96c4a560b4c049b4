#include "engine/platform/WebRequest.h"

#include "engine/core/ConfigurationError.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/WebRequestSystem.h"
#include "engine/platform/WebRequestWorker.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace engine
{

namespace
{
WebRequestSystem& CurrentSystem()
{
    if (WebRequestSystem* system = Engine::Current().FindModule<WebRequestSystem>())
        return *system;
    const std::string message = "Web requests need the WebRequestSystem module: add it where the engine is set up";
    Log::Error(message);
    throw ConfigurationError(message);
}
} // namespace

std::string_view ToString(WebRequestError error)
{
    switch (error)
    {
    case WebRequestError::None: return "none";
    case WebRequestError::Connection: return "connection";
    case WebRequestError::Http: return "HTTP";
    case WebRequestError::Data: return "data";
    case WebRequestError::TimedOut: return "time-out";
    case WebRequestError::TooLarge: return "too large";
    case WebRequestError::Refused: return "refused";
    case WebRequestError::Cancelled: return "cancelled";
    }
    return "unknown";
}

bool WebHeader::NameIs(std::string_view other) const
{
    return name.size() == other.size() &&
           std::equal(name.begin(), name.end(), other.begin(),
                      [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); });
}

WebRequest::WebRequest(Private, std::uint64_t id, std::string url, WebRequestMethod method)
    : _id(id), _url(std::move(url)), _method(method)
{
}

std::shared_ptr<WebRequest> WebRequest::Get(std::string url, WebRequestOptions options)
{
    return CurrentSystem().Send(WebRequestMethod::Get, true, std::move(url), std::move(options));
}

std::shared_ptr<WebRequest> WebRequest::GetBytes(std::string url, WebRequestOptions options)
{
    return CurrentSystem().Send(WebRequestMethod::Get, false, std::move(url), std::move(options));
}

std::shared_ptr<WebRequest> WebRequest::Head(std::string url, WebRequestOptions options)
{
    return CurrentSystem().Send(WebRequestMethod::Head, false, std::move(url), std::move(options));
}

std::optional<std::string_view> WebRequest::Header(std::string_view name) const
{
    for (auto it = _outcome.headers.rbegin(); it != _outcome.headers.rend(); ++it)
        if (it->NameIs(name))
            return std::string_view(it->value);
    return std::nullopt;
}

void WebRequest::Cancel()
{
    if (_done)
        return;
    _done = true;
    _outcome.error = WebRequestError::Cancelled;
    _outcome.errorText = "cancelled";
    Completed.Clear();
    if (std::shared_ptr<WebRequestWorker> worker = _worker.lock())
        worker->Cancel(_id);
    _worker.reset();
}

} // namespace engine
