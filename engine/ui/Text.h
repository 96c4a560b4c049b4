#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElementSizes.h"
#include "engine/ui/TextLayout.h"

#include <string>
#include <string_view>

namespace engine
{

// A label drawn from distance-field glyphs, with word wrap, alignment and rich-text tags. Without a font of its
// own it uses the UI system's default font. Setting the same text again costs nothing; setting it from a
// character buffer and a length allocates nothing while the text fits what it held before.
class Text final : public Graphic, public ILayoutElement
{
public:
    Text();

    const std::string& GetText() const { return _text; }
    void SetText(std::string_view text);
    void SetText(const char* buffer, int length);
    // The characters from `start` on, `length` of them.
    void SetCharArray(const char* buffer, int start, int length);

    Font* GetFont() const;
    void SetFont(Font* font);
    float FontSize() const { return _fontSize; }
    void SetFontSize(float size);
    FontStyle GetFontStyle() const { return _fontStyle; }
    void SetFontStyle(FontStyle style);
    TextAnchor Alignment() const { return _alignment; }
    void SetAlignment(TextAnchor alignment);
    bool RichText() const { return _richText; }
    void SetRichText(bool v);
    bool WordWrap() const { return _wordWrap; }
    void SetWordWrap(bool v);
    float LineSpacing() const { return _lineSpacing; }
    void SetLineSpacing(float v);

    // Unwrapped width and wrapped height of the text, in canvas units.
    float PreferredWidth();
    float PreferredHeight();
    // The layout in the element's current rectangle.
    const TextLayout& Layout();

    const Texture* MainTexture() const override;
    void PopulateMesh(UiGeometry& geometry, const Rect& rect) override;
    LayoutSizes GetLayoutSizes(int axis) override;
    void Reflect(FieldVisitor& v) override;

private:
    // The text's look changed: it is measured and laid out again, and so is its element.
    void MarkDirty();
    const TextLayout& LayoutFor(const Rect& rect, bool wrap);

    std::string _text;
    Ref<Font> _font;
    float _fontSize = 36.0f;
    FontStyle _fontStyle = FontStyle::Normal;
    TextAnchor _alignment = TextAnchor::UpperLeft;
    bool _richText = true;
    bool _wordWrap = true;
    float _lineSpacing = 1.0f;

    TextLayout _layout;
    TextLayout _measure;
    bool _dirty = true;
    bool _measureDirty = true;
    const Font* _measureFont = nullptr;
    Rect _layoutRect;
    bool _layoutWrap = true;
    const Font* _layoutFont = nullptr;
    Color _layoutColor;
};

} // namespace engine
