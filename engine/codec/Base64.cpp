#include "engine/codec/Base64.h"

#include <array>
#include <cstdint>

namespace engine
{

namespace
{
constexpr char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::int8_t Invalid = -1;
constexpr std::int8_t Pad = -2;
constexpr std::int8_t Skip = -3;

constexpr std::array<std::int8_t, 256> MakeTable()
{
    std::array<std::int8_t, 256> table{};
    for (auto& v : table)
        v = Invalid;
    for (int i = 0; i < 64; ++i)
        table[static_cast<unsigned char>(Alphabet[i])] = static_cast<std::int8_t>(i);
    table[static_cast<unsigned char>('=')] = Pad;
    for (char c : {' ', '\t', '\r', '\n'})
        table[static_cast<unsigned char>(c)] = Skip;
    return table;
}
constexpr std::array<std::int8_t, 256> Table = MakeTable();
} // namespace

std::string Base64::Encode(std::string_view data)
{
    std::string out;
    out.reserve((data.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= data.size(); i += 3)
    {
        const std::uint32_t n = (static_cast<unsigned char>(data[i]) << 16) |
                                (static_cast<unsigned char>(data[i + 1]) << 8) |
                                static_cast<unsigned char>(data[i + 2]);
        out += Alphabet[(n >> 18) & 63];
        out += Alphabet[(n >> 12) & 63];
        out += Alphabet[(n >> 6) & 63];
        out += Alphabet[n & 63];
    }
    const std::size_t rest = data.size() - i;
    if (rest > 0)
    {
        std::uint32_t n = static_cast<unsigned char>(data[i]) << 16;
        if (rest == 2) n |= static_cast<unsigned char>(data[i + 1]) << 8;
        out += Alphabet[(n >> 18) & 63];
        out += Alphabet[(n >> 12) & 63];
        out += rest == 2 ? Alphabet[(n >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

std::optional<std::string> Base64::Decode(std::string_view text)
{
    std::string out;
    out.reserve(text.size() / 4 * 3);
    std::uint32_t quad = 0;
    int count = 0;   // characters of the current group of four
    int padding = 0; // '=' seen; only the end of the text may follow
    for (char c : text)
    {
        const std::int8_t v = Table[static_cast<unsigned char>(c)];
        if (v == Skip) continue;
        if (v == Invalid) return std::nullopt;
        if (v == Pad)
        {
            // Padding fills the third and fourth place of the last group only.
            if (count < 2) return std::nullopt;
            ++padding;
            ++count;
        }
        else
        {
            if (padding > 0) return std::nullopt;
            quad = (quad << 6) | static_cast<std::uint32_t>(v);
            ++count;
        }
        if (count == 4)
        {
            quad <<= 6 * padding;
            out += static_cast<char>((quad >> 16) & 0xFF);
            if (padding < 2) out += static_cast<char>((quad >> 8) & 0xFF);
            if (padding < 1) out += static_cast<char>(quad & 0xFF);
            quad = 0;
            count = 0;
            if (padding > 0) padding = 3; // marks the end: nothing but blanks may follow
        }
    }
    if (count != 0) return std::nullopt;
    return out;
}

} // namespace engine
