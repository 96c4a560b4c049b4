/*
 * Answers questions about a UI tree's mode, camera and scale from its outermost canvas: the
 * getters climb through RootCanvas, so a nested canvas's own values for these go unread. The root
 * is looked up on each call and not cached, so a reparented canvas follows its new tree at once.
 * Enabling and disabling enter the canvas in the UiSystem and take it out again, when the engine
 * has that module.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/serialize/FieldType.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine
{

template <> struct EnumNames<RenderMode>
{
    static constexpr std::array values{EnumValue{"ScreenSpaceOverlay", 0}, EnumValue{"ScreenSpaceCamera", 1},
                                       EnumValue{"WorldSpace", 2}};
};

Canvas::~Canvas()
{
    // A transform still being watched would keep a pointer to this destroyed canvas, so the watch
    // ends here.
    if (Transform* watched = WatchedTransform())
        watched->RemoveWatcher(*this);
}

Canvas* Canvas::RootCanvas() const
{
    const Canvas* root = this;
    // The climb goes on after a match, so the topmost canvas wins; with none above, the result is
    // this canvas.
    for (const Transform* t = GetTransform().Parent(); t; t = t->Parent())
        if (Canvas* c = t->GetGameObject().GetComponent<Canvas>())
            root = c;
    return const_cast<Canvas*>(root);
}

bool Canvas::IsRootCanvas() const
{
    return RootCanvas() == this;
}

RenderMode Canvas::GetRenderMode() const
{
    const Canvas* root = RootCanvas();
    // The root finds itself as its own root, so this recursion ends after one step.
    return root == this ? _renderMode : root->GetRenderMode();
}

Camera* Canvas::WorldCamera() const
{
    const Canvas* root = RootCanvas();
    return root == this ? _worldCamera.Get() : root->WorldCamera();
}

void Canvas::SetWorldCamera(Camera* camera)
{
    _worldCamera.Reset(camera);
    RectTransform::MarkLayoutDirtyOf(*this);
}

float Canvas::ScaleFactor() const
{
    const Canvas* root = RootCanvas();
    return root == this ? _scaleFactor : root->ScaleFactor();
}

float Canvas::ReferencePixelsPerUnit() const
{
    const Canvas* root = RootCanvas();
    if (const CanvasScaler* scaler = root->GetComponent<CanvasScaler>())
        return scaler->ReferencePixelsPerUnit();
    return 100.0f;
}

Camera* Canvas::EventCamera() const
{
    switch (GetRenderMode())
    {
    case RenderMode::ScreenSpaceOverlay: return nullptr;
    // Camera canvases are laid out in screen pixels like overlays, so pointers meet them the same way.
    case RenderMode::ScreenSpaceCamera: return nullptr;
    case RenderMode::WorldSpace:
        if (Camera* c = WorldCamera())
            return c;
        // A world canvas with no camera assigned takes pointers through the main camera.
        return Camera::Main();
    }
    return nullptr;
}

void Canvas::OnEnable()
{
    if (UiSystem* ui = GetEngine().FindModule<UiSystem>())
        ui->Register(*this);
    RectTransform::ComponentsChanged(GetGameObject());
}

void Canvas::OnDisable()
{
    if (UiSystem* ui = GetEngine().FindModule<UiSystem>())
        ui->Unregister(*this);
    RectTransform::ComponentsChanged(GetGameObject());
}

void Canvas::Reflect(FieldVisitor& v)
{
    Component::Reflect(v);
    // The scale factor is not visited, so it starts at 1 until SetScaleFactor is called.
    v("_renderMode", _renderMode);
    v("_sortingOrder", _sortingOrder);
    v("_overrideSorting", _overrideSorting);
    v("_worldCamera", _worldCamera);
    v("_planeDistance", _planeDistance);
}

} // namespace engine
