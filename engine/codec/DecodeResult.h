#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine
{

enum class DecodeStatus
{
    Ok,
    InvalidInput, // not of the format, or damaged
    Truncated,    // the input ends before the data does
    TooLarge,     // the output would pass the caller's cap
};

// What a decoder made of its input: the bytes, or why there are none.
struct DecodeResult
{
    DecodeStatus status = DecodeStatus::Ok;
    std::string bytes;
    std::string error; // empty when Ok

    bool Ok() const { return status == DecodeStatus::Ok; }
    static DecodeResult Success(std::string bytes) { return {DecodeStatus::Ok, std::move(bytes), {}}; }
    static DecodeResult Failure(DecodeStatus status, std::string error) { return {status, {}, std::move(error)}; }
};

// Decoders stop at this many output bytes unless told otherwise: far above any save entry, far below
// what a small hostile input could otherwise claim.
inline constexpr std::size_t DefaultDecodeLimit = 16u * 1024u * 1024u;

} // namespace engine
