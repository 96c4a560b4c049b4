#pragma once

#include "engine/math/Vector.h"

namespace engine
{

class GameObject;
class Graphic;
class Camera;

// What a pointer hit: the topmost graphic under it.
struct RaycastResult
{
    GameObject* gameObject = nullptr; // valid during the call that hands it over
    Graphic* graphic = nullptr;
    Vector2 screenPosition{0.0f};
    Vector3 worldPosition{0.0f};
    const Camera* eventCamera = nullptr; // null on overlay canvases
    int sortingOrder = 0;
    int depth = 0;

    bool IsValid() const { return gameObject != nullptr; }
};

// One pointer's event, as handlers receive it. Positions are pixels from the bottom-left corner.
struct PointerEventData
{
    int pointerId = 0;
    Vector2 position{0.0f};
    Vector2 delta{0.0f};
    Vector2 pressPosition{0.0f};
    int clickCount = 0;
    bool dragging = false;
    bool eligibleForClick = false;
    bool useDragThreshold = true;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    // The objects that took the press and the drag (valid during the call).
    GameObject* pointerPress = nullptr;
    GameObject* pointerDrag = nullptr;
    // The camera of the canvas that was pressed: null on overlay canvases.
    const Camera* pressEventCamera = nullptr;
    const Camera* enterEventCamera = nullptr;
    bool used = false;

    void Use() { used = true; }
};

// Components answer pointer events by implementing these. An event goes to the first object, from the
// topmost graphic under the pointer up through its parents, that has an enabled component handling it.
class IPointerDownHandler
{
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

class IPointerUpHandler
{
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

class IPointerClickHandler
{
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

class IInitializePotentialDragHandler
{
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};

class IBeginDragHandler
{
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

class IDragHandler
{
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& eventData) = 0;
};

class IEndDragHandler
{
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

} // namespace engine
