/*
 * Blends colours and converts them to and from HSV, hex text and a packed integer. Channels are
 * floats, nominally 0 to 1; the byte conversions clamp and round them, while LerpUnclamped and the
 * HSV code use them as given.
 */
#include "engine/math/Color.h"

#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace engine
{

Color Color::Lerp(const Color& a, const Color& b, float t)
{
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Color Color::LerpUnclamped(const Color& a, const Color& b, float t)
{
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Color Color::HSVToRGB(float h, float s, float v)
{
    if (s <= 0.0f)
        return {v, v, v, 1.0f};
    h = Mathf::Repeat(h, 1.0f) * 6.0f;
    // Picks one of six hue sectors, with f the position inside it. Hue 0.25 with full saturation
    // and value gives 1.5, so sector 1, f = 0.5, q = 0.5 and the colour (0.5, 1, 0).
    int i = static_cast<int>(std::floor(h)) % 6;
    float f = h - std::floor(h);
    float p = v * (1.0f - s), q = v * (1.0f - s * f), t = v * (1.0f - s * (1.0f - f));
    switch (i)
    {
    case 0: return {v, t, p, 1.0f};
    case 1: return {q, v, p, 1.0f};
    case 2: return {p, v, t, 1.0f};
    case 3: return {p, q, v, 1.0f};
    case 4: return {t, p, v, 1.0f};
    default: return {v, p, q, 1.0f};
    }
}

void Color::RGBToHSV(const Color& c, float& h, float& s, float& v)
{
    float max = std::max({c.r, c.g, c.b}), min = std::min({c.r, c.g, c.b});
    float delta = max - min;
    v = max;
    // Black has no maximum to divide by, so its saturation is 0.
    s = max > 0.0f ? delta / max : 0.0f;
    // Greys have no hue; 0 is reported, and the divisions by delta below are avoided.
    if (delta <= 0.0f)
    {
        h = 0.0f;
        return;
    }
    if (max == c.r)
        h = (c.g - c.b) / delta;
    else if (max == c.g)
        h = 2.0f + (c.b - c.r) / delta;
    else
        h = 4.0f + (c.r - c.g) / delta;
    h /= 6.0f;
    // Reds leaning to blue come out negative: (1, 0, 0.5) gives about -0.083, which wraps to
    // 0.917.
    if (h < 0.0f)
        h += 1.0f;
}

bool Color::TryParseHtml(std::string_view text, Color& out)
{
    if (text.empty() || text[0] != '#' || (text.size() != 7 && text.size() != 9))
        return false;
    auto hex = [](char c) -> int
    {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return -1;
    };
    // Alpha stays 1 when the text has only three pairs. "#FF8000" reads as 1, 128 / 255 and 0. The
    // result is stored after every pair has parsed, so a bad digit leaves the output untouched.
    float channels[4] = {0, 0, 0, 1};
    for (std::size_t i = 0; i < (text.size() - 1) / 2; ++i)
    {
        int hi = hex(text[1 + i * 2]), lo = hex(text[2 + i * 2]);
        if (hi < 0 || lo < 0)
            return false;
        channels[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    out = {channels[0], channels[1], channels[2], channels[3]};
    return true;
}

std::string Color::ToHtmlRGB() const
{
    auto byte = [](float f) { return static_cast<int>(std::lround(Mathf::Clamp01(f) * 255.0f)); };
    // Clamping holds each channel to two digits, so six digits and the terminator fit.
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "%02X%02X%02X", byte(r), byte(g), byte(b));
    return buffer;
}

std::uint32_t Color::ToRGBA32() const
{
    // Unsigned values keep the shift by 24 well defined for bytes of 128 and above.
    auto byte = [](float f) { return static_cast<std::uint32_t>(std::lround(Mathf::Clamp01(f) * 255.0f)); };
    return (byte(r) << 24) | (byte(g) << 16) | (byte(b) << 8) | byte(a);
}

} // namespace engine
