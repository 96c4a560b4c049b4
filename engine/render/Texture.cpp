/*
 * Keeps image pixels in main memory, fills them from code or from encoded image files, and flags
 * changes through MarkChanged. Loading an asset runs from ReadFields, which checks the path and
 * the file, to LoadImage, which decodes and replaces the pixels. Direct pixel writes do not flag
 * anything until Apply, whereas LoadImage and the filter, wrap and resize setters do it
 * themselves.
 */
#include "engine/render/Texture.h"

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/serialize/AssetDatabase.h"
#include "engine/serialize/FieldType.h"
#include "engine/serialize/JsonFieldReader.h"

#include <algorithm>
#include <cstring>
#include <stb_image.h>

namespace engine
{

// Setting the mode it already has does not mark the texture changed, so repeated calls cost
// nothing further.
void Texture::SetFilterMode(FilterMode mode)
{
    if (_filterMode != mode)
    {
        _filterMode = mode;
        MarkChanged();
    }
}

void Texture::SetWrapMode(TextureWrapMode mode)
{
    if (_wrapMode != mode)
    {
        _wrapMode = mode;
        MarkChanged();
    }
}

namespace
{
std::size_t BytesPerPixel(TextureFormat format)
{
    return format == TextureFormat::R8 ? 1 : 4;
}

// Clamps first, so out-of-range colours saturate rather than wrap: 0.2 gives 51, 1.7 gives 255.
std::uint8_t ToByte(float v)
{
    return static_cast<std::uint8_t>(Mathf::RoundToInt(Mathf::Clamp01(v) * 255.0f));
}
} // namespace

// Sizes below 1 become 1. The buffer is sized from the clamped _width and _height, which the base
// constructor has already set, not from the raw arguments.
Texture2D::Texture2D(int width, int height, TextureFormat format)
    : Texture(std::max(width, 1), std::max(height, 1)), _format(format),
      _pixels(static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height) * BytesPerPixel(format), 0)
{
    // Every fourth byte from index 3 is alpha, so a new RGBA texture is opaque black. An R8
    // texture stays all zero.
    if (format == TextureFormat::RGBA32)
        for (std::size_t i = 3; i < _pixels.size(); i += 4)
            _pixels[i] = 255;
}

Texture2D::Texture2D() : Texture2D(1, 1)
{
    // White, so that a sprite or material naming a texture without an image shows its own colour.
    _pixels.assign(_pixels.size(), 255);
}

// Coordinates outside the image read the nearest edge pixel, unlike SetPixel, which ignores them.
Color Texture2D::GetPixel(int x, int y) const
{
    x = std::clamp(x, 0, _width - 1);
    y = std::clamp(y, 0, _height - 1);
    const std::size_t bpp = BytesPerPixel(_format);
    // Rows are packed without padding: in an RGBA texture 4 wide, pixel (1, 2) starts at byte (2 *
    // 4 + 1) * 4 = 36.
    const std::size_t i =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) + static_cast<std::size_t>(x)) * bpp;
    if (_format == TextureFormat::R8)
    {
        // The single byte fills all four channels, so code reading either alpha or a colour
        // channel gets the same value.
        const float v = _pixels[i] / 255.0f;
        return Color{v, v, v, v};
    }
    return Color{_pixels[i] / 255.0f, _pixels[i + 1] / 255.0f, _pixels[i + 2] / 255.0f, _pixels[i + 3] / 255.0f};
}

void Texture2D::SetPixel(int x, int y, const Color& color)
{
    if (x < 0 || y < 0 || x >= _width || y >= _height)
        return;
    const std::size_t bpp = BytesPerPixel(_format);
    const std::size_t i =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) + static_cast<std::size_t>(x)) * bpp;
    if (_format == TextureFormat::R8)
    {
        // Only alpha is stored here; red, green and blue are dropped.
        _pixels[i] = ToByte(color.a);
        return;
    }
    _pixels[i] = ToByte(color.r);
    _pixels[i + 1] = ToByte(color.g);
    _pixels[i + 2] = ToByte(color.b);
    _pixels[i + 3] = ToByte(color.a);
}

void Texture2D::SetPixels32(std::span<const std::uint32_t> rgba)
{
    if (_format != TextureFormat::RGBA32)
    {
        Log::Warning("Texture '" + Name() + "': SetPixels32 needs an RGBA texture; nothing changed");
        return;
    }
    // The shorter of the two sizes wins: a short span leaves the remaining pixels as they were,
    // and extra entries are ignored.
    const std::size_t count = std::min(rgba.size(), _pixels.size() / 4);
    std::memcpy(_pixels.data(), rgba.data(), count * 4);
}

void Texture2D::Apply()
{
    MarkChanged();
}

bool Texture2D::LoadImage(std::span<const std::uint8_t> bytes)
{
    int w = 0, h = 0, channels = 0;
    // The final 4 makes the decoder return RGBA whatever the file holds; channels receives the
    // file's own count and is not used.
    stbi_uc* data = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels, 4);
    if (!data)
    {
        Log::Warning("Texture '" + Name() + "': the bytes are not an image (" + stbi_failure_reason() + ")");
        return false;
    }
    // Nothing is touched before decoding succeeds, so a failed load keeps the old size and pixels.
    // A successful one also turns an R8 texture into RGBA32.
    _width = w;
    _height = h;
    _format = TextureFormat::RGBA32;
    _pixels.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    // Images come top row first; textures keep the bottom row first.
    const std::size_t row = static_cast<std::size_t>(w) * 4;
    // In an image 4 rows high, decoded row 0 goes to row 3 and row 3 to row 0.
    for (int y = 0; y < h; ++y)
        std::memcpy(_pixels.data() + static_cast<std::size_t>(h - 1 - y) * row,
                    data + static_cast<std::size_t>(y) * row, row);
    stbi_image_free(data);
    MarkChanged();
    return true;
}

void Texture2D::Reflect(FieldVisitor& visitor)
{
    Texture::Reflect(visitor);
    visitor("_path", _path);
}

void Texture2D::ReadFields(const nlohmann::ordered_json& fields, JsonFieldReader& reader)
{
    // This must come first, as it fills _path through Reflect. An empty path leaves the pixels as
    // they are.
    Texture::ReadFields(fields, reader);
    if (_path.empty())
        return;
    if (!AssetDatabase::IsContentPath(_path))
        reader.Fail("_path", "'" + _path + "' is not a path inside the content folder (relative, without '..')");
    AssetDatabase& content = AssetDatabase::Current();
    if (const std::string unreadable = content.Unreadable(_path); unreadable == "not found")
        reader.Fail("_path", "there is no image file '" + _path + "' in the content folder");
    else if (!unreadable.empty())
        reader.Fail("_path", "the image file '" + _path + "' can't be read: " + unreadable);
    const std::string bytes = content.ReadFile(_path);
    int w = 0, h = 0, channels = 0;
    // Checked before decoding, so that the failure is the asset's content error rather than a warning.
    if (!stbi_info_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()), &w, &h,
                               &channels))
        reader.Fail("_path", "'" + _path + "' is not a PNG or JPEG image");
    LoadImage(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

std::unique_ptr<Texture2D> Texture2D::CreateSolid(int width, int height, const Color& color)
{
    auto t = std::make_unique<Texture2D>(width, height);
    // Loops over the texture's own size, since the constructor may have raised the one asked for.
    for (int y = 0; y < t->Height(); ++y)
        for (int x = 0; x < t->Width(); ++x)
            t->SetPixel(x, y, color);
    t->Apply();
    return t;
}

RenderTexture::RenderTexture(int width, int height, int depthBits)
    : Texture(std::max(width, 1), std::max(height, 1)), _depthBits(depthBits)
{
}

// Marks the texture changed even when the size stays the same.
void RenderTexture::Resize(int width, int height)
{
    _width = std::max(width, 1);
    _height = std::max(height, 1);
    MarkChanged();
}

} // namespace engine
