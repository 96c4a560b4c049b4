#include "app/DataFolder.h"

#include <cstdlib>
#include <filesystem>
#include <pwd.h>
#include <unistd.h>

namespace Quorvane::App
{

std::string DefaultDataFolder()
{
    namespace fs = std::filesystem;
    // A relative XDG_DATA_HOME is invalid and ignored, as the XDG rules say.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg && fs::path(xdg).is_absolute())
        return (fs::path(xdg) / "quorvane").string();
    const char* home = std::getenv("HOME");
    if (!home || !*home)
        if (const passwd* user = getpwuid(getuid()))
            home = user->pw_dir;
    if (!home || !*home)
        return {};
    return (fs::path(home) / ".local" / "share" / "quorvane").string();
}

} // namespace Quorvane::App
