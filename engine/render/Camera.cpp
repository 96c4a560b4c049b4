/*
 * Turns a camera's settings and transform into matrices, and converts points between world,
 * viewport and screen space. Nothing is cached: matrices, rectangles and rays are worked out from
 * the current fields on each call. World points go through the view and projection matrices to
 * viewport coordinates and then through PixelRect to pixels; the way back rebuilds the point from
 * the size of the view at its depth. While enabled, the camera is registered with the
 * RenderSystem, if there is one.
 */
#include "engine/render/Camera.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/CameraLens.h"
#include "engine/render/RenderSystem.h"
#include "engine/serialize/FieldType.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace engine
{

template <> struct EnumNames<CameraClearFlags>
{
    static constexpr std::array values{EnumValue{"Skybox", 1}, EnumValue{"SolidColor", 2}, EnumValue{"Depth", 3},
                                       EnumValue{"Nothing", 4}};
};

Camera* Camera::Main()
{
    Engine& engine = Engine::Current();
    if (RenderSystem* render = engine.FindModule<RenderSystem>())
        return render->MainCamera();
    // Without a renderer (some headless tests), look through the loaded scenes.
    for (Scene* scene : {engine.Scenes().ActiveScene(), &engine.Scenes().PersistentScene()})
    {
        // There may be no active scene; the persistent one is still searched then.
        if (!scene)
            continue;
        for (const auto& go : scene->AllGameObjects())
            if (go->ActiveInHierarchy() && go->CompareTag("MainCamera"))
                if (Camera* c = go->GetComponent<Camera>(); c && c->Enabled())
                    return c;
    }
    return nullptr;
}

Rect Camera::PixelRect() const
{
    float w = 0.0f, h = 0.0f;
    if (const RenderTexture* target = _targetTexture.Get())
    {
        w = static_cast<float>(target->Width());
        h = static_cast<float>(target->Height());
    }
    else
    {
        w = static_cast<float>(Screen::Width());
        h = static_cast<float>(Screen::Height());
    }
    // Clamping the edges rather than the width keeps an overhanging rectangle on the target: x 0.5
    // with width 1 on 1920 pixels gives edges 0.5 and 1, so it starts at 960 and is 960 wide.
    const float x0 = Mathf::Clamp01(_rect.x), y0 = Mathf::Clamp01(_rect.y);
    const float x1 = Mathf::Clamp01(_rect.XMax()), y1 = Mathf::Clamp01(_rect.YMax());
    return Rect{x0 * w, y0 * h, std::max(x1 - x0, 0.0f) * w, std::max(y1 - y0, 0.0f) * h};
}

int Camera::PixelWidth() const
{
    return Mathf::RoundToInt(PixelRect().width);
}
int Camera::PixelHeight() const
{
    return Mathf::RoundToInt(PixelRect().height);
}

float Camera::Aspect() const
{
    const Rect r = PixelRect();
    return r.height > 0.0f ? r.width / r.height : 1.0f;
}

Matrix4x4 Camera::ProjectionMatrix() const
{
    const float aspect = Aspect();
    // Keeps near above zero and far beyond near, since equal planes would divide by zero; near 0.3
    // with far 0.1 gives far 0.301.
    const float nearPlane = std::max(_nearClipPlane, 0.0001f);
    const float farPlane = std::max(_farClipPlane, nearPlane + 0.001f);
    if (_orthographic)
        return glm::orthoLH_NO(-_orthographicSize * aspect, _orthographicSize * aspect, -_orthographicSize,
                               _orthographicSize, nearPlane, farPlane);
    return glm::perspectiveLH_NO(glm::radians(std::clamp(_fieldOfView, 0.01f, 179.0f)), aspect, nearPlane, farPlane);
}

Matrix4x4 Camera::CameraToWorldMatrix() const
{
    const Transform& t = GetTransform();
    // Scale is left out, so a scaled parent cannot stretch the view.
    return glm::translate(Matrix4x4(1.0f), t.Position()) * glm::mat4_cast(t.Rotation());
}

Matrix4x4 Camera::WorldToCameraMatrix() const
{
    return glm::inverse(CameraToWorldMatrix());
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const
{
    const Vector4 view = WorldToCameraMatrix() * Vector4(world, 1.0f);
    const Vector4 clip = ProjectionMatrix() * view;
    // In perspective w is the view depth, so a point in the camera's own plane has no projection
    // and gets the centre. A point behind the camera has a negative w, which mirrors x and y;
    // callers can tell by its negative z.
    if (std::abs(clip.w) < 1e-12f)
        return Vector3{0.5f, 0.5f, view.z};
    const Vector3 ndc = Vector3(clip) / clip.w;
    return Vector3{ndc.x * 0.5f + 0.5f, ndc.y * 0.5f + 0.5f, view.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& viewport) const
{
    const Rect r = PixelRect();
    return Vector3{r.x + viewport.x * r.width, r.y + viewport.y * r.height, viewport.z};
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& screen) const
{
    const Rect r = PixelRect();
    // An empty rectangle gives 0 instead of dividing by zero.
    return Vector3{r.width > 0.0f ? (screen.x - r.x) / r.width : 0.0f,
                   r.height > 0.0f ? (screen.y - r.y) / r.height : 0.0f, screen.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const
{
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const
{
    const float nx = viewport.x * 2.0f - 1.0f, ny = viewport.y * 2.0f - 1.0f;
    const float aspect = Aspect();
    Vector3 view;
    if (_orthographic)
        view = Vector3{nx * _orthographicSize * aspect, ny * _orthographicSize, viewport.z};
    else
    {
        // At 60 degrees this is about 0.577, so 10 units away the top edge lies 5.77 above the
        // axis.
        const float halfHeight = std::tan(glm::radians(_fieldOfView) * 0.5f);
        view = Vector3{nx * viewport.z * halfHeight * aspect, ny * viewport.z * halfHeight, viewport.z};
    }
    return Vector3(CameraToWorldMatrix() * Vector4(view, 1.0f));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const
{
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

// The given z is not used. In perspective, two points one unit of depth apart lie on the same line
// through the eye, so their difference is the ray's direction; orthographic rays all run along
// forward.
Ray Camera::ViewportPointToRay(const Vector3& viewport) const
{
    const Vector3 nearPoint = ViewportToWorldPoint(Vector3{viewport.x, viewport.y, _nearClipPlane});
    if (_orthographic)
        return Ray{nearPoint, GetTransform().Forward()};
    const Vector3 farPoint = ViewportToWorldPoint(Vector3{viewport.x, viewport.y, _nearClipPlane + 1.0f});
    return Ray{nearPoint, farPoint - nearPoint};
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const
{
    return ViewportPointToRay(ScreenToViewportPoint(screen));
}

// Takes over the lens only; viewport, depth, clearing and target stay the camera's own.
void Camera::ApplyCameraLens(const CameraLens& lens)
{
    _fieldOfView = lens._fieldOfView;
    _orthographic = lens._orthographic;
    _orthographicSize = lens._orthographicSize;
    _nearClipPlane = lens._nearClipPlane;
    _farClipPlane = lens._farClipPlane;
}

void Camera::OnEnable()
{
    // Without a RenderSystem nothing is registered, and Main searches the scenes instead.
    if (RenderSystem* render = GetEngine().FindModule<RenderSystem>())
        render->Register(*this);
}

void Camera::OnDisable()
{
    if (RenderSystem* render = GetEngine().FindModule<RenderSystem>())
        render->Unregister(*this);
}

void Camera::Reflect(FieldVisitor& v)
{
    Component::Reflect(v);
    v("_clearFlags", _clearFlags);
    v("_backgroundColor", _backgroundColor);
    v("_cullingMask", _cullingMask);
    v("_orthographic", _orthographic);
    v("_orthographicSize", _orthographicSize);
    v("_fieldOfView", _fieldOfView);
    v("_nearClipPlane", _nearClipPlane);
    v("_farClipPlane", _farClipPlane);
    v("_rect", _rect);
    v("_depth", _depth);
    v("_targetTexture", _targetTexture);
}

} // namespace engine
