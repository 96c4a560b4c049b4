#pragma once

#include <cstdint>
#include <string_view>

namespace Quorvane::Helpers
{

// Writes numbers into a text component without creating a text object: the characters go into one shared
// buffer that the text component takes with its length. Any text type with SetCharArray(const char* chars,
// int start, int length) will do. Not reentrant.
class TextExtentions
{
public:
    template <class TText> static void SetText(TText& text, std::int32_t number)
    {
        Apply(text, Format(number, {}, {}));
    }
    template <class TText>
    static void SetText(TText& text, std::int32_t number, std::string_view prefix, std::string_view postfix)
    {
        Apply(text, Format(number, prefix, postfix));
    }
    template <class TText> static void SetText(TText& text, std::uint32_t number)
    {
        Apply(text, Format(number, {}, {}));
    }
    template <class TText>
    static void SetText(TText& text, std::uint32_t number, std::string_view prefix, std::string_view postfix)
    {
        Apply(text, Format(number, prefix, postfix));
    }
    template <class TText> static void SetText(TText& text, std::int64_t number)
    {
        Apply(text, Format(number, {}, {}));
    }
    template <class TText>
    static void SetText(TText& text, std::int64_t number, std::string_view prefix, std::string_view postfix)
    {
        Apply(text, Format(number, prefix, postfix));
    }
    template <class TText> static void SetText(TText& text, std::uint64_t number)
    {
        Apply(text, Format(number, {}, {}));
    }
    template <class TText>
    static void SetText(TText& text, std::uint64_t number, std::string_view prefix, std::string_view postfix)
    {
        Apply(text, Format(number, prefix, postfix));
    }
    // 8- and 16-bit numbers go through the 32-bit forms.
    template <class TText> static void SetText(TText& text, std::int8_t n) { SetText(text, std::int32_t{n}); }
    template <class TText> static void SetText(TText& text, std::uint8_t n) { SetText(text, std::uint32_t{n}); }
    template <class TText> static void SetText(TText& text, std::int16_t n) { SetText(text, std::int32_t{n}); }
    template <class TText> static void SetText(TText& text, std::uint16_t n) { SetText(text, std::uint32_t{n}); }
    template <class TText>
    static void SetText(TText& text, std::int8_t n, std::string_view prefix, std::string_view postfix)
    {
        SetText(text, std::int32_t{n}, prefix, postfix);
    }
    template <class TText>
    static void SetText(TText& text, std::uint8_t n, std::string_view prefix, std::string_view postfix)
    {
        SetText(text, std::uint32_t{n}, prefix, postfix);
    }
    template <class TText>
    static void SetText(TText& text, std::int16_t n, std::string_view prefix, std::string_view postfix)
    {
        SetText(text, std::int32_t{n}, prefix, postfix);
    }
    template <class TText>
    static void SetText(TText& text, std::uint16_t n, std::string_view prefix, std::string_view postfix)
    {
        SetText(text, std::uint32_t{n}, prefix, postfix);
    }

    // Fraction digits are cut, not rounded, and trailing zeros dropped: 2.75 with precision 1 is "2.7".
    template <class TText> static void SetText(TText& text, float number, int precision)
    {
        Apply(text, Format(number, {}, {}, precision));
    }
    template <class TText>
    static void SetText(TText& text, float number, std::string_view prefix, std::string_view postfix, int precision)
    {
        Apply(text, Format(number, prefix, postfix, precision));
    }
    template <class TText> static void SetText(TText& text, double number, int precision)
    {
        Apply(text, Format(number, {}, {}, precision));
    }
    template <class TText>
    static void SetText(TText& text, double number, std::string_view prefix, std::string_view postfix, int precision)
    {
        Apply(text, Format(number, prefix, postfix, precision));
    }

    // The text written into the shared buffer; valid until the next call.
    static std::string_view Format(std::int64_t number, std::string_view prefix, std::string_view postfix);
    static std::string_view Format(std::uint64_t number, std::string_view prefix, std::string_view postfix);
    static std::string_view Format(std::int32_t number, std::string_view prefix, std::string_view postfix)
    {
        return Format(static_cast<std::int64_t>(number), prefix, postfix);
    }
    static std::string_view Format(std::uint32_t number, std::string_view prefix, std::string_view postfix)
    {
        return Format(static_cast<std::uint64_t>(number), prefix, postfix);
    }
    static std::string_view Format(float number, std::string_view prefix, std::string_view postfix, int precision);
    static std::string_view Format(double number, std::string_view prefix, std::string_view postfix, int precision);

private:
    template <class TText> static void Apply(TText& text, std::string_view chars)
    {
        text.SetCharArray(chars.data(), 0, static_cast<int>(chars.size()));
    }
};

} // namespace Quorvane::Helpers
