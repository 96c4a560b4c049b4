#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace engine
{

class Camera;

enum class RenderMode
{
    ScreenSpaceOverlay = 0, // over everything, in screen pixels
    ScreenSpaceCamera = 1,  // in screen pixels like an overlay, drawn right after its camera
    WorldSpace = 2,         // a rectangle in the world, seen by the cameras
};

// The root of a UI tree (or a nested part of one). A root canvas on the screen spans the screen, scaled by its
// CanvasScaler; a world-space one is placed by its Transform. Switching a canvas off hides what it draws and
// stops its pointer hits; the objects under it stay active and keep their per-frame work.
//
// A registered canvas watches its transform, so that the UI system knows it moved (itself or an ancestor)
// without comparing its world matrix every frame.
class Canvas final : public Component, public TransformWatcher
{
public:
    ~Canvas() override;

    // The root canvas's mode for nested canvases.
    RenderMode GetRenderMode() const;
    void SetRenderMode(RenderMode mode)
    {
        _renderMode = mode;
        RectTransform::MarkLayoutDirtyOf(*this);
    }
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order)
    {
        _sortingOrder = order;
        RectTransform::MarkLayoutDirtyOf(*this);
    }
    // A nested canvas that sorts itself by its own order.
    bool OverrideSorting() const { return _overrideSorting; }
    void SetOverrideSorting(bool v)
    {
        _overrideSorting = v;
        RectTransform::MarkLayoutDirtyOf(*this);
    }
    Camera* WorldCamera() const;
    void SetWorldCamera(Camera* camera);
    float PlaneDistance() const { return _planeDistance; }

    // Canvas units to screen pixels (the root canvas's, for nested canvases).
    float ScaleFactor() const;
    void SetScaleFactor(float factor) { _scaleFactor = factor > 0.0f ? factor : 1.0f; }
    float ReferencePixelsPerUnit() const;

    bool IsRootCanvas() const;
    Canvas* RootCanvas() const;
    // The camera through which pointer positions meet this canvas: null on screen canvases.
    Camera* EventCamera() const;

    void Reflect(FieldVisitor& v) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class UiSystem;
    void OnTransformChanged() override { _moved = true; }

    RenderMode _renderMode = RenderMode::ScreenSpaceOverlay;
    int _sortingOrder = 0;
    bool _overrideSorting = false;
    Ref<Camera> _worldCamera;
    float _planeDistance = 100.0f;
    float _scaleFactor = 1.0f;
    int _registryIndex = -1;
    bool _moved = true; // since the UI system last collected it
};

} // namespace engine
