/*
 * Checks UTF-8 one sequence at a time: the whole-text check steps forward by each length found and
 * stops at the first 0.
 */
#include "engine/core/Utf8.h"

namespace engine
{

// `i` must be below s.size(), as the lead byte is read before any length is checked.
std::size_t Utf8::SequenceLength(std::string_view s, std::size_t i)
{
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char b0 = byte(i);
    const std::size_t left = s.size() - i;
    const auto continuation = [&](std::size_t k) { return (byte(k) & 0xC0) == 0x80; };
    if (b0 < 0x80)
        return 1;
    // C0 and C1 are left out: they could only begin overlong forms of values below 0x80.
    if (b0 >= 0xC2 && b0 <= 0xDF)
        return left >= 2 && continuation(i + 1) ? 2 : 0;
    if (b0 >= 0xE0 && b0 <= 0xEF)
    {
        if (left < 3 || !continuation(i + 1) || !continuation(i + 2))
            return 0;
        const unsigned char b1 = byte(i + 1);
        // E0 80 80 would be an overlong zero, and ED A0 80 would be the surrogate U+D800.
        if ((b0 == 0xE0 && b1 < 0xA0) || (b0 == 0xED && b1 > 0x9F))
            return 0;
        return 3;
    }
    if (b0 >= 0xF0 && b0 <= 0xF4)
    {
        if (left < 4 || !continuation(i + 1) || !continuation(i + 2) || !continuation(i + 3))
            return 0;
        const unsigned char b1 = byte(i + 1);
        // F4 90 80 80 would be U+110000, one past the end.
        if ((b0 == 0xF0 && b1 < 0x90) || (b0 == 0xF4 && b1 > 0x8F))
            return 0;
        return 4;
    }
    return 0;
}

bool Utf8::IsValid(std::string_view text)
{
    for (std::size_t i = 0; i < text.size();)
    {
        const std::size_t length = SequenceLength(text, i);
        if (length == 0)
            return false;
        i += length;
    }
    return true;
}

} // namespace engine
