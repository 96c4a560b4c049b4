#pragma once

#include "engine/math/Vector.h"

namespace engine
{

class RectTransform;
class Camera;

// Conversions between screen pixels and UI rectangles. `camera` is the canvas's event camera: null for
// overlay canvases (the screen plane), else the camera that sees the canvas. Rectangles on screen canvases of
// either kind are met in the screen plane, whatever camera is given.
class RectTransformUtility
{
public:
    // The point of the rectangle's plane under a screen point, in the rectangle's space (relative to its
    // pivot). False when the plane is not under the point (seen edge on, or behind the camera).
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, const Vector2& screenPoint,
                                                   const Camera* camera, Vector2& localPoint);
    static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, const Vector2& screenPoint,
                                                   const Camera* camera, Vector3& worldPoint);
    static bool RectangleContainsScreenPoint(const RectTransform& rect, const Vector2& screenPoint,
                                             const Camera* camera);
    static Vector2 WorldToScreenPoint(const Camera* camera, const Vector3& worldPoint);
};

} // namespace engine
