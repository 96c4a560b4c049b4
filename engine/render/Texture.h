#pragma once

#include "engine/math/Color.h"
#include "engine/render/GpuResource.h"
#include "engine/serialize/Asset.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine
{

enum class FilterMode
{
    Point,
    Bilinear,
    Trilinear,
};

enum class TextureWrapMode
{
    Repeat,
    Clamp,
};

enum class TextureFormat
{
    RGBA32, // four bytes a pixel
    R8,     // one byte a pixel (distance fields, masks)
};

// Something a material or the UI can sample: an image, or what a camera drew.
class Texture : public Asset, public GpuResource
{
public:
    int Width() const { return _width; }
    int Height() const { return _height; }
    FilterMode GetFilterMode() const { return _filterMode; }
    void SetFilterMode(FilterMode mode);
    TextureWrapMode WrapMode() const { return _wrapMode; }
    void SetWrapMode(TextureWrapMode mode);
    virtual bool IsRenderTexture() const { return false; }

protected:
    Texture() = default;
    Texture(int width, int height) : _width(width), _height(height) {}
    int _width = 0;
    int _height = 0;
    FilterMode _filterMode = FilterMode::Bilinear;
    TextureWrapMode _wrapMode = TextureWrapMode::Clamp;
};

// An image in memory; rows go from the bottom up. Changes reach the GPU after Apply().
class Texture2D : public Texture
{
public:
    // A content texture starts as one opaque white pixel; one whose file names an image (`_path`, below the
    // content folder, PNG or JPEG) is that image once loaded.
    Texture2D();
    Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32);

    TextureFormat Format() const { return _format; }
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, const Color& color);
    // Width x height pixels, RGBA bytes, bottom row first.
    void SetPixels32(std::span<const std::uint32_t> rgba);
    const std::vector<std::uint8_t>& RawData() const { return _pixels; }
    std::vector<std::uint8_t>& MutableRawData() { return _pixels; }
    void Apply();

    // Decodes PNG or JPEG bytes into this texture (resized to the image); false, after a warning, when the
    // bytes are not an image.
    bool LoadImage(std::span<const std::uint8_t> bytes);

    // Called by a drawing backend before it reads the pixels, so that lazily made images can catch up.
    virtual void PrepareForUpload() {}

    static std::unique_ptr<Texture2D> CreateSolid(int width, int height, const Color& color);

    // The image file it was read from, below the content folder ("textures/Circle.png"); empty for a texture
    // made in code or named without an image.
    const std::string& ImagePath() const { return _path; }

    void Reflect(FieldVisitor& visitor) override;
    // Reads the fields, then decodes the image `_path` names; a path outside the content folder, a missing
    // file or bytes that are not an image are content errors naming the asset and the field.
    void ReadFields(const nlohmann::ordered_json& fields, JsonFieldReader& reader) override;

private:
    std::string _path;
    TextureFormat _format;
    std::vector<std::uint8_t> _pixels;
};

// A texture that a camera draws into and the UI can show.
class RenderTexture final : public Texture
{
public:
    RenderTexture(int width, int height, int depthBits = 24);
    int DepthBits() const { return _depthBits; }
    bool IsRenderTexture() const override { return true; }
    // Changes the size; what was drawn is lost.
    void Resize(int width, int height);

private:
    int _depthBits;
};

} // namespace engine
