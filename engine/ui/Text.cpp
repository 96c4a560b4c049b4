/*
 * Lays out a string into glyphs and emits one quad for each drawable glyph. Two cached layouts are
 * kept: one for the rectangle being drawn, and one without wrapping that only gives the preferred
 * width. Setters mark both stale through MarkDirty, and the next query or mesh build does the
 * work, so several changes in a row cost one rebuild of each.
 */
#include "engine/ui/Text.h"

#include "engine/core/Engine.h"
#include "engine/serialize/FieldType.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cstring>

namespace engine
{

Text::Text()
{
    // Room for short labels up front, so that their first changes need not grow the string.
    _text.reserve(32);
}

void Text::MarkDirty()
{
    // Two flags, because each layout is rebuilt at its own time and clears only its own.
    _dirty = true;
    _measureDirty = true;
    MarkLayoutDirty();
}

void Text::SetText(std::string_view text)
{
    if (text == _text)
        return;
    // Assigning into the existing string reuses its storage when the new text fits.
    _text.assign(text.data(), text.size());
    MarkDirty();
}

void Text::SetText(const char* buffer, int length)
{
    if (!buffer || length <= 0)
    {
        SetText(std::string_view{});
        return;
    }
    // The length sets the end, so the buffer needs no terminating zero.
    SetText(std::string_view(buffer, static_cast<std::size_t>(length)));
}

void Text::SetCharArray(const char* buffer, int start, int length)
{
    if (!buffer || start < 0 || length <= 0)
    {
        SetText(std::string_view{});
        return;
    }
    // The buffer must hold at least start + length characters. From "abcdef", start 2 and length 3
    // give "cde".
    SetText(std::string_view(buffer + start, static_cast<std::size_t>(length)));
}

Font* Text::GetFont() const
{
    if (Font* f = _font.Get())
        return f;
    // Looked up on each call and not stored in _font, so a label without its own font follows a
    // change of the default.
    if (UiSystem* ui = GetEngine().FindModule<UiSystem>())
        return ui->DefaultFont();
    return nullptr;
}

void Text::SetFont(Font* font)
{
    _font.Reset(font);
    MarkDirty();
}

void Text::SetFontSize(float size)
{
    if (size != _fontSize)
    {
        _fontSize = size;
        MarkDirty();
    }
}

void Text::SetFontStyle(FontStyle style)
{
    if (style != _fontStyle)
    {
        _fontStyle = style;
        MarkDirty();
    }
}

void Text::SetAlignment(TextAnchor alignment)
{
    if (alignment != _alignment)
    {
        _alignment = alignment;
        MarkDirty();
    }
}

void Text::SetRichText(bool v)
{
    if (v != _richText)
    {
        _richText = v;
        MarkDirty();
    }
}

void Text::SetWordWrap(bool v)
{
    if (v != _wordWrap)
    {
        _wordWrap = v;
        MarkDirty();
    }
}

void Text::SetLineSpacing(float v)
{
    if (v != _lineSpacing)
    {
        _lineSpacing = v;
        MarkDirty();
    }
}

const TextLayout& Text::LayoutFor(const Rect& rect, bool wrap)
{
    Font* font = GetFont();
    // Rectangle, wrap, font and colour can change without a call to MarkDirty, so they are
    // compared with those of the last build. Colour counts because it is stored in the laid-out
    // glyphs.
    if (_dirty || !(rect == _layoutRect) || wrap != _layoutWrap || font != _layoutFont || !(_color == _layoutColor))
    {
        TextLayoutSettings s;
        s.font = font;
        s.fontSize = _fontSize;
        s.style = _fontStyle;
        s.richText = _richText;
        s.wordWrap = wrap;
        s.alignment = _alignment;
        s.lineSpacing = _lineSpacing;
        s.color = _color;
        s.rect = rect;
        _layout.Build(_text, s);
        _dirty = false;
        _layoutRect = rect;
        _layoutWrap = wrap;
        _layoutFont = font;
        _layoutColor = _color;
    }
    // Refers to the cached layout itself; a later rebuild replaces its contents.
    return _layout;
}

const TextLayout& Text::Layout()
{
    return LayoutFor(GetRectTransform().GetRect(), _wordWrap);
}

float Text::PreferredWidth()
{
    // The unwrapped width depends on the text and its look, not on the rectangle: kept until one changes.
    Font* font = GetFont();
    if (_measureDirty || font != _measureFont)
    {
        TextLayoutSettings s;
        s.font = font;
        s.fontSize = _fontSize;
        s.style = _fontStyle;
        s.richText = _richText;
        // Rectangle, alignment and colour are left out, as they do not affect this width. Using
        // _measure keeps the drawn layout from being thrown away by a measurement.
        s.wordWrap = false;
        s.lineSpacing = _lineSpacing;
        _measure.Build(_text, s);
        _measureDirty = false;
        _measureFont = font;
    }
    return _measure.Width();
}

float Text::PreferredHeight()
{
    // Depends on the current width through wrapping, so the width has to be settled before the
    // height is asked for.
    return Layout().Height();
}

const Texture* Text::MainTexture() const
{
    Font* font = GetFont();
    return font ? &font->Atlas() : nullptr;
}

void Text::PopulateMesh(UiGeometry& geometry, const Rect& rect)
{
    const TextLayout& layout = LayoutFor(rect, _wordWrap);
    for (const LaidGlyph& g : layout.Glyphs())
    {
        // Glyphs with nothing to draw, such as spaces, hold their place in the layout but get no
        // quad.
        if (!g.glyph || !g.glyph->visible || g.glyph->uv.width <= 0.0f)
            continue;
        const Glyph& glyph = *g.glyph;
        // Glyph metrics are scaled to the text size: with g.x 10, left 2, width 20 and scale 0.5,
        // the quad runs from 11 to 21.
        const float x0 = g.x + glyph.left * g.scale, x1 = x0 + glyph.width * g.scale;
        const float y0 = g.y + glyph.bottom * g.scale, y1 = y0 + glyph.height * g.scale;
        const Vector2 params{1.0f, g.bold ? 0.08f : 0.0f};
        // Italic leans the glyph's top to the right.
        const float lean = g.italic ? (y1 - y0) * 0.2f : 0.0f;
        const Rect& uv = glyph.uv;
        const std::uint32_t a = geometry.AddVertex({{x0, y0}, {uv.XMin(), uv.YMin()}, g.color, params});
        const std::uint32_t b = geometry.AddVertex({{x0 + lean, y1}, {uv.XMin(), uv.YMax()}, g.color, params});
        const std::uint32_t c = geometry.AddVertex({{x1 + lean, y1}, {uv.XMax(), uv.YMax()}, g.color, params});
        const std::uint32_t d = geometry.AddVertex({{x1, y0}, {uv.XMax(), uv.YMin()}, g.color, params});
        // Both triangles share the diagonal from a to c and wind the same way.
        geometry.AddTriangle(a, b, c);
        geometry.AddTriangle(a, c, d);
    }
}

LayoutSizes Text::GetLayoutSizes(int axis)
{
    LayoutSizes s;
    // A minimum of zero lets a layout shrink the label below its preferred size.
    s.min = 0.0f;
    s.preferred = axis == 0 ? PreferredWidth() : PreferredHeight();
    return s;
}

void Text::Reflect(FieldVisitor& v)
{
    Graphic::Reflect(v);
    v("_text", _text);
    v("_font", _font);
    v("_fontSize", _fontSize);
    v("_fontStyle", _fontStyle);
    v("_alignment", _alignment);
    v("_richText", _richText);
    v("_wordWrap", _wordWrap);
    v("_lineSpacing", _lineSpacing);
    // Fields set from content: measure again (the element, not made yet, is laid out when it is enabled).
    _dirty = true;
    _measureDirty = true;
}

} // namespace engine
