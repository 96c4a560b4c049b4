#pragma once

#include "engine/codec/DecodeResult.h"

#include <string>
#include <string_view>

namespace engine
{

// gzip streams (RFC 1952) through zlib.
class Gzip
{
public:
    // One gzip member holding `bytes`.
    static std::string Compress(std::string_view bytes);
    // Every member of a gzip stream, concatenated; damage, truncation, trailing bytes that are not a
    // member, and output past `maxOutput` are reported in the result.
    static DecodeResult Decompress(std::string_view gzip, std::size_t maxOutput = DefaultDecodeLimit);
};

} // namespace engine
