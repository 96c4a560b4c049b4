#pragma once

#include "engine/core/EngineModule.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/render/RenderFrame.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiGeometry.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace engine
{

class Canvas;
class Engine;
class Graphic;
class ScrollRect;
class Font;
class Transform;
class GameObject;

struct UiSettings
{
    // The font of texts without one of their own; app/ passes the game's font file.
    std::string defaultFontPath;
    // Pixels a pointer moves before a press becomes a drag.
    float dragThreshold = 10.0f;
};

// The UI toolkit's frame work. At the start of a frame it lays the canvases out and sends the pointers'
// events (down, up, click, drag) to what lies under them; in the render phase it lays out again and, with a
// backend that draws, turns the graphics into batches for the renderer. Headless, everything but the
// batches happens the same way.
class UiSystem final : public EngineModule
{
public:
    explicit UiSystem(Engine& engine, UiSettings settings = {});
    ~UiSystem() override;

    void OnPhase(FramePhase phase) override;
    int Order() const override { return -500; }

    void Register(Canvas& canvas);
    void Unregister(Canvas& canvas);
    void StartScrolling(ScrollRect& scroll);
    // Drops what the last layout found (a graphic or canvas is going away).
    void ForgetLayout();

    // Null (after one warning) when the default font can't be read.
    Font* DefaultFont();
    const UiSettings& Settings() const { return _settings; }

    // Lays every canvas out now (code that needs fresh rectangles before the next frame).
    void UpdateLayout();
    // The topmost graphic under a screen point that takes pointer hits.
    bool Raycast(const Vector2& screenPoint, RaycastResult& result);
    // Every graphic under the point that takes hits, topmost first.
    void RaycastAll(const Vector2& screenPoint, std::vector<RaycastResult>& results);
    // True while the pointer is pressed on, or last hit, a UI element.
    bool IsPointerOverUi(int pointerId) const;
    // Graphics drawn in the last layout (all canvases), for tests and the console.
    int DrawnGraphicCount() const;

private:
    struct Record
    {
        Graphic* graphic = nullptr;
        Canvas* canvas = nullptr; // the nearest canvas
        Matrix4x4 world{1.0f};
        Rect clip;
        bool clipped = false;
        float alpha = 1.0f;
        bool blocksRaycasts = true;
        bool hidden = false; // under a switched-off canvas
        bool drawn = true;   // false for a mask's hidden graphic
        int list = 0;
    };
    struct List
    {
        Canvas* canvas = nullptr;
        UiSpace space = UiSpace::Overlay;
        const Camera* camera = nullptr;      // drawing camera for UiSpace::Camera
        const Camera* eventCamera = nullptr; // for hits on world canvases
        int layer = 0;
        int sortingOrder = 0;
        int sequence = 0;
    };
    struct State
    {
        Matrix4x4 world{1.0f};
        Rect clip;
        bool clipped = false;
        float alpha = 1.0f;
        bool blocksRaycasts = true;
        bool hidden = false;
        Canvas* canvas = nullptr;
        int list = 0;
    };
    struct Pointer
    {
        bool active = false;
        PointerEventData data;
        Ref<GameObject> press;
        Ref<GameObject> click;
        Ref<GameObject> drag;
        bool overUi = false;
    };

    void PrepareRoot(Canvas& canvas);
    void LayoutAxis(Transform& t, int axis);
    void Collect(Transform& t, const State& parent, bool isRoot);
    void BuildGeometry();
    void SortHitOrder();
    bool HitRecord(const Record& r, const List& list, const Vector2& screenPoint, RaycastResult& out) const;
    void ProcessPointers();
    void Press(Pointer& p);
    void Drag(Pointer& p);
    void Release(Pointer& p, bool canceled);
    Pointer& PointerFor(int id);

    Engine& _engine;
    UiSettings _settings;
    std::vector<Canvas*> _canvases;
    std::vector<Ref<ScrollRect>> _scrolling;
    std::vector<Record> _records;
    std::vector<List> _lists;
    std::vector<int> _hitOrder;
    std::array<Pointer, 10> _pointers;
    UiGeometry _geometry;
    std::unique_ptr<Font> _defaultFont;
    bool _fontTried = false;
};

} // namespace engine
