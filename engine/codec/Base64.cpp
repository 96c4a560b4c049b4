/*
 * Turns bytes into padded Base64 text and back. Both directions rest on one alphabet string:
 * encoding indexes it, and decoding uses a reverse table built from it at compile time, so the two
 * cannot disagree. Decoding checks the length and the output size first, then shifts characters
 * through a small bit buffer and returns a failure at the first one that does not fit. Nothing is
 * kept between calls.
 */
#include "engine/codec/Base64.h"

#include <array>
#include <cstdint>

namespace engine
{

namespace
{
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<std::int8_t, 256> MakeDecodeTable()
{
    // -1 marks a character outside the alphabet, '=' included; real values run from 0 to 63, so
    // the sign alone tells them apart.
    std::array<std::int8_t, 256> table{};
    for (auto& v : table)
        v = -1;
    for (int i = 0; i < 64; ++i)
        table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::int8_t>(i);
    return table;
}
constexpr auto kDecode = MakeDecodeTable();
} // namespace

std::string Base64::Encode(std::string_view bytes)
{
    std::string out;
    // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3)
    {
        // The cast to unsigned char comes first because a negative char would sign-extend and set
        // bits belonging to its neighbours.
        const std::uint32_t n = static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i])) << 16 |
                                static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i + 1])) << 8 |
                                static_cast<unsigned char>(bytes[i + 2]);
        out += kAlphabet[(n >> 18) & 63];
        out += kAlphabet[(n >> 12) & 63];
        out += kAlphabet[(n >> 6) & 63];
        out += kAlphabet[n & 63];
    }
    const std::size_t rest = bytes.size() - i;
    if (rest)
    {
        // The missing low bytes stay zero, which Decode insists on: the single byte 'M' (0x4D)
        // gives indexes 19 and 16, so "TQ==".
        std::uint32_t n = static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i])) << 16;
        if (rest == 2)
            n |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i + 1])) << 8;
        out += kAlphabet[(n >> 18) & 63];
        out += kAlphabet[(n >> 12) & 63];
        out += rest == 2 ? kAlphabet[(n >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

DecodeResult Base64::Decode(std::string_view text, std::size_t maxOutput)
{
    // '=' is not in the alphabet, so a short text that holds padding, such as "TQ=", is
    // InvalidInput, while "TQ" is Truncated.
    if (text.size() % 4 != 0)
        return DecodeResult::Failure(
            text.find_first_not_of(kAlphabet) == std::string_view::npos ? DecodeStatus::Truncated
                                                                        : DecodeStatus::InvalidInput,
            "Base64 text of " + std::to_string(text.size()) + " characters, not a multiple of four");
    std::size_t padding = 0;
    if (!text.empty() && text.back() == '=')
        padding = text.size() >= 2 && text[text.size() - 2] == '=' ? 2 : 1;
    // "TQ==" gives 4 / 4 * 3 - 2 = 1 byte. Empty text gives 0 and succeeds with no bytes.
    const std::size_t outputSize = text.size() / 4 * 3 - padding;
    if (outputSize > maxOutput)
        return DecodeResult::Failure(DecodeStatus::TooLarge, "Base64 text decodes to " + std::to_string(outputSize) +
                                                                 " bytes, more than the limit of " +
                                                                 std::to_string(maxOutput));
    std::string out;
    out.reserve(outputSize);
    const std::size_t dataChars = text.size() - padding;
    std::uint32_t buffer = 0;
    int bits = 0;
    for (std::size_t i = 0; i < dataChars; ++i)
    {
        const std::int8_t v = kDecode[static_cast<unsigned char>(text[i])];
        if (v < 0)
            return DecodeResult::Failure(DecodeStatus::InvalidInput,
                                         text[i] == '='
                                             ? "Base64 padding before the end at character " + std::to_string(i)
                                             : "not a Base64 character at " + std::to_string(i));
        // Old bits fall off the top of the unsigned buffer; only the lowest `bits` bits are still
        // pending, at most 12 here and 6 after a byte is taken.
        buffer = (buffer << 6) | static_cast<std::uint32_t>(v);
        bits += 6;
        if (bits >= 8)
        {
            bits -= 8;
            out += static_cast<char>((buffer >> bits) & 0xFF);
        }
    }
    // Padding leaves 2 or 4 bits unused; a canonical encoder writes them as zero.
    if (bits > 0 && (buffer & ((1u << bits) - 1u)) != 0)
        return DecodeResult::Failure(DecodeStatus::InvalidInput, "Base64 text with non-zero bits before its padding");
    return DecodeResult::Success(std::move(out));
}

} // namespace engine
