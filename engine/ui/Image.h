#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElementSizes.h"
#include "engine/ui/RectTransform.h"

namespace engine
{

enum class ImageType
{
    Simple = 0,
    Sliced = 1,
    Tiled = 2, // drawn as Simple
    Filled = 3,
};

enum class FillMethod
{
    Horizontal = 0,
    Vertical = 1,
    Radial90 = 2,
    Radial180 = 3,
    Radial360 = 4,
};

// A sprite or a plain colour in the element's rectangle: stretched, nine-sliced by the sprite's borders, or
// filled part way (horizontally, vertically or radially from an origin) by its fill amount.
class Image final : public Graphic, public ILayoutElement
{
public:
    Sprite* GetSprite() const { return _sprite.Get(); }
    void SetSprite(Sprite* sprite)
    {
        _sprite.Reset(sprite);
        RectTransform::MarkLayoutDirtyOf(*this);
    }
    ImageType Type() const { return _type; }
    void SetType(ImageType type)
    {
        _type = type;
        RectTransform::MarkLayoutDirtyOf(*this);
    }
    bool PreserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool v)
    {
        _preserveAspect = v;
        RectTransform::MarkLayoutDirtyOf(*this);
    }
    FillMethod GetFillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod m) { _fillMethod = m; }
    // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial90: 0 bottom-left, 1 top-left, 2 top-right,
    // 3 bottom-right. Radial180: 0 bottom, 1 left, 2 top, 3 right. Radial360: 0 bottom, 1 right, 2 top, 3 left.
    int FillOrigin() const { return _fillOrigin; }
    void SetFillOrigin(int origin) { _fillOrigin = origin; }
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);
    bool FillClockwise() const { return _fillClockwise; }
    void SetFillClockwise(bool v) { _fillClockwise = v; }

    const Texture* MainTexture() const override;
    void PopulateMesh(UiGeometry& geometry, const Rect& rect) override;
    LayoutSizes GetLayoutSizes(int axis) override;
    void Reflect(FieldVisitor& v) override;

private:
    void PopulateSliced(UiGeometry& geometry, const Rect& rect, const Rect& uv, const Color& color);
    void PopulateFilled(UiGeometry& geometry, const Rect& rect, const Rect& uv, const Color& color);

    Ref<Sprite> _sprite;
    ImageType _type = ImageType::Simple;
    bool _preserveAspect = false;
    FillMethod _fillMethod = FillMethod::Radial360;
    int _fillOrigin = 0;
    float _fillAmount = 1.0f;
    bool _fillClockwise = true;
    float _pixelsPerUnitMultiplier = 1.0f;
};

} // namespace engine
