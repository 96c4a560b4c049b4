#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "engine/ui/RectTransform.h"

namespace engine
{

enum class ScaleMode
{
    ConstantPixelSize = 0,
    ScaleWithScreenSize = 1,
    ConstantPhysicalSize = 2,
};

enum class ScreenMatchMode
{
    MatchWidthOrHeight = 0,
    Expand = 1,
    Shrink = 2,
};

// Scales a root screen canvas: by a constant factor, by the screen against a reference resolution, or by the
// screen's dots per inch.
class CanvasScaler final : public Component
{
public:
    ScaleMode UiScaleMode() const { return _uiScaleMode; }
    void SetUiScaleMode(ScaleMode mode)
    {
        _uiScaleMode = mode;
        RectTransform::MarkLayoutDirtyOf(*this);
    }
    float ScaleFactor() const { return _scaleFactor; }
    void SetScaleFactor(float f)
    {
        _scaleFactor = f;
        RectTransform::MarkLayoutDirtyOf(*this);
    }
    const Vector2& ReferenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(const Vector2& r)
    {
        _referenceResolution = r;
        RectTransform::MarkLayoutDirtyOf(*this);
    }
    ScreenMatchMode MatchMode() const { return _screenMatchMode; }
    void SetMatchMode(ScreenMatchMode m)
    {
        _screenMatchMode = m;
        RectTransform::MarkLayoutDirtyOf(*this);
    }
    float MatchWidthOrHeight() const { return _matchWidthOrHeight; }
    void SetMatchWidthOrHeight(float m)
    {
        _matchWidthOrHeight = m;
        RectTransform::MarkLayoutDirtyOf(*this);
    }
    float ReferencePixelsPerUnit() const { return _referencePixelsPerUnit; }

    // The factor for a screen of this size and density.
    float ComputeScaleFactor(float screenWidth, float screenHeight, float dpi) const;

    void Reflect(FieldVisitor& v) override;

protected:
    // Its element looks its UI components up again and is laid out again.
    void OnEnable() override;
    void OnDisable() override;

private:
    ScaleMode _uiScaleMode = ScaleMode::ConstantPixelSize;
    float _scaleFactor = 1.0f;
    Vector2 _referenceResolution{800.0f, 600.0f};
    ScreenMatchMode _screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float _matchWidthOrHeight = 0.0f;
    float _referencePixelsPerUnit = 100.0f;
    float _defaultDpi = 96.0f;
};

} // namespace engine
