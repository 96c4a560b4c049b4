#include "game/sdk/Promo/Offerwall.h"

#include "engine/core/Log.h"
#include "engine/platform/NativePlatform.h"
#include "game/sdk/Pexilo/Contracts/PexiloManager.h"
#include "game/sdk/Pexilo/Remote/Contracts/RemoteGameConfig.h"

#include <charconv>
#include <optional>
#include <string_view>

namespace Zendric::PexiloExternals::Offerwall
{

namespace
{
constexpr std::string_view Blanks = " \t\n\v\f\r";

// A whole decimal number with blanks around it and at most one leading sign; anything else, an overflow
// included, is no number.
std::optional<int> ReadLevel(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(Blanks);
    if (first == std::string_view::npos)
        return std::nullopt;
    text = text.substr(first, text.find_last_not_of(Blanks) - first + 1);
    const bool negative = text.front() == '-';
    if (negative || text.front() == '+')
        text.remove_prefix(1);
    if (text.empty() || text.front() < '0' || text.front() > '9')
        return std::nullopt;
    // from_chars reads the minus itself (and no plus): it starts on the sign when there is one.
    const char* begin = negative ? text.data() - 1 : text.data();
    int value = 0;
    const auto [end, error] = std::from_chars(begin, text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}
} // namespace

std::string Offerwall::GetEventIdFromLevel(int level, std::span<const std::string> offerwallLevelTokens)
{
    for (const std::string& entry : offerwallLevelTokens)
    {
        const std::size_t colon = entry.find(':');
        if (colon == std::string::npos || entry.find(':', colon + 1) != std::string::npos)
            continue;
        if (ReadLevel(std::string_view(entry).substr(0, colon)) == level)
            return entry.substr(colon + 1);
    }
    return {};
}

void Offerwall::SendProgressionAttributionEvent(int level)
{
    const std::string token =
        GetEventIdFromLevel(level, PexiloSpace::PexiloManager::remoteConfig().OfferwallProgressionData);
    if (token.empty())
        return;
    engine::NativePlatform::Attribution().TrackEvent(token, {});
    engine::Log::MessageF("[OFFERWALL] level {} sent the progression event {}", level, token);
}

} // namespace Zendric::PexiloExternals::Offerwall
