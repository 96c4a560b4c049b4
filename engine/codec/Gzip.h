#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine
{

// gzip streams (RFC 1952) over zlib.
class Gzip
{
public:
    // One gzip member of the whole input.
    static std::string Compress(std::string_view data);
    // Every member of the input, concatenated; empty when the stream is broken, truncated, or would grow past
    // `maxOutput` bytes.
    static std::optional<std::string> Decompress(std::string_view data, std::size_t maxOutput);
};

} // namespace engine
