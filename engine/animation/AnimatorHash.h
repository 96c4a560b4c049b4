#pragma once

#include <string_view>

namespace engine
{

// The stable hash of an animator state or parameter name, shared by controller assets and the game's code:
// the CRC-32 of the name's bytes, as a signed int.
int AnimatorHash(std::string_view name);

} // namespace engine
