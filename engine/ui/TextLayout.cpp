/*
 * Turns a string with optional style tags into placed glyphs, line records and a block size. Parse
 * strips the tags and yields one styled character per visible codepoint; Build calls it, measures
 * an advance for each character, splits the run into lines and aligns those in the rectangle. The
 * member vectors carry the data between these steps: _chars, _visible and _advances share one
 * index, so an entry added to one needs its partner in the others. Results last until the next
 * Build, which clears them.
 */
#include "engine/ui/TextLayout.h"

#include "engine/core/RichText.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Font.h"

#include <algorithm>
#include <array>

namespace engine
{

namespace
{
// Decodes one UTF-8 sequence; a broken one reads as U+FFFD and moves on by a byte.
std::uint32_t DecodeUtf8(std::string_view s, std::size_t& i)
{
    // i must be below s.size() on entry. The tests of the following bytes check the bound before
    // they read, so a sequence cut off by the end of the text counts as broken.
    const auto b0 = static_cast<unsigned char>(s[i]);
    auto cont = [&](std::size_t k)
    { return i + k < s.size() && (static_cast<unsigned char>(s[i + k]) & 0xC0) == 0x80; };
    auto bits = [&](std::size_t k) { return static_cast<std::uint32_t>(static_cast<unsigned char>(s[i + k]) & 0x3F); };
    if (b0 < 0x80)
    {
        i += 1;
        return b0;
    }
    if ((b0 & 0xE0) == 0xC0 && cont(1))
    {
        // Bytes C3 A9 give (0x03 << 6) | 0x29 = 0xE9.
        const std::uint32_t c = (static_cast<std::uint32_t>(b0 & 0x1F) << 6) | bits(1);
        i += 2;
        return c;
    }
    if ((b0 & 0xF0) == 0xE0 && cont(1) && cont(2))
    {
        const std::uint32_t c = (static_cast<std::uint32_t>(b0 & 0x0F) << 12) | (bits(1) << 6) | bits(2);
        i += 3;
        return c;
    }
    if ((b0 & 0xF8) == 0xF0 && cont(1) && cont(2) && cont(3))
    {
        const std::uint32_t c =
            (static_cast<std::uint32_t>(b0 & 0x07) << 18) | (bits(1) << 12) | (bits(2) << 6) | bits(3);
        i += 4;
        return c;
    }
    i += 1;
    return 0xFFFD;
}

// Values of the open tags of one kind, kept in place without allocating. Pop on an empty stack
// does nothing and Top then returns the fallback, so a stray closing tag leaves the base style in
// force.
template <class T, std::size_t N> struct Stack
{
    std::array<T, N> items{};
    std::size_t count = 0;
    void Push(const T& v)
    {
        if (count < N)
            items[count++] = v;
    }
    void Pop()
    {
        if (count > 0)
            --count;
    }
    const T& Top(const T& fallback) const { return count > 0 ? items[count - 1] : fallback; }
};

// A newline is not a space here, because line breaking handles it by itself.
bool IsSpace(std::uint32_t c)
{
    return c == ' ' || c == '\t' || c == 0x3000;
}
} // namespace

TextLayout::TextLayout()
{
    _chars.reserve(128);
    _visible.reserve(128);
    _glyphs.reserve(128);
    _lines.reserve(8);
    _advances.reserve(128);
}

void TextLayout::Parse(std::string_view text, const TextLayoutSettings& settings)
{
    _chars.clear();
    Stack<Color, 16> colors;
    Stack<float, 16> sizes;
    // Nesting depths rather than flags: two openings need two closings. Holding them at 0 or above
    // keeps a stray closing tag from cancelling a later opening.
    int bold = 0, italic = 0;
    const bool baseBold = settings.style == FontStyle::Bold || settings.style == FontStyle::BoldAndItalic;
    const bool baseItalic = settings.style == FontStyle::Italic || settings.style == FontStyle::BoldAndItalic;

    std::size_t i = 0;
    while (i < text.size())
    {
        RichText::Tag tag;
        if (settings.richText && text[i] == '<' && RichText::ReadTag(text, i, tag))
        {
            switch (tag.kind)
            {
            case RichText::TagKind::Bold: ++bold; break;
            case RichText::TagKind::EndBold: bold = std::max(bold - 1, 0); break;
            case RichText::TagKind::Italic: ++italic; break;
            case RichText::TagKind::EndItalic: italic = std::max(italic - 1, 0); break;
            case RichText::TagKind::EndColor: colors.Pop(); break;
            case RichText::TagKind::EndSize: sizes.Pop(); break;
            case RichText::TagKind::Color:
                // The base alpha also fades coloured spans: a tag alpha of 1 under a base alpha of
                // 0.5 gives 0.5.
                tag.color.a *= settings.color.a;
                colors.Push(tag.color);
                break;
            case RichText::TagKind::Size:
                // A percentage is taken of the base size, not of the enclosing tag's: 50% with a
                // fontSize of 36 is 18 at any depth.
                sizes.Push(tag.percent ? settings.fontSize * tag.size / 100.0f : tag.size);
                break;
            }
            i += tag.length;
            continue;
        }
        const std::uint32_t cp = DecodeUtf8(text, i);
        _chars.push_back(StyledChar{cp, colors.Top(settings.color), sizes.Top(settings.fontSize), baseBold || bold > 0,
                                    baseItalic || italic > 0});
    }
}

void TextLayout::Build(std::string_view text, const TextLayoutSettings& settings)
{
    _glyphs.clear();
    _lines.clear();
    _visible.clear();
    _advances.clear();
    _width = 0.0f;
    _height = 0.0f;
    Parse(text, settings);
    for (const StyledChar& c : _chars)
        _visible.push_back(static_cast<char32_t>(c.codepoint));
    // _visible is already filled here, so without a font VisibleText still works while lines and
    // sizes stay empty.
    Font* font = settings.font;
    if (!font || _chars.empty())
        return;

    // Advances, with kerning against the previous glyph of the same line.
    const Glyph* previous = nullptr;
    for (const StyledChar& c : _chars)
    {
        const float scale = c.size / Font::ReferenceSize;
        if (c.codepoint == '\n')
        {
            // The zero keeps _advances in step with _chars, and dropping previous stops kerning
            // across the break.
            _advances.push_back(0.0f);
            previous = nullptr;
            continue;
        }
        const Glyph* g = font->GetGlyph(c.codepoint);
        if (!g)
            g = font->GetGlyph('?');
        float advance = g ? g->advance * scale : 0.0f;
        if (previous && g)
            advance += font->Kerning(*previous, *g) * scale;
        if (c.bold)
            advance += c.size * 0.04f;
        _advances.push_back(advance);
        previous = g;
    }

    // Lines: break at the last space that keeps the line inside the width, or inside a word that alone is wider.
    const float maxWidth = settings.wordWrap && settings.rect.width > 0.0f ? settings.rect.width : Mathf::Infinity;
    std::size_t lineStart = 0;
    // The bound is inclusive so that a final newline opens one more, empty line: for "a" and a
    // newline, the first pass ends with next = 2, which is the size, and the second adds a line of
    // no characters.
    while (lineStart <= _chars.size())
    {
        float x = 0.0f;
        std::size_t i = lineStart;
        std::size_t lastSpace = static_cast<std::size_t>(-1);
        std::size_t end = _chars.size();
        std::size_t next = _chars.size() + 1;
        for (; i < _chars.size(); ++i)
        {
            const std::uint32_t cp = _chars[i].codepoint;
            if (cp == '\n')
            {
                end = i;
                next = i + 1;
                break;
            }
            if (IsSpace(cp))
                lastSpace = i;
            // The first character of a line is accepted whatever its width, so each pass moves
            // forward even in a very narrow rectangle. With advances of 10 and a width of 35, "ab
            // cd" overflows at c (30 + 10) and goes back to the space at index 2, giving "ab" and
            // "cd".
            if (x + _advances[i] > maxWidth + 0.001f && i > lineStart && !IsSpace(cp))
            {
                if (lastSpace != static_cast<std::size_t>(-1) && lastSpace > lineStart)
                {
                    end = lastSpace;
                    next = lastSpace + 1;
                }
                else
                {
                    end = i;
                    next = i;
                }
                break;
            }
            x += _advances[i];
        }
        LaidLine line;
        line.firstGlyph = static_cast<int>(lineStart);
        line.glyphCount = static_cast<int>(end - lineStart);
        _lines.push_back(line);
        if (next > _chars.size())
            break;
        lineStart = next;
        if (lineStart == _chars.size() && end != _chars.size() && _chars[end].codepoint != '\n')
            break; // a wrap at the very end leaves no empty line
    }

    // Widths without trailing spaces, heights from the largest size on each line.
    const float lineFactor = font->LineHeight() / Font::ReferenceSize * settings.lineSpacing;
    const float ascentFactor = font->Ascent() / Font::ReferenceSize;
    for (LaidLine& line : _lines)
    {
        float width = 0.0f, widthToLastInk = 0.0f, size = 0.0f;
        for (int k = 0; k < line.glyphCount; ++k)
        {
            const std::size_t idx = static_cast<std::size_t>(line.firstGlyph + k);
            width += _advances[idx];
            if (!IsSpace(_chars[idx].codepoint))
                widthToLastInk = width;
            size = std::max(size, _chars[idx].size);
        }
        // An empty line has no character to take a size from, so it gets the base size and still
        // takes up height.
        if (size <= 0.0f)
            size = settings.fontSize;
        line.width = widthToLastInk;
        line.height = size * lineFactor;
        line.baseline = size * ascentFactor; // from the line's top, for now
        _width = std::max(_width, line.width);
        _height += line.height;
    }

    // The anchors are numbered row by row, three to a row: MiddleRight is 5, so column 2 and row
    // 1.
    const int align = static_cast<int>(settings.alignment);
    const int column = align % 3, row = align / 3;
    const Rect& r = settings.rect;
    // y grows upward and lines are laid from the top down. For a rectangle from 0 to 100 and a
    // block 40 high, the middle row starts at 50 + 20 = 70.
    float top = r.YMax();
    if (row == 1)
        top = r.y + r.height * 0.5f + _height * 0.5f;
    else if (row == 2)
        top = r.YMin() + _height;

    for (std::size_t li = 0; li < _lines.size(); ++li)
    {
        LaidLine& line = _lines[li];
        const float baseline = top - line.baseline;
        line.baseline = baseline;
        top -= line.height;
        float x = r.XMin();
        if (column == 1)
            x = r.x + (r.width - line.width) * 0.5f;
        else if (column == 2)
            x = r.XMax() - line.width;
        const int first = static_cast<int>(_glyphs.size());
        for (int k = 0; k < line.glyphCount; ++k)
        {
            const std::size_t idx = static_cast<std::size_t>(line.firstGlyph + k);
            const StyledChar& c = _chars[idx];
            if (!IsSpace(c.codepoint))
            {
                // The same fallback as in measuring, so the glyph matches its advance. It is null
                // when the font has no '?' either.
                const Glyph* g = font->GetGlyph(c.codepoint);
                if (!g)
                    g = font->GetGlyph('?');
                LaidGlyph lg;
                lg.glyph = g;
                lg.codepoint = c.codepoint;
                lg.x = x;
                lg.y = baseline;
                lg.scale = c.size / Font::ReferenceSize;
                lg.color = c.color;
                lg.bold = c.bold;
                lg.italic = c.italic;
                lg.line = static_cast<int>(li);
                _glyphs.push_back(lg);
            }
            x += _advances[idx];
        }
        // From character indices to glyph indices: spaces make no glyph, so "a b" goes from a
        // count of 3 to 2.
        line.firstGlyph = first;
        line.glyphCount = static_cast<int>(_glyphs.size()) - first;
    }
}

} // namespace engine
