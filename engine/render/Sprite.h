#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
#include "engine/render/Texture.h"
#include "engine/serialize/Asset.h"

#include <memory>

namespace engine
{

// A rectangle of a texture with a pivot and, for sliced drawing, borders that keep their size.
class Sprite final : public Asset
{
public:
    Sprite() = default;

    static std::unique_ptr<Sprite> Create(Texture2D& texture, const Rect& rect, const Vector2& pivot = {0.5f, 0.5f},
                                          float pixelsPerUnit = 100.0f, const Vector4& border = Vector4{0.0f});

    Texture2D* GetTexture() const { return _texture.Get(); }
    // In pixels of the texture; the whole texture when no rectangle was set.
    Rect TextureRect() const;
    // The rectangle in texture coordinates (0 to 1).
    Rect UvRect() const;
    const Vector2& Pivot() const { return _pivot; }
    // Left, bottom, right, top, in pixels.
    const Vector4& Border() const { return _border; }
    float PixelsPerUnit() const { return _pixelsPerUnit; }
    // Size in world units (pixels / pixels per unit).
    Vector2 WorldSize() const;

    void Reflect(FieldVisitor& v) override;

private:
    Ref<Texture2D> _texture;
    Rect _rect{0.0f, 0.0f, 0.0f, 0.0f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector4 _border{0.0f};
    float _pixelsPerUnit = 100.0f;
};

} // namespace engine
