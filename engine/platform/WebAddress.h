#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine
{

// An absolute address as libcurl's own parser reads it, so that what is checked is what gets sent.
class WebAddress
{
public:
    // None when the text is not an absolute address with a scheme.
    static std::optional<WebAddress> Parse(std::string_view url);
    // A redirect's Location read against this address (relative forms included); none when unreadable.
    std::optional<WebAddress> Resolve(std::string_view location) const;

    // The normalised address, as it is sent.
    const std::string& Url() const { return _url; }
    // Lower case.
    const std::string& Scheme() const { return _scheme; }
    // IPv6 literals without their brackets.
    const std::string& Host() const { return _host; }
    int Port() const { return _port; }

    // A literal address in 127.0.0.0/8, or ::1 (a name such as "localhost" is not one).
    bool IsLiteralLoopback() const;
    bool SameOrigin(const WebAddress& other) const;
    // Why a request to this address is not sent: empty for https with a host and for plain http to a
    // literal loopback address.
    std::string RequestRefusal() const;

private:
    std::string _url;
    std::string _scheme;
    std::string _host;
    int _port = 0;
};

} // namespace engine
