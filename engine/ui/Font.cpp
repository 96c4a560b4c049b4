/*
 * Loads a TrueType font and serves its glyph metrics, kerning and atlas. GetGlyph reads a glyph's
 * metrics on first request, reserves its place in the atlas through Pack and queues it;
 * RasterizePending later draws the queued pictures into the reserved places. The two halves share
 * the glyph map and the pending list, so a glyph's uv and size must not change in between. Metrics
 * are in pixels at the reference size.
 */
#include "engine/ui/Font.h"

#include "engine/core/Log.h"
#include "engine/serialize/FieldType.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>
#include <stb_truetype.h>

namespace engine
{

// The stb font info points into these bytes, so both live and die together and the bytes must not
// change once it is set up.
struct Font::Data
{
    std::vector<std::uint8_t> bytes;
    stbtt_fontinfo info{};
};

// The atlas texture; reading it rasterises the glyphs that were laid out since.
class FontAtlas final : public Texture2D
{
public:
    explicit FontAtlas(Font& font) : Texture2D(Font::AtlasSize, Font::AtlasSize, TextureFormat::R8), _font(font)
    {
        SetName("Font Atlas");
    }
    void PrepareForUpload() override { _font.RasterizePending(); }
    void Changed() { Apply(); }

private:
    // The font owns its atlas, so this reference holds for as long as the atlas exists.
    Font& _font;
};

// Defined here, where Data and FontAtlas are complete types, as their unique_ptr members need for
// deletion.
Font::Font() = default;
Font::~Font() = default;

std::unique_ptr<Font> Font::LoadFromFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
    {
        Log::Warning("Font '" + path + "' could not be opened");
        return nullptr;
    }
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto font = std::make_unique<Font>();
    // Without a slash the search gives npos, which wraps to 0 when 1 is added, so the whole path
    // becomes the name.
    font->SetName(path.substr(path.find_last_of('/') + 1));
    font->_path = path;
    // Matching paths tell EnsureLoaded that this file has already been read.
    font->_loadedPath = path;
    if (!font->LoadFromMemory(std::move(bytes)))
        return nullptr;
    return font;
}

bool Font::LoadFromMemory(std::vector<std::uint8_t> bytes)
{
    // Built aside and moved in only on success, so a bad file leaves the previous font data and
    // glyphs in place.
    auto data = std::make_unique<Data>();
    data->bytes = std::move(bytes);
    const int offset = data->bytes.empty() ? -1 : stbtt_GetFontOffsetForIndex(data->bytes.data(), 0);
    if (offset < 0 || !stbtt_InitFont(&data->info, data->bytes.data(), offset))
    {
        Log::Warning("Font '" + Name() + "' is not a TrueType font");
        _loadFailed = true;
        return false;
    }
    // Scales ascent minus descent to 48 pixels: a font 2400 units tall gets 0.02.
    _scale = stbtt_ScaleForPixelHeight(&data->info, ReferenceSize);
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&data->info, &ascent, &descent, &gap);
    _ascent = static_cast<float>(ascent) * _scale;
    _descent = static_cast<float>(descent) * _scale;
    _lineGap = static_cast<float>(gap) * _scale;
    _data = std::move(data);
    _glyphs.clear();
    // These point into the glyph map just cleared, so they must be reset with it.
    _ascii.fill(nullptr);
    _asciiKnown.fill(false);
    _pending.clear();
    _kerning.clear();
    _asciiKerning.assign(128 * 128, std::numeric_limits<float>::quiet_NaN());
    _loadFailed = false;
    return true;
}

bool Font::EnsureLoaded()
{
    if (_data && _loadedPath == _path)
        return true;
    // A failure is remembered, so that text does not reopen the file and warn again for each
    // glyph.
    if (_path.empty() || _loadFailed)
        return static_cast<bool>(_data);
    // A font set up by content names its file; it is read on first use.
    std::ifstream in(_path, std::ios::binary);
    _loadedPath = _path;
    if (!in)
    {
        Log::Warning("Font '" + _path + "' could not be opened");
        _loadFailed = true;
        return false;
    }
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return LoadFromMemory(std::move(bytes));
}

const Glyph* Font::GetGlyph(std::uint32_t codepoint)
{
    // The flag is separate from the pointer because null is an answer too: the font lacks that
    // character.
    if (codepoint < 128 && _asciiKnown[codepoint])
        return _ascii[codepoint];
    if (auto it = _glyphs.find(codepoint); it != _glyphs.end())
        return &it->second;
    if (!EnsureLoaded())
        return nullptr;
    const int index = stbtt_FindGlyphIndex(&_data->info, static_cast<int>(codepoint));
    const Glyph* result = nullptr;
    // Index 0 is the font's missing-glyph shape, which counts as no glyph unless codepoint 0
    // itself was asked for.
    if (index != 0 || codepoint == 0)
    {
        Glyph g;
        g.codepoint = codepoint;
        g.index = index;
        int advance = 0, bearing = 0;
        stbtt_GetGlyphHMetrics(&_data->info, index, &advance, &bearing);
        g.advance = static_cast<float>(advance) * _scale;
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        stbtt_GetGlyphBitmapBoxSubpixel(&_data->info, index, _scale, _scale, 0.0f, 0.0f, &x0, &y0, &x1, &y1);
        if (x1 > x0 && y1 > y0)
        {
            // The distance field's box: the bitmap box grown by the padding on every side (y down in stb).
            const int w = x1 - x0 + 2 * Padding, h = y1 - y0 + 2 * Padding;
            // For a box from (2, -30) to (22, 0), the padding of 6 gives a 32x42 quad with left -4
            // and bottom -6.
            g.left = static_cast<float>(x0 - Padding);
            g.height = static_cast<float>(h);
            g.width = static_cast<float>(w);
            g.bottom = -static_cast<float>(y1 + Padding);
            g.visible = true;
            // Map elements stay where they are when the map grows, so pointers handed out remain
            // good until the font is loaded again.
            Glyph& stored = _glyphs.emplace(codepoint, g).first->second;
            // A glyph that does not fit keeps its metrics, so text still advances past it, but it
            // is never queued for drawing.
            if (Pack(stored, w, h))
                _pending.push_back(codepoint);
            result = &stored;
        }
        else
            result = &_glyphs.emplace(codepoint, g).first->second;
    }
    if (codepoint < 128)
    {
        _asciiKnown[codepoint] = true;
        _ascii[codepoint] = result;
    }
    return result;
}

bool Font::Pack(Glyph& glyph, int w, int h)
{
    // Glyphs fill shelves from left to right, one pixel apart. At x 1000 a glyph 32 wide would
    // pass 1024, so a new shelf starts; below a first shelf 42 high it begins at y 44.
    if (_shelfX + w + 1 > AtlasSize)
    {
        _shelfX = 1;
        _shelfY += _shelfHeight + 1;
        _shelfHeight = 0;
    }
    if (_shelfY + h + 1 > AtlasSize || w + 2 > AtlasSize)
    {
        if (!_atlasFullWarned)
            Log::Warning("Font '" + Name() + "': the glyph atlas is full; further glyphs are not drawn");
        _atlasFullWarned = true;
        glyph.uv = Rect{};
        return false;
    }
    const float size = static_cast<float>(AtlasSize);
    glyph.uv = Rect{static_cast<float>(_shelfX) / size, static_cast<float>(_shelfY) / size,
                    static_cast<float>(w) / size, static_cast<float>(h) / size};
    _shelfX += w + 1;
    _shelfHeight = std::max(_shelfHeight, h);
    return true;
}

float Font::Kerning(const Glyph& left, const Glyph& right) const
{
    if (!_data)
        return 0.0f;
    if (left.codepoint < 128 && right.codepoint < 128 && !_asciiKerning.empty())
    {
        // Row by left character, column by right: "AV" is 65 * 128 + 86 = 8406.
        float& cached = _asciiKerning[left.codepoint * 128 + right.codepoint];
        if (std::isnan(cached))
            cached = static_cast<float>(stbtt_GetGlyphKernAdvance(&_data->info, left.index, right.index)) * _scale;
        return cached;
    }
    // The left index fills the high half, so a pair and its reverse have different keys.
    const std::uint64_t key = (static_cast<std::uint64_t>(static_cast<std::uint32_t>(left.index)) << 32) |
                              static_cast<std::uint32_t>(right.index);
    if (const auto found = _kerning.find(key); found != _kerning.end())
        return found->second;
    const float kerning = static_cast<float>(stbtt_GetGlyphKernAdvance(&_data->info, left.index, right.index)) * _scale;
    _kerning.emplace(key, kerning);
    return kerning;
}

Texture2D& Font::Atlas()
{
    if (!_atlas)
        _atlas = std::make_unique<FontAtlas>(*this);
    return *_atlas;
}

void Font::RasterizePending()
{
    if (_pending.empty() || !_data)
        return;
    Texture2D& atlas = Atlas();
    std::vector<std::uint8_t>& pixels = atlas.MutableRawData();
    for (std::uint32_t codepoint : _pending)
    {
        auto it = _glyphs.find(codepoint);
        if (it == _glyphs.end())
            continue;
        const Glyph& g = it->second;
        int w = 0, h = 0, xoff = 0, yoff = 0;
        // The outline is stored as 128 and values fall by 128/6, about 21, per pixel, reaching 0
        // at the padding's outer edge.
        unsigned char* sdf = stbtt_GetGlyphSDF(&_data->info, _scale, g.index, Padding, 128,
                                               128.0f / static_cast<float>(Padding), &w, &h, &xoff, &yoff);
        if (!sdf)
            continue;
        const int ax = static_cast<int>(g.uv.x * AtlasSize + 0.5f), ay = static_cast<int>(g.uv.y * AtlasSize + 0.5f);
        const int sw = static_cast<int>(g.width), sh = static_cast<int>(g.height);
        // stb's rows go down from the top; the atlas keeps the bottom row first.
        for (int row = 0; row < std::min(h, sh); ++row)
        {
            // In a glyph 42 high, row 0 lands at ay + 41.
            const int y = ay + (sh - 1 - row);
            if (y < 0 || y >= AtlasSize)
                continue;
            for (int col = 0; col < std::min(w, sw); ++col)
            {
                const int x = ax + col;
                if (x >= 0 && x < AtlasSize)
                    pixels[static_cast<std::size_t>(y) * AtlasSize + static_cast<std::size_t>(x)] = sdf[row * w + col];
            }
        }
        // stb allocates a new bitmap for each glyph, so each is freed here.
        stbtt_FreeSDF(sdf, nullptr);
    }
    _pending.clear();
    static_cast<FontAtlas&>(atlas).Changed();
}

void Font::Reflect(FieldVisitor& v)
{
    Asset::Reflect(v);
    // Only the path is visited; metrics and glyphs are rebuilt from the file.
    v("_path", _path);
}

} // namespace engine
