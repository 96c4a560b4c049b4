#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace engine
{

// A texture (an image or what a camera draws into) stretched over the element's rectangle.
class RawImage final : public Graphic
{
public:
    Texture* GetTexture() const { return _texture.Get(); }
    void SetTexture(Texture* texture) { _texture.Reset(texture); }
    const Rect& UvRect() const { return _uvRect; }
    void SetUvRect(const Rect& r) { _uvRect = r; }

    const Texture* MainTexture() const override { return _texture.Get(); }
    void PopulateMesh(UiGeometry& geometry, const Rect& rect) override;
    void Reflect(FieldVisitor& v) override;

private:
    Ref<Texture> _texture;
    Rect _uvRect{0.0f, 0.0f, 1.0f, 1.0f};
};

} // namespace engine
