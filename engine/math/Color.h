/*
 * Declares a four-channel float colour with named constants, blending, conversions and arithmetic.
 * The operators work on all four channels, alpha included, and do not clamp, so results may leave
 * the 0 to 1 range until a byte conversion clamps them.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine
{

struct Color
{
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    // Opaque by default, so a default Color is black and not transparent.
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1.0f) : r(red), g(green), b(blue), a(alpha) {}

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color Red() { return {1, 0, 0, 1}; }
    static constexpr Color Green() { return {0, 1, 0, 1}; }
    static constexpr Color Blue() { return {0, 0, 1, 1}; }
    static constexpr Color Yellow() { return {1, 0.92156863f, 0.015686275f, 1}; }
    static constexpr Color Cyan() { return {0, 1, 1, 1}; }
    static constexpr Color Grey() { return {0.5f, 0.5f, 0.5f, 1}; }

    static Color Lerp(const Color& a, const Color& b, float t); // t clamped
    static Color LerpUnclamped(const Color& a, const Color& b, float t);
    // Hue, saturation and value each in [0, 1].
    static Color HSVToRGB(float h, float s, float v);
    // The colour's alpha is not returned, and HSVToRGB always gives alpha 1, so a round trip loses
    // it.
    static void RGBToHSV(const Color& c, float& h, float& s, float& v);
    // "#RRGGBB" or "#RRGGBBAA"; false for anything else.
    static bool TryParseHtml(std::string_view text, Color& out);
    std::string ToHtmlRGB() const; // "RRGGBB", upper case
    // Red is in the highest byte and alpha in the lowest: opaque red is 0xFF0000FF.
    std::uint32_t ToRGBA32() const;

    Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Scales alpha too: Grey() * 2 gives (1, 1, 1, 2).
    Color operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
    Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    // Compares the floats exactly, with no tolerance for rounding.
    bool operator==(const Color& o) const = default;
};

} // namespace engine
