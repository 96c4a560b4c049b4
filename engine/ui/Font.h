#pragma once

#include "engine/math/Rect.h"
#include "engine/render/Texture.h"
#include "engine/serialize/Asset.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine
{

class FontAtlas;

// One glyph's metrics at the font's reference size, y up from the baseline, and its place in the atlas.
struct Glyph
{
    std::uint32_t codepoint = 0;
    int index = 0;        // in the font file
    float advance = 0.0f; // pen advance
    float left = 0.0f;    // distance-field quad, padding included
    float bottom = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    Rect uv;              // in the atlas; empty when the glyph has no picture or did not fit
    bool visible = false; // has a picture (spaces do not)
};

// A TrueType font whose glyphs are drawn from a distance-field atlas (stb_truetype). Metrics are read when a
// glyph is first asked for; its picture is made only when a drawing backend reads the atlas, so headless runs
// lay text out without rasterising anything.
class Font final : public Asset
{
public:
    static constexpr float ReferenceSize = 48.0f; // pixel height of the atlas glyphs
    static constexpr int Padding = 6;             // distance-field spread in atlas pixels
    static constexpr int AtlasSize = 1024;

    Font();
    ~Font() override;

    // Null, after a warning, when the file can't be read or is not a font.
    static std::unique_ptr<Font> LoadFromFile(const std::string& path);
    bool LoadFromMemory(std::vector<std::uint8_t> data);
    bool IsLoaded() const { return static_cast<bool>(_data); }

    // Null when the font has no such glyph.
    const Glyph* GetGlyph(std::uint32_t codepoint);
    float Kerning(const Glyph& left, const Glyph& right) const;
    // At the reference size: ascent above the baseline, descent below it (negative), gap between lines.
    float Ascent() const { return _ascent; }
    float Descent() const { return _descent; }
    float LineGap() const { return _lineGap; }
    float LineHeight() const { return _ascent - _descent + _lineGap; }

    // The atlas (one channel); its pixels catch up with new glyphs when a backend reads it.
    Texture2D& Atlas();
    void RasterizePending();
    int PendingGlyphs() const { return static_cast<int>(_pending.size()); }

    void Reflect(FieldVisitor& v) override;

private:
    struct Data;
    bool EnsureLoaded();
    bool Pack(Glyph& glyph, int w, int h);

    std::string _path;
    std::string _loadedPath;
    bool _loadFailed = false;
    std::unique_ptr<Data> _data;
    float _scale = 1.0f;
    float _ascent = 0.0f, _descent = 0.0f, _lineGap = 0.0f;
    std::unordered_map<std::uint32_t, Glyph> _glyphs;
    std::array<const Glyph*, 128> _ascii{};
    std::array<bool, 128> _asciiKnown{};
    std::vector<std::uint32_t> _pending;
    // Kerning pairs met so far (the file's kerning lookup is a search): a table for ASCII pairs, made at load so
    // that a new pair of them allocates nothing (NaN: not asked yet); a map by glyph indices for the others.
    mutable std::vector<float> _asciiKerning;
    mutable std::unordered_map<std::uint64_t, float> _kerning;
    std::unique_ptr<FontAtlas> _atlas;
    int _shelfX = 1, _shelfY = 1, _shelfHeight = 0;
    bool _atlasFullWarned = false;
};

} // namespace engine
