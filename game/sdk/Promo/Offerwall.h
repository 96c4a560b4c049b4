#pragma once

#include <span>
#include <string>

namespace Zendric::PexiloExternals::Offerwall
{

// Reports the game's level milestones to the attribution service: the remote list
// `RemoteGameConfig::OfferwallProgressionData` names, per completed level, the service's event token to send
// ("level:token", e.g. "5:abc123"). Which levels count is configuration only; the game holds no token.
class Offerwall
{
public:
    // Sends the completed level's token through the attribution SDK, once; a level without a token, a missing
    // list and malformed entries send nothing. Never fails towards the caller.
    static void SendProgressionAttributionEvent(int level);

    // The token of the first entry for `level`, or an empty text. An entry counts only when it splits at its
    // colons into exactly two parts and the first is a whole decimal number (blanks around it and one leading
    // sign allowed); the token of the first such entry for the level is the answer even when it is empty.
    static std::string GetEventIdFromLevel(int level, std::span<const std::string> offerwallLevelTokens);
};

} // namespace Zendric::PexiloExternals::Offerwall
