/*
 * Turns a screen's size and density into one scale factor, by the rule the scale mode selects.
 * ComputeScaleFactor only reads the settings and stores nothing; applying the result is up to its
 * caller. Switching the scaler on or off makes its element refresh its components.
 */
#include "engine/ui/CanvasScaler.h"

#include "engine/math/Mathf.h"
#include "engine/serialize/FieldType.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine
{

template <> struct EnumNames<ScaleMode>
{
    static constexpr std::array values{EnumValue{"ConstantPixelSize", 0}, EnumValue{"ScaleWithScreenSize", 1},
                                       EnumValue{"ConstantPhysicalSize", 2}};
};

template <> struct EnumNames<ScreenMatchMode>
{
    static constexpr std::array values{EnumValue{"MatchWidthOrHeight", 0}, EnumValue{"Expand", 1},
                                       EnumValue{"Shrink", 2}};
};

float CanvasScaler::ComputeScaleFactor(float screenWidth, float screenHeight, float dpi) const
{
    switch (_uiScaleMode)
    {
    case ScaleMode::ConstantPixelSize: return _scaleFactor;
    // An unknown density (0 or less) counts as the default and gives 1; 192 dpi against the
    // default 96 gives 2.
    case ScaleMode::ConstantPhysicalSize: return (dpi > 0.0f ? dpi : _defaultDpi) / _defaultDpi;
    case ScaleMode::ScaleWithScreenSize:
    {
        // At least 1 on each side, so that an empty reference never divides by zero.
        const float rw = std::max(_referenceResolution.x, 1.0f), rh = std::max(_referenceResolution.y, 1.0f);
        switch (_screenMatchMode)
        {
        case ScreenMatchMode::MatchWidthOrHeight:
        {
            // Blended in log space, so that matching halfway treats doubling and halving alike.
            const float logW = std::log2(std::max(screenWidth, 1.0f) / rw);
            // The screen is also held to 1 pixel, as the logarithm of 0 is infinite. For 1600x600
            // against 800x600 the logs are 1 and 0; matched halfway, the factor is 2^0.5, about
            // 1.41.
            const float logH = std::log2(std::max(screenHeight, 1.0f) / rh);
            return std::exp2(Mathf::Lerp(logW, logH, _matchWidthOrHeight));
        }
        // The smaller ratio leaves the canvas at least as large as the reference on both axes:
        // 1600x600 against 800x600 gives 1.
        case ScreenMatchMode::Expand: return std::min(screenWidth / rw, screenHeight / rh);
        // The larger ratio keeps it within the reference: the same screen gives 2, a canvas of
        // 800x300 units.
        case ScreenMatchMode::Shrink: return std::max(screenWidth / rw, screenHeight / rh);
        }
        return 1.0f;
    }
    }
    return 1.0f;
}

void CanvasScaler::Reflect(FieldVisitor& v)
{
    Component::Reflect(v);
    v("_uiScaleMode", _uiScaleMode);
    v("_scaleFactor", _scaleFactor);
    v("_referenceResolution", _referenceResolution);
    v("_screenMatchMode", _screenMatchMode);
    v("_matchWidthOrHeight", _matchWidthOrHeight);
    v("_referencePixelsPerUnit", _referencePixelsPerUnit);
    v("_defaultDpi", _defaultDpi);
}

void CanvasScaler::OnEnable()
{
    RectTransform::ComponentsChanged(GetGameObject());
}

void CanvasScaler::OnDisable()
{
    RectTransform::ComponentsChanged(GetGameObject());
}

} // namespace engine
