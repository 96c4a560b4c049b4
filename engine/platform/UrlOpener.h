#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine
{

// Opens addresses for the player: https only. With a window the desktop's browser gets it through
// `xdg-open`, run with an argument vector (no shell sees the address); a headless engine opens nothing. Either
// way the current engine keeps the address among Opened(). Any other address (another scheme, no host, empty)
// is refused with a warning.
class UrlOpener
{
public:
    // True when the address was taken (opened, or kept by a headless engine).
    static bool Open(std::string_view url);
    // What this engine opened, in order.
    static const std::vector<std::string>& Opened();
};

} // namespace engine
