/*
 * Hands a lens's five fields to a FieldVisitor and blends two lenses into a new one.
 */
#include "engine/render/CameraLens.h"

#include "engine/math/Mathf.h"
#include "engine/serialize/FieldType.h"

namespace engine
{

void CameraLens::Reflect(FieldVisitor& v)
{
    v("_fieldOfView", _fieldOfView);
    v("_orthographic", _orthographic);
    v("_orthographicSize", _orthographicSize);
    v("_nearClipPlane", _nearClipPlane);
    v("_farClipPlane", _farClipPlane);
}

// t is not clamped, so values outside 0 to 1 extrapolate. Fields of view 60 and 40 at t 0.25 give
// 55; at exactly 0.5 the flag is already b's.
CameraLens CameraLens::Lerp(const CameraLens& a, const CameraLens& b, float t)
{
    CameraLens lens;
    lens._fieldOfView = Mathf::LerpUnclamped(a._fieldOfView, b._fieldOfView, t);
    lens._orthographic = t < 0.5f ? a._orthographic : b._orthographic;
    lens._orthographicSize = Mathf::LerpUnclamped(a._orthographicSize, b._orthographicSize, t);
    lens._nearClipPlane = Mathf::LerpUnclamped(a._nearClipPlane, b._nearClipPlane, t);
    lens._farClipPlane = Mathf::LerpUnclamped(a._farClipPlane, b._farClipPlane, t);
    return lens;
}

} // namespace engine
