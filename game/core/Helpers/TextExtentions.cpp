/*
 * Formats integers and floating-point numbers between a prefix and a postfix. Each overload clears
 * one shared static buffer, builds its text there and returns a view of it, so a view holds only
 * until the next call of any overload and must be copied to be kept. For the same reason an
 * earlier result can't be passed as prefix or postfix. The floating-point overloads share
 * FormatFloat, which cuts off further digits rather than rounding.
 */
#include "game/core/Helpers/TextExtentions.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <type_traits>

namespace Quorvane::Helpers
{

namespace
{
// The shared buffer: 64 characters, grown only for a text that doesn't fit (never written past).
std::string& Buffer()
{
    static std::string buffer = []
    {
        std::string s;
        s.reserve(64);
        return s;
    }();
    return buffer;
}

void AppendUnsigned(std::string& out, std::uint64_t value)
{
    // The largest 64-bit value has 20 digits, so the conversion always fits.
    char digits[24];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    out.append(digits, result.ptr);
}

template <class TFloat, class TWhole>
std::string_view FormatFloat(TFloat number, std::string_view prefix, std::string_view postfix, int precision)
{
    const TFloat magnitude = std::fabs(number);
    const TFloat truncated = std::trunc(magnitude);
    // The integer part as the unsigned type of the precision; out of range (or NaN) is clamped.
    TWhole whole = 0;
    // Casting a value outside TWhole's range is undefined, hence the clamp. The limit itself may
    // round up as a TFloat (4294967295 becomes 4294967296 as a float), so >= is needed rather than
    // >.
    if (truncated >= static_cast<TFloat>(std::numeric_limits<TWhole>::max()))
        whole = std::numeric_limits<TWhole>::max();
    else if (truncated > 0)
        whole = static_cast<TWhole>(truncated);
    // For infinity or NaN this is NaN; it fails the comparisons in the digit loop, so those digits
    // come out as 0.
    TFloat fraction = magnitude - truncated;

    std::string& out = Buffer();
    out.clear();
    out.append(prefix);
    // The sign's place is kept because the need for a minus is known only after the fraction:
    // -0.001 with precision 2 shows as "0".
    const std::size_t signAt = out.size();
    AppendUnsigned(out, whole);

    // Fraction digits, tenths first; written only up to the last non-zero one.
    const std::size_t pointAt = out.size();
    std::size_t lastNonZero = 0;
    if (precision >= 1)
    {
        out += '.';
        for (int i = 0; i < precision; ++i)
        {
            fraction *= 10;
            int digit = 0;
            // The cap keeps the character within '0' to '9' whatever the fraction holds.
            if (fraction >= 9)
                digit = 9;
            else if (fraction > 0)
                digit = static_cast<int>(fraction);
            fraction -= static_cast<TFloat>(digit);
            out += static_cast<char>('0' + digit);
            if (digit != 0)
                lastNonZero = out.size();
        }
        // Drops trailing zeros, and the point too if no digit is left: with precision 3, 1.5 shows
        // as "1.5" and 2 as "2".
        out.resize(lastNonZero != 0 ? lastNonZero : pointAt);
    }
    // A minus only when the text shows something other than zero.
    if (number < 0 && (whole != 0 || lastNonZero != 0))
        out.insert(out.begin() + static_cast<std::ptrdiff_t>(signAt), '-');
    out.append(postfix);
    return out;
}
} // namespace

std::string_view TextExtentions::Format(std::int64_t number, std::string_view prefix, std::string_view postfix)
{
    std::string& out = Buffer();
    out.clear();
    out.append(prefix);
    if (number < 0)
    {
        out += '-';
        // Negated as unsigned, where wrapping is defined, so even the lowest int64 value yields
        // its magnitude; negating it as signed would overflow.
        AppendUnsigned(out, 0u - static_cast<std::uint64_t>(number));
    }
    else
        AppendUnsigned(out, static_cast<std::uint64_t>(number));
    out.append(postfix);
    return out;
}

std::string_view TextExtentions::Format(std::uint64_t number, std::string_view prefix, std::string_view postfix)
{
    std::string& out = Buffer();
    out.clear();
    out.append(prefix);
    AppendUnsigned(out, number);
    out.append(postfix);
    return out;
}

std::string_view TextExtentions::Format(float number, std::string_view prefix, std::string_view postfix, int precision)
{
    // The whole part of a float tops out at 4294967295 here, while the double overload reaches the
    // 64-bit maximum.
    return FormatFloat<float, std::uint32_t>(number, prefix, postfix, precision);
}

std::string_view TextExtentions::Format(double number, std::string_view prefix, std::string_view postfix, int precision)
{
    return FormatFloat<double, std::uint64_t>(number, prefix, postfix, precision);
}

} // namespace Quorvane::Helpers
