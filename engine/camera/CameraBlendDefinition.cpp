/*
 * Turns normalised blend time into the incoming camera's weight, by the chosen style.
 */
#include "engine/camera/CameraBlendDefinition.h"

#include "engine/math/Mathf.h"

namespace engine
{

void CameraBlendDefinition::Reflect(FieldVisitor& v)
{
    v("_style", _style);
    v("_time", _time);
    v("_customCurve", _customCurve);
}

float CameraBlendDefinition::Evaluate(float t) const
{
    t = Mathf::Clamp01(t);
    switch (_style)
    {
    case CameraBlendStyle::Cut: return 1.0f;
    // Starts and ends with zero slope; t = 0.25 gives 0.15625.
    case CameraBlendStyle::EaseInOut: return t * t * (3.0f - 2.0f * t);
    case CameraBlendStyle::Linear: return t;
    // A custom style without keys falls back to linear.
    case CameraBlendStyle::Custom: return _customCurve.Length() > 0 ? _customCurve.Evaluate(t) : t;
    }
    return t;
}

} // namespace engine
