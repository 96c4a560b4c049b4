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
class ParticleSystem;
class RectTransform;
class ScrollRect;
class Font;
class InputSystem;
class RenderSystem;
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
//
// Layout is incremental: elements mark themselves where a change happens (RectTransform::MarkLayoutDirty), and
// a layout re-lays out only the marked elements' subtrees, each from its topmost layout-group parent, and
// collects again only the canvases they belong to. A canvas is laid out whole when it first appears, when the
// screen or its scaler changes, or when its own rectangle is marked. An unchanged canvas costs a few checks.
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
    // Drops what the last layout found (a graphic or canvas is going away); every canvas is collected again.
    void ForgetLayout();
    // An element's layout inputs changed (RectTransform::MarkLayoutDirty calls this). Marks raised while a
    // layout runs belong to that layout and are dropped.
    void QueueLayout(RectTransform& rect);
    // An element changed parent or sibling order: canvases may have changed roots and contents.
    void HierarchyChanged();

    // Null (after one warning) when the default font can't be read.
    Font* DefaultFont();
    const UiSettings& Settings() const { return _settings; }

    // Lays out now what changed since the last layout (code that needs fresh rectangles before the next frame).
    void UpdateLayout();
    // Lays every canvas out in full, marked or not (tests compare it with the incremental result).
    void ForceFullLayout();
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
        int particles = -1;       // in place of a graphic: a screen canvas's particles (their index in its state)
        Canvas* canvas = nullptr; // the nearest canvas
        Matrix4x4 world{1.0f};
        Rect clip;
        bool clipped = false;
        float alpha = 1.0f;
        bool blocksRaycasts = true;
        bool hidden = false; // under a switched-off canvas
        bool drawn = true;   // false for a mask's hidden graphic
        int list = 0;        // in its root canvas's lists
    };
    struct List
    {
        Canvas* canvas = nullptr;
        Canvas* root = nullptr; // cameras are read from it when used, so a camera going away is never held
        UiSpace space = UiSpace::Overlay;
        int layer = 0;
        int sortingOrder = 0;
    };
    // What a root canvas's last collection found, kept until something in it changes. One per registered
    // canvas, at its registry index; nested canvases keep theirs empty.
    struct CanvasState
    {
        std::vector<Record> records;
        // The particles it draws, told so when it collects them and told no more once it finds them elsewhere.
        std::vector<Ref<ParticleSystem>> particles;
        std::vector<List> lists;
        Matrix4x4 world{0.0f}; // the root's world matrix when last collected
        bool root = false;     // a root canvas, laid out and collected
        bool rootKnown = false;
        bool needsLayout = true;
        bool needsCollect = true;
    };
    struct HitList
    {
        int canvas = 0;
        int list = 0;
        int sequence = 0;
        int recordsAfter = 0; // records of later canvases, for hit depth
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

    void Layout(bool full);
    void PrepareRoot(Canvas& canvas);
    void LayoutAxis(RectTransform& rt, int axis);
    void CollectCanvas(Canvas& canvas, CanvasState& state);
    void Collect(RectTransform& rt, CanvasState& canvas, const State& parent, bool isRoot);
    // The root canvas an element is drawn by, or null.
    Canvas* RootCanvasOf(RectTransform& rt) const;
    static bool HasPendingAncestor(RectTransform& rt);
    void BuildGeometry();
    template <class BatchFor> void AddParticles(const CanvasState& s, const Record& r, BatchFor& batchFor);
    void SortHitOrder();
    bool HitRecord(const Record& r, const List& list, const Vector2& screenPoint, RaycastResult& out) const;
    static const Camera* EventCamera(const List& list);
    void ProcessPointers();
    void Press(Pointer& p);
    void Drag(Pointer& p);
    void Release(Pointer& p, bool canceled);
    Pointer& PointerFor(int id);

    Engine& _engine;
    // Found on first use: an engine keeps its modules until it goes.
    InputSystem* _input = nullptr;
    RenderSystem* _render = nullptr;
    UiSettings _settings;
    std::vector<Canvas*> _canvases;
    std::vector<CanvasState> _states; // parallel to _canvases
    std::vector<Ref<ScrollRect>> _scrolling;
    std::vector<Ref<RectTransform>> _dirty;
    std::vector<RectTransform*> _roots; // within one layout
    std::vector<HitList> _hitOrder;
    std::vector<Ref<ParticleSystem>> _previousParticles; // a collect's scratch
    int _screenWidth = -1;
    int _screenHeight = -1;
    float _screenDpi = -1.0f;
    bool _layingOut = false;
    bool _hierarchyChanged = true;
    std::array<Pointer, 10> _pointers;
    UiGeometry _geometry;
    std::unique_ptr<Font> _defaultFont;
    bool _fontTried = false;
};

} // namespace engine
