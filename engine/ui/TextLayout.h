#pragma once

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/serialize/FieldType.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine
{

class Font;
struct Glyph;

enum class TextAnchor
{
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8,
};

enum class FontStyle
{
    Normal = 0,
    Bold = 1,
    Italic = 2,
    BoldAndItalic = 3,
};

template <> struct EnumNames<TextAnchor>
{
    static constexpr std::array values{
        EnumValue{"UpperLeft", 0},  EnumValue{"UpperCenter", 1},  EnumValue{"UpperRight", 2},
        EnumValue{"MiddleLeft", 3}, EnumValue{"MiddleCenter", 4}, EnumValue{"MiddleRight", 5},
        EnumValue{"LowerLeft", 6},  EnumValue{"LowerCenter", 7},  EnumValue{"LowerRight", 8},
    };
};

template <> struct EnumNames<FontStyle>
{
    static constexpr std::array values{EnumValue{"Normal", 0}, EnumValue{"Bold", 1}, EnumValue{"Italic", 2},
                                       EnumValue{"BoldAndItalic", 3}};
};

struct TextLayoutSettings
{
    Font* font = nullptr;
    float fontSize = 36.0f;
    FontStyle style = FontStyle::Normal;
    bool richText = true;
    bool wordWrap = true;
    TextAnchor alignment = TextAnchor::UpperLeft;
    float lineSpacing = 1.0f;
    Color color = Color::White();
    Rect rect; // the element's rectangle; its width wraps lines
};

// One placed glyph: its pen position on the baseline, in the rectangle's space.
struct LaidGlyph
{
    const Glyph* glyph = nullptr;
    std::uint32_t codepoint = 0;
    float x = 0.0f;
    float y = 0.0f;
    float scale = 1.0f; // font size / the font's reference size
    Color color;
    bool bold = false;
    bool italic = false;
    int line = 0;
};

struct LaidLine
{
    int firstGlyph = 0;
    int glyphCount = 0;
    float width = 0.0f;
    float baseline = 0.0f;
    float height = 0.0f;
};

// Breaks and places a text: words wrap at the rectangle's width, lines are aligned in it. With rich text,
// <color=#RRGGBB> (or #RRGGBBAA, or a colour name), <b>, <i> and <size=N> (pixels, or N%) change what follows
// until their closing tag; anything else between angle brackets is shown as written.
class TextLayout
{
public:
    TextLayout();

    void Build(std::string_view text, const TextLayoutSettings& settings);

    const std::vector<LaidGlyph>& Glyphs() const { return _glyphs; }
    const std::vector<LaidLine>& Lines() const { return _lines; }
    int LineCount() const { return static_cast<int>(_lines.size()); }
    // The widest line and the whole block's height.
    float Width() const { return _width; }
    float Height() const { return _height; }
    // The text without its tags, as laid out.
    std::u32string_view VisibleText() const { return {_visible.data(), _visible.size()}; }

private:
    struct StyledChar
    {
        std::uint32_t codepoint;
        Color color;
        float size;
        bool bold;
        bool italic;
    };

    void Parse(std::string_view text, const TextLayoutSettings& settings);

    std::vector<StyledChar> _chars;
    std::vector<char32_t> _visible;
    std::vector<LaidGlyph> _glyphs;
    std::vector<LaidLine> _lines;
    std::vector<float> _advances;
    float _width = 0.0f;
    float _height = 0.0f;
};

} // namespace engine
