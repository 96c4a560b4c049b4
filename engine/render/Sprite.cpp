/*
 * Describes a piece of a texture and derives its pixel rectangle, texture coordinates and world
 * size on request. UvRect and WorldSize both start from TextureRect, so the whole-texture fallback
 * applies to them alike.
 */
#include "engine/render/Sprite.h"

#include "engine/serialize/FieldType.h"

#include <algorithm>

namespace engine
{

std::unique_ptr<Sprite> Sprite::Create(Texture2D& texture, const Rect& rect, const Vector2& pivot, float pixelsPerUnit,
                                       const Vector4& border)
{
    auto s = std::make_unique<Sprite>();
    s->SetName(texture.Name());
    s->_texture = Ref<Texture2D>(texture);
    s->_rect = rect;
    s->_pivot = pivot;
    // Zero, negative and NaN values all fail this comparison and become 100.
    s->_pixelsPerUnit = pixelsPerUnit > 0.0f ? pixelsPerUnit : 100.0f;
    s->_border = border;
    return s;
}

Rect Sprite::TextureRect() const
{
    // Both sides must be positive; a 64 x 0 rectangle counts as unset.
    if (_rect.width > 0.0f && _rect.height > 0.0f)
        return _rect;
    const Texture2D* t = _texture.Get();
    return t ? Rect{0.0f, 0.0f, static_cast<float>(t->Width()), static_cast<float>(t->Height())} : Rect{};
}

Rect Sprite::UvRect() const
{
    const Texture2D* t = _texture.Get();
    if (!t)
        return Rect{0.0f, 0.0f, 1.0f, 1.0f};
    const Rect r = TextureRect();
    const float w = static_cast<float>(t->Width()), h = static_cast<float>(t->Height());
    // In a 128-pixel-wide texture, x 32 and width 64 become 0.25 and 0.5.
    return Rect{r.x / w, r.y / h, r.width / w, r.height / h};
}

Vector2 Sprite::WorldSize() const
{
    const Rect r = TextureRect();
    // Reflect can set the field without Create's check, so this floor prevents division by zero.
    const float ppu = std::max(_pixelsPerUnit, 0.0001f);
    return Vector2{r.width / ppu, r.height / ppu};
}

void Sprite::Reflect(FieldVisitor& v)
{
    Asset::Reflect(v);
    v("_texture", _texture);
    v("_rect", _rect);
    v("_pivot", _pivot);
    v("_border", _border);
    v("_pixelsPerUnit", _pixelsPerUnit);
}

} // namespace engine
