#include "engine/platform/UrlOpener.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/WebAddress.h"

#include <cerrno>
#include <cstring>
#include <spawn.h>
#include <sys/types.h>
#include <sys/wait.h>

extern char** environ;

namespace engine
{

namespace
{
struct UrlOpenerState
{
    std::vector<std::string> opened;
    std::vector<pid_t> children; // reaped as they end, so that none is left a zombie

    UrlOpenerState() = default;
    UrlOpenerState(const UrlOpenerState&) = delete;
    UrlOpenerState& operator=(const UrlOpenerState&) = delete;
    ~UrlOpenerState() { ReapEnded(); }

    void ReapEnded()
    {
        std::erase_if(children, [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; });
    }
};

UrlOpenerState& State()
{
    return Engine::Current().Part<UrlOpenerState>();
}

bool Launch(UrlOpenerState& state, const std::string& url)
{
    state.ReapEnded();
    std::string program = "xdg-open";
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    const int failure = posix_spawnp(&child, "xdg-open", nullptr, nullptr, argv, environ);
    if (failure != 0)
    {
        Log::Warning(std::string("Could not open the address: xdg-open: ") + std::strerror(failure));
        return false;
    }
    state.children.push_back(child);
    return true;
}
} // namespace

bool UrlOpener::Open(std::string_view url)
{
    const std::optional<WebAddress> address = WebAddress::Parse(url);
    if (!address || address->Scheme() != "https" || address->Host().empty())
    {
        // Appended piece by piece: GCC 12 warns falsely of "'" + std::string(...) under optimisation.
        std::string message = "Refused to open ";
        if (url.empty())
            message += "an empty address";
        else
        {
            message += '\'';
            message += url;
            message += '\'';
        }
        message += ": only https addresses are opened";
        Log::Warning(message);
        return false;
    }
    UrlOpenerState& state = State();
    if (!Engine::Current().Settings().headless && !Launch(state, std::string(url)))
        return false;
    state.opened.emplace_back(url);
    return true;
}

const std::vector<std::string>& UrlOpener::Opened()
{
    return State().opened;
}

} // namespace engine
