#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine
{

// Draws a sprite as a quad in the world, sized by its pixels per unit, tinted by a colour.
class SpriteRenderer final : public Renderer
{
public:
    Sprite* GetSprite() const { return _sprite.Get(); }
    void SetSprite(Sprite* sprite) { _sprite.Reset(sprite); }
    const Color& GetColor() const { return _color; }
    void SetColor(const Color& color) { _color = color; }
    bool FlipX() const { return _flipX; }
    void SetFlipX(bool flip) { _flipX = flip; }
    bool FlipY() const { return _flipY; }
    void SetFlipY(bool flip) { _flipY = flip; }

    Bounds WorldBounds() const override;
    void Submit(RenderContext& context) override;
    void Reflect(FieldVisitor& v) override;

private:
    Ref<Sprite> _sprite;
    Color _color = Color::White();
    bool _flipX = false;
    bool _flipY = false;
};

} // namespace engine
