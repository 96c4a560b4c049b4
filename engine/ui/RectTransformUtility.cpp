/*
 * Maps screen points onto a rectangle's plane and back to the screen. The calls build on one
 * another: the containment test uses the local point, which comes from the world point where a ray
 * meets the plane. A failed intersection is passed up as false.
 */
#include "engine/ui/RectTransformUtility.h"

#include "engine/core/Transform.h"
#include "engine/math/Ray.h"
#include "engine/math/Vec.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace engine
{

namespace
{
Ray ScreenRay(const Camera* camera, const Vector2& screenPoint)
{
    if (camera)
        return camera->ScreenPointToRay(Vector3{screenPoint, 0.0f});
    // Screen-space canvases lie in the plane of screen pixels.
    return Ray{Vector3{screenPoint, -10000.0f}, Vec3::Forward};
}
} // namespace

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect, const Vector2& screenPoint,
                                                              const Camera* camera, Vector3& worldPoint)
{
    // Screen canvases (camera ones too) are laid out in pixels: the screen plane serves, whatever camera is given.
    const Canvas* canvas = rect.GetComponentInParent<Canvas>();
    // An element on a world-space canvas, or under no canvas, keeps the camera it was given.
    if (canvas && canvas->GetRenderMode() != RenderMode::WorldSpace)
        camera = nullptr;
    const Transform& t = rect.GetTransform();
    const Ray ray = ScreenRay(camera, screenPoint);
    // The normal's sign doesn't matter, since it cancels in the division below.
    const Vector3 normal = t.Rotation() * Vec3::Back;
    const Vector3 origin = t.Position();
    const float denom = Vec::Dot(ray.direction, normal);
    // A ray parallel to the plane would divide by almost zero. On this and the next failure
    // worldPoint is left untouched.
    if (std::abs(denom) < 1e-8f)
        return false;
    // A ray from z -10000 along +z meets a plane at z 0 after 10000 units; a negative distance
    // means the plane lies behind the start.
    const float distance = Vec::Dot(origin - ray.origin, normal) / denom;
    if (distance < 0.0f)
        return false;
    worldPoint = ray.GetPoint(distance);
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, const Vector2& screenPoint,
                                                              const Camera* camera, Vector2& localPoint)
{
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world))
    {
        // Unlike the world version, a failure here still writes the output, as zero.
        localPoint = Vector2{0.0f};
        return false;
    }
    // Undoing the Transform puts the point in the pivot-relative space of GetRect, so rotated and
    // scaled rectangles can be tested with plain bounds.
    const Vector3 local = rect.GetTransform().InverseTransformPoint(world);
    localPoint = Vector2{local.x, local.y};
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, const Vector2& screenPoint,
                                                        const Camera* camera)
{
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local))
        return false;
    const Rect r = rect.GetRect();
    // All four edges count as inside, so a point on a border shared by two rectangles is in both.
    return local.x >= r.XMin() && local.x <= r.XMax() && local.y >= r.YMin() && local.y <= r.YMax();
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, const Vector3& worldPoint)
{
    // Without a camera, world x and y already are screen pixels.
    if (!camera)
        return Vector2{worldPoint.x, worldPoint.y};
    const Vector3 s = camera->WorldToScreenPoint(worldPoint);
    return Vector2{s.x, s.y};
}

} // namespace engine
