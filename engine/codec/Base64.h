#pragma once

#include "engine/codec/DecodeResult.h"

#include <string>
#include <string_view>

namespace engine
{

// Base64 in the standard alphabet, padded to a multiple of four characters (RFC 4648, section 4).
class Base64
{
public:
    static std::string Encode(std::string_view bytes);
    // Strict: only the alphabet, '=' padding at the end only, the length a multiple of four, and unused
    // bits zero; output past `maxOutput` is refused before anything is decoded.
    static DecodeResult Decode(std::string_view text, std::size_t maxOutput = DefaultDecodeLimit);
};

} // namespace engine
