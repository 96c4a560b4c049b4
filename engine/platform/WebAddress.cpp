#include "engine/platform/WebAddress.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cctype>
#include <cstdlib>
#include <curl/curl.h>
#include <memory>
#include <netinet/in.h>

namespace engine
{

namespace
{
struct UrlDeleter
{
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};
using UrlHandle = std::unique_ptr<CURLU, UrlDeleter>;

std::string Part(CURLU* url, CURLUPart part, unsigned int flags = 0)
{
    char* text = nullptr;
    if (curl_url_get(url, part, &text, flags) != CURLUE_OK || !text)
        return {};
    std::string out(text);
    curl_free(text);
    return out;
}

bool FromHandle(CURLU* url, std::string& normalised, std::string& scheme, std::string& host, int& port)
{
    normalised = Part(url, CURLUPART_URL);
    scheme = Part(url, CURLUPART_SCHEME);
    if (normalised.empty() || scheme.empty())
        return false;
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    host = Part(url, CURLUPART_HOST);
    if (host.size() >= 2 && host.front() == '[' && host.back() == ']')
        host = host.substr(1, host.size() - 2);
    const std::string portText = Part(url, CURLUPART_PORT, CURLU_DEFAULT_PORT);
    port = portText.empty() ? 0 : std::atoi(portText.c_str());
    return true;
}
} // namespace

std::optional<WebAddress> WebAddress::Parse(std::string_view text)
{
    // Any scheme parses, so that the refusal can name it; none at all does not.
    UrlHandle url(curl_url());
    if (!url ||
        curl_url_set(url.get(), CURLUPART_URL, std::string(text).c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK)
        return std::nullopt;
    WebAddress address;
    if (!FromHandle(url.get(), address._url, address._scheme, address._host, address._port))
        return std::nullopt;
    return address;
}

std::optional<WebAddress> WebAddress::Resolve(std::string_view location) const
{
    UrlHandle url(curl_url());
    if (!url || curl_url_set(url.get(), CURLUPART_URL, _url.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK)
        return std::nullopt;
    // Setting a relative address over an absolute one resolves it the way a browser does.
    if (curl_url_set(url.get(), CURLUPART_URL, std::string(location).c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK)
        return std::nullopt;
    WebAddress address;
    if (!FromHandle(url.get(), address._url, address._scheme, address._host, address._port))
        return std::nullopt;
    return address;
}

bool WebAddress::IsLiteralLoopback() const
{
    in_addr v4{};
    if (inet_pton(AF_INET, _host.c_str(), &v4) == 1)
        return (ntohl(v4.s_addr) >> 24) == 127;
    in6_addr v6{};
    if (inet_pton(AF_INET6, _host.c_str(), &v6) == 1)
        return IN6_IS_ADDR_LOOPBACK(&v6);
    return false;
}

bool WebAddress::SameOrigin(const WebAddress& other) const
{
    return _scheme == other._scheme && _host == other._host && _port == other._port;
}

std::string WebAddress::RequestRefusal() const
{
    if (_scheme == "https")
        return _host.empty() ? "an https address needs a host" : std::string();
    if (_scheme == "http")
        return IsLiteralLoopback()
                   ? std::string()
                   : "plain http is sent only to a loopback address (127.0.0.0/8 or ::1), not to " + _host;
    return "only https addresses are requested, not " + _scheme + ":";
}

} // namespace engine
