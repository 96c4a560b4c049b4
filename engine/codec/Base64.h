#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine
{

// Standard Base64 (RFC 4648 alphabet, padded to a multiple of four characters).
class Base64
{
public:
    static std::string Encode(std::string_view data);
    // Blanks and line breaks are skipped; empty for any other character outside the alphabet, bad padding, or a
    // length that is not a multiple of four.
    static std::optional<std::string> Decode(std::string_view text);
};

} // namespace engine
