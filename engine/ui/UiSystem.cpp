/*
 * Lays out the registered canvases, flattens each root canvas into records in draw order, turns
 * those into batches for the renderer and sends touches to handlers. Marks in _dirty and flags in
 * each CanvasState decide how much Layout redoes. The records and lists it leaves are read both by
 * BuildGeometry and by the raycasts, so a touch meets the elements as they were last collected.
 * OnPhase sets the order: layout and pointers at the start of a frame, scrolling late, then layout
 * again and geometry. _canvases and _states run in parallel, tied by a canvas's _registryIndex.
 */
#include "engine/ui/UiSystem.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace engine
{

namespace
{
// Translation * rotation * scale, composed without multiplying matrices.
Matrix4x4 LocalMatrix(const Transform& t)
{
    // Scaling the columns of the rotation matrix equals multiplying it by a scale matrix on the
    // right; the last column then takes the position.
    Matrix4x4 m = glm::mat4_cast(t.LocalRotation());
    const Vector3& s = t.LocalScale();
    m[0] *= s.x;
    m[1] *= s.y;
    m[2] *= s.z;
    m[3] = Vector4{t.LocalPosition(), 1.0f};
    return m;
}

Rect Intersect(const Rect& a, const Rect& b)
{
    const float x0 = std::max(a.XMin(), b.XMin()), y0 = std::max(a.YMin(), b.YMin());
    const float x1 = std::min(a.XMax(), b.XMax()), y1 = std::min(a.YMax(), b.YMax());
    // Rectangles that don't meet give a size of zero, not a negative one: x from 0 to 10 against
    // 20 to 30 gives x0 = 20, x1 = 10 and a width of 0.
    return Rect{x0, y0, std::max(x1 - x0, 0.0f), std::max(y1 - y0, 0.0f)};
}

// Disabled components don't count, so FindHandler goes past an object whose handler is switched
// off and tries its parents.
template <class H> bool HasHandler(GameObject& go)
{
    for (const auto& c : go.Components())
        if (dynamic_cast<H*>(c.get()) && c->IsActiveAndEnabled())
            return true;
    return false;
}

// Calls the handler on every enabled component of the object that has it.
template <class H> bool Execute(GameObject* go, PointerEventData& data, void (H::*method)(PointerEventData&))
{
    if (!go || go->IsDestroyed())
        return false;
    bool any = false;
    // A handler may add components to the object while this runs. Indexing and reading the size
    // again on each pass allow for that, where an iterator could be left dangling.
    for (std::size_t i = 0; i < go->Components().size(); ++i)
    {
        Component* c = go->Components()[i].get();
        if (!c->IsActiveAndEnabled())
            continue;
        if (H* h = dynamic_cast<H*>(c))
        {
            (h->*method)(data);
            any = true;
        }
    }
    return any;
}

// The first object from `go` up through its parents that handles H.
template <class H> GameObject* FindHandler(GameObject* go)
{
    // A touch on a label inside a button finds the button this way, though the label handles
    // nothing. A null start gives null.
    for (Transform* t = go ? &go->GetTransform() : nullptr; t; t = t->Parent())
        if (HasHandler<H>(t->GetGameObject()))
            return &t->GetGameObject();
    return nullptr;
}
} // namespace

UiSystem::UiSystem(Engine& engine, UiSettings settings) : _engine(engine), _settings(std::move(settings))
{
    _canvases.reserve(32);
    _states.reserve(32);
    _scrolling.reserve(8);
    _dirty.reserve(256);
    _roots.reserve(64);
    _hitOrder.reserve(32);
}

UiSystem::~UiSystem() = default;

void UiSystem::Register(Canvas& canvas)
{
    // An index of 0 or more means the canvas is registered already, so a second call changes
    // nothing.
    if (canvas._registryIndex >= 0)
        return;
    canvas._registryIndex = static_cast<int>(_canvases.size());
    _canvases.push_back(&canvas);
    canvas.GetTransform().AddWatcher(canvas);
    // Makes the next layout compare the canvas's matrix with the collected one even if its
    // transform never moves.
    canvas._moved = true;
    CanvasState state;
    state.records.reserve(64);
    state.lists.reserve(4);
    _states.push_back(std::move(state));
    // The new canvas may sit above others that were roots until now.
    _hierarchyChanged = true;
}

void UiSystem::Unregister(Canvas& canvas)
{
    const int i = canvas._registryIndex;
    // The slot must hold this very canvas; unregistering one that is not registered does nothing.
    if (i < 0 || i >= static_cast<int>(_canvases.size()) || _canvases[static_cast<std::size_t>(i)] != &canvas)
        return;
    // Order matters for canvases of equal sorting: keep it.
    _canvases.erase(_canvases.begin() + i);
    _states.erase(_states.begin() + i);
    // Canvases behind the removed one have moved down a slot: taking out index 1 of 4 turns 2 and
    // 3 into 1 and 2. Without this their indices would lead to another canvas's state.
    for (std::size_t k = static_cast<std::size_t>(i); k < _canvases.size(); ++k)
        _canvases[k]->_registryIndex = static_cast<int>(k);
    canvas._registryIndex = -1;
    if (Transform* watched = canvas.WatchedTransform())
        watched->RemoveWatcher(canvas);
    _hierarchyChanged = true;
    ForgetLayout();
}

void UiSystem::ForgetLayout()
{
    // Records point at graphics that may be going: forget them until the next layout collects again.
    for (CanvasState& state : _states)
    {
        // Until the next collection raycasts find nothing and nothing is drawn from here. The
        // particles list is left as it is, because CollectCanvas compares it with the new one to
        // release systems that have left the canvas.
        state.records.clear();
        state.lists.clear();
        state.needsCollect = true;
    }
}

void UiSystem::QueueLayout(RectTransform& rect)
{
    // Layout changes rectangles itself, and those changes must not ask for yet another layout.
    // _queued keeps an element from entering the list twice; Layout clears it when it takes the
    // mark.
    if (_layingOut || rect._queued)
        return;
    rect._queued = true;
    _dirty.emplace_back(&rect);
}

void UiSystem::HierarchyChanged()
{
    _hierarchyChanged = true;
    // During a layout the lists are in use by Collect, so they are kept. The flag set above still
    // makes the next layout work out the root canvases again.
    if (!_layingOut)
        ForgetLayout();
}

void UiSystem::StartScrolling(ScrollRect& scroll)
{
    // One entry per scroll, or it would be stepped twice a frame.
    for (const Ref<ScrollRect>& s : _scrolling)
        if (s.Get() == &scroll)
            return;
    _scrolling.emplace_back(&scroll);
}

Font* UiSystem::DefaultFont()
{
    if (!_fontTried)
    {
        // Set before the attempt, so a missing or unreadable font costs one try and one warning,
        // not one for each text that asks.
        _fontTried = true;
        if (_settings.defaultFontPath.empty())
            Log::Warning("The UI has no default font: texts without a font of their own show nothing");
        else
            _defaultFont = Font::LoadFromFile(_settings.defaultFontPath);
    }
    return _defaultFont.get();
}

void UiSystem::OnPhase(FramePhase phase)
{
    switch (phase)
    {
    case FramePhase::FrameBegin:
        // Pointers come second because they raycast against the records that this layout brings up
        // to date.
        UpdateLayout();
        ProcessPointers();
        break;
    case FramePhase::LateUpdate:
    {
        const float dt = Time::UnscaledDeltaTime();
        // Indexed, because a step may lead to StartScrolling and grow the list.
        for (std::size_t i = 0; i < _scrolling.size(); ++i)
            if (ScrollRect* s = _scrolling[i].Get())
                s->Step(dt);
        // Scrolls that have come to rest leave the list along with destroyed ones; StartScrolling
        // puts them back when they move again.
        std::erase_if(_scrolling,
                      [](const Ref<ScrollRect>& s)
                      {
                          ScrollRect* r = s.Get();
                          if (r && !r->_moving)
                              return true;
                          return r == nullptr;
                      });
        break;
    }
    case FramePhase::Render:
    {
        // A second layout in the frame picks up what updates and scrolling have changed since its
        // start, so that it is drawn without a frame's delay.
        UpdateLayout();
        if (!_render)
            _render = _engine.FindModule<RenderSystem>();
        // Without a renderer that draws, layout and input still work and the mesh building is
        // saved.
        if (_render && _render->Draws())
            BuildGeometry();
        break;
    }
    default: break;
    }
}

void UiSystem::PrepareRoot(Canvas& canvas)
{
    RectTransform* rt = canvas.GetComponent<RectTransform>();
    // Layout dereferences the canvas's RectTransform right after this call and relies on its being
    // there.
    if (!rt)
        rt = &canvas.GetGameObject().AddComponent<RectTransform>();
    // A world canvas keeps the size and transform it was given; the rest applies to canvases that
    // fill the screen.
    if (canvas._renderMode == RenderMode::WorldSpace)
        return;
    const float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
    if (const CanvasScaler* scaler = canvas.GetComponent<CanvasScaler>(); scaler && scaler->IsActiveAndEnabled())
        canvas.SetScaleFactor(scaler->ComputeScaleFactor(w, h, Screen::Dpi()));
    const float s = canvas._scaleFactor;
    // The screen canvas spans the screen: its pivot at the centre, its units scaled to pixels.
    if (rt->Pivot() != Vector2{0.5f, 0.5f})
        rt->SetPivot(Vector2{0.5f, 0.5f});
    if (rt->AnchorMin() != Vector2{0.0f} || rt->AnchorMax() != Vector2{0.0f})
    {
        rt->SetAnchorMin(Vector2{0.0f});
        rt->SetAnchorMax(Vector2{0.0f});
    }
    // In canvas units: a 1920 x 1080 screen with a scale factor of 2 gives 960 x 540, which the
    // scale set below brings back to pixels.
    const Vector2 size{w / s, h / s};
    if (rt->SizeDelta() != size)
        rt->SetSizeDelta(size);
    Transform& t = canvas.GetTransform();
    // With the pivot in the middle, this puts the canvas's lower left corner at the origin, so
    // that world x and y of its elements are screen pixels. Masks and HitRecord count on that.
    t.SetPosition(Vector3{w * 0.5f, h * 0.5f, 0.0f});
    t.SetRotation(Quat::Identity);
    // The parent's scale is divided out so that the canvas ends up with s in the world: a factor
    // of 2 under a parent scaled by 4 needs a local scale of 0.5. A parent scale close to zero is
    // left out rather than divided by.
    const Vector3 parentScale = t.Parent() ? t.Parent()->LossyScale() : Vector3{1.0f};
    auto div = [](float a, float b) { return std::abs(b) < 1e-8f ? a : a / b; };
    t.SetLocalScale(Vector3{div(s, parentScale.x), div(s, parentScale.y), div(s, parentScale.z)});
}

// Works from the parent down, so a rectangle's size on this axis is settled before its children
// are placed in it. Callers run axis 0 over the whole subtree and then axis 1, which lets heights
// depend on final widths, as with wrapped text.
void UiSystem::LayoutAxis(RectTransform& rt, int axis)
{
    if (!rt.GetGameObject().ActiveInHierarchy())
        return;
    // Counted on the first axis alone, so a full pass over both adds one.
    if (axis == 0)
        ++rt._layoutCount;
    rt.SyncWithTransform();
    const UiLinks& links = rt.Links();
    // The fitter goes first: the group then shares out the size that the fitter has just set.
    if (ContentSizeFitter* fitter = links.fitter.Get(); fitter && fitter->IsActiveAndEnabled())
        fitter->Apply(axis);
    if (LayoutGroup* group = links.layoutGroup.Get(); group && group->IsActiveAndEnabled())
        group->SetLayoutAxis(axis);
    const std::vector<Ref<RectTransform>>& children = rt.ChildRects();
    for (std::size_t i = 0; i < children.size(); ++i)
        if (RectTransform* child = children[i].Get())
            LayoutAxis(*child, axis);
}

// Walks depth first and records a parent before its children, so the order of the records is the
// drawing order, with later ones on top. The state is copied at each level, which keeps what one
// branch changes away from its siblings.
void UiSystem::Collect(RectTransform& rt, CanvasState& canvasState, const State& parent, bool isRoot)
{
    // Positions are synced by the layout: what moved since was marked and laid out.
    if (!rt.GetGameObject().ActiveInHierarchy())
        return;
    const UiLinks& links = rt.Links();
    Transform& t = rt.GetTransform();
    State state = parent;
    // The root needs its full matrix; below it each level adds one local matrix to its parent's
    // result, which spares walking up the hierarchy for each element.
    state.world = isRoot ? t.LocalToWorldMatrix() : parent.world * LocalMatrix(t);

    if (Canvas* canvas = links.canvas.Get())
    {
        if (!isRoot)
        {
            // A disabled nested canvas hides its whole subtree. The records are still made, but
            // drawing and hit tests pass over them.
            if (!canvas->Enabled())
                state.hidden = true;
            else if (canvas->OverrideSorting())
            {
                // A copy, because the push_back below may move the vector's storage. It keeps the
                // parent list's space, root and layer and changes the canvas and the order.
                // Records of the subtree stay in the shared vector and name their list by index.
                List list = canvasState.lists[static_cast<std::size_t>(parent.list)];
                list.canvas = canvas;
                list.sortingOrder = canvas->SortingOrder();
                state.list = static_cast<int>(canvasState.lists.size());
                canvasState.lists.push_back(list);
            }
        }
        state.canvas = canvas;
    }
    if (CanvasGroup* group = links.canvasGroup.Get(); group && group->IsActiveAndEnabled())
    {
        // Nested groups multiply: 0.5 inside 0.5 shows at 0.25. A group that ignores its parents
        // starts afresh with its own values, so it shows at 0.5 and can take touches even where an
        // outer group blocks them.
        if (group->IgnoreParentGroups())
        {
            state.alpha = group->Alpha();
            state.blocksRaycasts = group->BlocksRaycasts();
        }
        else
        {
            state.alpha *= group->Alpha();
            state.blocksRaycasts = state.blocksRaycasts && group->BlocksRaycasts();
        }
    }
    const Mask* mask = links.mask.Get();
    const bool masking = mask && mask->IsActiveAndEnabled();
    if (Graphic* graphic = links.graphic.Get(); graphic && graphic->IsActiveAndEnabled())
    {
        Record r;
        r.graphic = graphic;
        r.canvas = state.canvas;
        r.world = state.world;
        r.clip = state.clip;
        r.clipped = state.clipped;
        r.alpha = state.alpha;
        r.blocksRaycasts = state.blocksRaycasts;
        r.hidden = state.hidden;
        // A mask that doesn't show its graphic still gets a record, which is not drawn but can
        // still be hit. The record is made before the mask's own clip is applied, so a mask
        // doesn't clip itself.
        r.drawn = !masking || mask->ShowMaskGraphic();
        r.list = state.list;
        canvasState.records.push_back(r);
    }
    // Particles under a screen canvas are its own elements: drawn in sibling order, hidden with it.
    if (canvasState.lists[static_cast<std::size_t>(state.list)].space != UiSpace::World)
        if (ParticleSystem* particles = rt.GetGameObject().GetComponent<ParticleSystem>())
        {
            Record r;
            // An index into the canvas's particle list, where 0 or more marks the record as
            // particles. BuildGeometry uses it to tell these from graphics.
            r.particles = static_cast<int>(canvasState.particles.size());
            r.canvas = state.canvas;
            r.world = state.world;
            r.clip = state.clip;
            r.clipped = state.clipped;
            r.alpha = state.alpha;
            // HitRecord tests this before it reads r.graphic, which is not set for particles.
            r.blocksRaycasts = false;
            r.hidden = state.hidden;
            r.list = state.list;
            canvasState.records.push_back(r);
            canvasState.particles.emplace_back(particles);
            particles->SetDrawnByScreenCanvas(true);
        }
    if (masking && canvasState.lists[static_cast<std::size_t>(state.list)].space != UiSpace::World)
    {
        // Children are clipped to the mask's rectangle on the screen.
        const Rect local = rt.GetRect();
        // Starting from the infinities, the first corner replaces both bounds. The two bits of i
        // choose the corner, from 0 for the lower left to 3 for the upper right. A rotated mask
        // therefore clips to the upright box around it, not to its slanted edges.
        Vector2 min{Mathf::Infinity}, max{-Mathf::Infinity};
        for (int i = 0; i < 4; ++i)
        {
            const Vector4 corner{(i & 1) ? local.XMax() : local.XMin(), (i & 2) ? local.YMax() : local.YMin(), 0.0f,
                                 1.0f};
            const Vector4 p = state.world * corner;
            min = glm::min(min, Vector2{p.x, p.y});
            max = glm::max(max, Vector2{p.x, p.y});
        }
        const Rect screen{min.x, min.y, max.x - min.x, max.y - min.y};
        // A mask inside a mask can narrow the clip but never widen it.
        state.clip = state.clipped ? Intersect(state.clip, screen) : screen;
        state.clipped = true;
    }
    const std::vector<Ref<RectTransform>>& children = rt.ChildRects();
    for (std::size_t i = 0; i < children.size(); ++i)
        if (RectTransform* child = children[i].Get())
            Collect(*child, canvasState, state, false);
}

void UiSystem::CollectCanvas(Canvas& canvas, CanvasState& canvasState)
{
    canvasState.records.clear();
    canvasState.lists.clear();
    // Copied, not swapped: each list keeps the room it grew to, so that collecting again allocates nothing.
    _previousParticles.assign(canvasState.particles.begin(), canvasState.particles.end());
    canvasState.particles.clear();
    List list;
    list.canvas = &canvas;
    list.root = &canvas;
    list.sortingOrder = canvas.SortingOrder();
    list.layer = canvas.GetGameObject().Layer();
    switch (canvas._renderMode)
    {
    case RenderMode::ScreenSpaceOverlay: list.space = UiSpace::Overlay; break;
    // A camera canvas without a camera is treated as an overlay.
    case RenderMode::ScreenSpaceCamera: list.space = canvas.WorldCamera() ? UiSpace::Camera : UiSpace::Overlay; break;
    case RenderMode::WorldSpace: list.space = UiSpace::World; break;
    }
    canvasState.lists.push_back(list);
    State state;
    state.canvas = &canvas;
    // Elements go to list 0, the root's own, until a nested canvas with its own sorting opens
    // another.
    state.list = 0;
    if (RectTransform* rt = canvas.GetComponent<RectTransform>())
        Collect(*rt, canvasState, state, true);
    // Particles moved out from under it are the cameras' again.
    for (const Ref<ParticleSystem>& previous : _previousParticles)
        if (ParticleSystem* particles = previous.Get();
            particles && std::none_of(canvasState.particles.begin(), canvasState.particles.end(),
                                      [particles](const Ref<ParticleSystem>& now) { return now.Get() == particles; }))
            particles->SetDrawnByScreenCanvas(false);
    _previousParticles.clear();
    // Layout compares this with the canvas's later matrix to see whether it has really moved.
    canvasState.world = canvas.GetTransform().LocalToWorldMatrix();
    canvasState.needsCollect = false;
    // Placing the canvas in PrepareRoot may have set this; left set, it would cost a needless
    // comparison next time.
    canvas._moved = false;
}

// The walk goes on to the top and keeps the last canvas it met, so for nested canvases the
// outermost one is returned. Null means that no canvas holds the element.
Canvas* UiSystem::RootCanvasOf(RectTransform& rt) const
{
    Canvas* found = nullptr;
    for (RectTransform* r = &rt; r; r = r->ParentRect())
        if (Canvas* c = r->Links().canvas.Get())
            found = c;
    return found;
}

bool UiSystem::HasPendingAncestor(RectTransform& rt)
{
    for (RectTransform* r = rt.ParentRect(); r; r = r->ParentRect())
        if (r->_pendingRoot)
            return true;
    return false;
}

void UiSystem::UpdateLayout()
{
    Layout(false);
}

void UiSystem::ForceFullLayout()
{
    Layout(true);
}

// Decides first what needs work, then lays out whole canvases, then the remaining marked subtrees,
// and collects last, when the rectangles are final. With nothing marked, moved or resized it does
// little more than check flags, so it can be called several times a frame.
void UiSystem::Layout(bool full)
{
    _layingOut = true;
    const int w = Screen::Width(), h = Screen::Height();
    const float dpi = Screen::Dpi();
    // The density counts as well, since a CanvasScaler computes its factor from it.
    const bool screenChanged = w != _screenWidth || h != _screenHeight || dpi != _screenDpi;
    _screenWidth = w;
    _screenHeight = h;
    _screenDpi = dpi;
    // Taken and cleared before the work, so that a hierarchy change during this layout is kept for
    // the next one.
    const bool rootsChanged = _hierarchyChanged;
    _hierarchyChanged = false;

    // Which canvases are roots, and which are laid out whole: a few checks a canvas.
    for (std::size_t i = 0; i < _canvases.size(); ++i)
    {
        Canvas& canvas = *_canvases[i];
        CanvasState& s = _states[i];
        if (rootsChanged || !s.rootKnown)
        {
            const bool root = canvas.IsActiveAndEnabled() && canvas.IsRootCanvas();
            // A canvas that stops being a root must lose its records, because the canvas above it
            // now collects the same elements and they would be drawn and hit twice.
            if (root != s.root)
            {
                s.root = root;
                s.needsLayout = true;
                s.needsCollect = true;
                s.records.clear();
                s.lists.clear();
            }
            s.rootKnown = true;
        }
        if (!s.root)
            continue;
        if (full || screenChanged)
            s.needsLayout = true;
        // A world canvas carried by a moving object, or a screen canvas someone moved (its layout puts it back),
        // also in a frame that collects it anyway. Its transform watch tells when it may have moved; only then
        // is its matrix compared with the last collection's.
        if (canvas._moved)
        {
            canvas._moved = false;
            if (canvas.GetTransform().LocalToWorldMatrix() != s.world)
            {
                s.needsCollect = true;
                if (canvas._renderMode != RenderMode::WorldSpace)
                    s.needsLayout = true;
            }
        }
    }

    // The marks' layout roots: each marked element's topmost layout-group parent, which reads its sizes.
    _roots.clear();
    for (std::size_t i = 0; i < _dirty.size(); ++i)
    {
        RectTransform* rt = _dirty[i].Get();
        if (!rt)
            continue;
        // Cleared even when the mark is dropped below, or the element could never be queued again.
        rt->_queued = false;
        if (!rt->GetGameObject().ActiveInHierarchy())
            continue;
        Canvas* canvas = RootCanvasOf(*rt);
        if (!canvas || canvas->_registryIndex < 0)
            continue;
        CanvasState& s = _states[static_cast<std::size_t>(canvas->_registryIndex)];
        if (!s.root)
            continue;
        s.needsCollect = true;
        RectTransform* root = rt;
        // A group's placing depends on its children's sizes, so the layout has to start at the top
        // of an unbroken chain of groups. For a text in a row in a column, both of them groups, it
        // starts at the column; a parent without an active group ends the climb.
        for (RectTransform* p = root->ParentRect(); p; p = p->ParentRect())
        {
            const LayoutGroup* group = p->Links().layoutGroup.Get();
            if (!group || !group->IsActiveAndEnabled())
                break;
            root = p;
        }
        // When the climb ends at the canvas's own object, the canvas is laid out whole. Otherwise
        // _pendingRoot lets several marks under one root add it once.
        if (&root->GetGameObject() == &canvas->GetGameObject())
            s.needsLayout = true;
        else if (!root->_pendingRoot)
        {
            root->_pendingRoot = true;
            _roots.push_back(root);
        }
    }
    _dirty.clear();

    for (std::size_t i = 0; i < _canvases.size(); ++i)
    {
        CanvasState& s = _states[i];
        if (!s.root || !s.needsLayout)
            continue;
        Canvas& canvas = *_canvases[i];
        PrepareRoot(canvas);
        RectTransform& rt = *canvas.GetComponent<RectTransform>();
        // The two axes must stay in this order, as in the loop over _roots below.
        LayoutAxis(rt, 0);
        LayoutAxis(rt, 1);
        s.needsCollect = true;
    }
    for (RectTransform* root : _roots)
    {
        // Laid out with an ancestor, or with its whole canvas.
        if (HasPendingAncestor(*root))
            continue;
        Canvas* canvas = RootCanvasOf(*root);
        // needsLayout is still set for canvases done whole in the loop above; it is cleared only
        // in the last loop so that this test can see it.
        if (_states[static_cast<std::size_t>(canvas->_registryIndex)].needsLayout)
            continue;
        LayoutAxis(*root, 0);
        LayoutAxis(*root, 1);
    }
    // Cleared after the whole loop, because HasPendingAncestor reads the flags of the other roots
    // while it runs.
    for (RectTransform* root : _roots)
        root->_pendingRoot = false;
    _roots.clear();

    for (std::size_t i = 0; i < _canvases.size(); ++i)
    {
        CanvasState& s = _states[i];
        if (s.root && s.needsCollect)
            CollectCanvas(*_canvases[i], s);
        s.needsLayout = false;
    }
    _layingOut = false;
}

// Looks at the last collection, not at the last drawn frame. Particles are left out, and alpha is
// not considered.
int UiSystem::DrawnGraphicCount() const
{
    int n = 0;
    for (const CanvasState& s : _states)
        for (const Record& r : s.records)
            n += (r.particles < 0 && !r.hidden && r.drawn) ? 1 : 0;
    return n;
}

void UiSystem::BuildGeometry()
{
    RenderFrame& frame = _render->Frame();
    // Counts lists over all canvases, so that lists of equal sorting order still have a fixed
    // order among themselves.
    int sequence = 0;
    for (const CanvasState& s : _states)
        for (std::size_t li = 0; li < s.lists.size(); ++li, ++sequence)
        {
            const List& list = s.lists[li];
            UiList out;
            out.space = list.space;
            out.camera = list.space == UiSpace::Camera ? list.root->WorldCamera() : nullptr;
            if (list.space == UiSpace::Camera && !out.camera)
                out.space = UiSpace::Overlay; // its camera went away
            out.layer = list.layer;
            out.sortingOrder = list.sortingOrder;
            out.sequence = sequence;
            out.firstBatch = static_cast<int>(frame.uiBatches.size());
            // A new batch unless the last one of this list draws the same way.
            auto batchFor = [&frame, &out](const Texture* texture, const Record& r, bool depthTest)
            {
                // Only the last batch can grow, since joining an earlier one would change what
                // covers what. Image, image, text, image with two textures makes three batches.
                // The first condition keeps a list from adding to the batch of the list before it.
                const bool extend = static_cast<int>(frame.uiBatches.size()) > out.firstBatch &&
                                    frame.uiBatches.back().texture == texture &&
                                    frame.uiBatches.back().clipped == r.clipped &&
                                    (!r.clipped || frame.uiBatches.back().clip == r.clip) &&
                                    frame.uiBatches.back().depthTest == depthTest;
                if (extend)
                    return;
                UiBatch batch;
                batch.firstIndex = static_cast<int>(frame.uiIndices.size());
                batch.texture = texture;
                batch.clip = r.clip;
                batch.clipped = r.clipped;
                batch.depthTest = depthTest;
                frame.uiBatches.push_back(batch);
            };
            for (const Record& r : s.records)
            {
                // Each list goes through all the canvas's records and takes its own, which keeps
                // their order within the list.
                if (r.list != static_cast<int>(li) || r.hidden || !r.drawn || r.alpha <= 0.0f)
                    continue;
                if (r.particles >= 0)
                {
                    AddParticles(s, r, batchFor);
                    continue;
                }
                _geometry.Clear();
                r.graphic->PopulateMesh(_geometry, r.graphic->GetRectTransform().GetRect());
                // Tested before batchFor, so that a graphic with nothing to draw leaves no empty
                // batch and doesn't split the one before it.
                if (_geometry.Indices().empty())
                    continue;
                const Texture* texture = r.graphic->MainTexture();
                batchFor(texture, r, list.space == UiSpace::World && !r.graphic->DrawsOverGeometry());
                // The alpha gathered from the canvas groups multiplies the graphic's own colour,
                // and the vertex colour is multiplied by both.
                const Color tint = r.graphic->RendererColor() * Color{1.0f, 1.0f, 1.0f, r.alpha};
                // A graphic numbers its vertices from 0, so its indices are shifted by what the
                // frame already holds: with a base of 100, the quad 0 1 2 0 2 3 becomes 100 101
                // 102 100 102 103.
                const auto base = static_cast<std::uint32_t>(frame.uiVertices.size());
                for (const UiLocalVertex& v : _geometry.Vertices())
                {
                    const Vector4 p = r.world * Vector4{v.position, 0.0f, 1.0f};
                    frame.uiVertices.push_back(UiVertex{Vector3{p}, v.uv, v.color * tint, v.params});
                }
                for (std::uint32_t index : _geometry.Indices())
                    frame.uiIndices.push_back(base + index);
                frame.uiBatches.back().indexCount += static_cast<int>(_geometry.Indices().size());
            }
            out.batchCount = static_cast<int>(frame.uiBatches.size()) - out.firstBatch;
            frame.uiLists.push_back(out);
        }
}

template <class BatchFor> void UiSystem::AddParticles(const CanvasState& s, const Record& r, BatchFor& batchFor)
{
    // The system may have been destroyed or disabled since the collection, so it is looked up and
    // tested again here.
    ParticleSystem* particles = s.particles[static_cast<std::size_t>(r.particles)].Get();
    if (!particles || !particles->IsActiveAndEnabled())
        return;
    RenderFrame& frame = _render->Frame();
    const Material* material = particles->SharedMaterial();
    const Texture* texture =
        material && material->MainTexture() ? material->MainTexture() : &_render->ParticleTexture();
    // Facing the screen, sized in the canvas's units.
    const Matrix4x4 world = particles->GetTransform().LocalToWorldMatrix();
    // The first two columns of the matrix are the object's right and up axes with its scale in
    // them, so the quads turn and grow with the canvas.
    const Vector3 right{world[0]}, up{world[1]};
    const Color tint{1.0f, 1.0f, 1.0f, r.alpha};
    bool batched = false; // no batch for a system with nothing alive
    particles->ForEachQuad(
        right, up,
        [&](const Vector3& centre, const Vector3& halfRight, const Vector3& halfUp, const Color& color)
        {
            // The batch is opened by the first quad, and batchFor has to run before the indices
            // are added, because a new batch takes its firstIndex from their count.
            if (!batched)
                batchFor(texture, r, false);
            batched = true;
            const auto base = static_cast<std::uint32_t>(frame.uiVertices.size());
            const Color shade = color * tint;
            frame.uiVertices.push_back(UiVertex{centre - halfRight - halfUp, {0.0f, 0.0f}, shade, {0.0f, 0.0f}});
            frame.uiVertices.push_back(UiVertex{centre - halfRight + halfUp, {0.0f, 1.0f}, shade, {0.0f, 0.0f}});
            frame.uiVertices.push_back(UiVertex{centre + halfRight + halfUp, {1.0f, 1.0f}, shade, {0.0f, 0.0f}});
            frame.uiVertices.push_back(UiVertex{centre + halfRight - halfUp, {1.0f, 0.0f}, shade, {0.0f, 0.0f}});
            // Two triangles that share the diagonal from vertex 0 to vertex 2.
            for (std::uint32_t index : {0u, 1u, 2u, 0u, 2u, 3u})
                frame.uiIndices.push_back(base + index);
            frame.uiBatches.back().indexCount += 6;
        });
}

// Screen lists need no camera, because their positions are pixels already.
const Camera* UiSystem::EventCamera(const List& list)
{
    return list.space == UiSpace::World ? list.root->EventCamera() : nullptr;
}

// Rejects by flags and clip first, then meets the graphic's plane with a ray and tests the point
// in the graphic's own space. out is written only on a hit.
bool UiSystem::HitRecord(const Record& r, const List& list, const Vector2& screenPoint, RaycastResult& out) const
{
    if (r.hidden || !r.blocksRaycasts || !r.graphic->RaycastTarget() || !r.canvas)
        return false;
    const GraphicRaycaster* raycaster = r.canvas->GetComponent<GraphicRaycaster>();
    if (!raycaster || !raycaster->IsActiveAndEnabled())
        return false;
    // The clip is in screen pixels, as Collect makes it for screen canvases alone. Points on its
    // edge count as inside.
    if (r.clipped && (screenPoint.x < r.clip.XMin() || screenPoint.x > r.clip.XMax() || screenPoint.y < r.clip.YMin() ||
                      screenPoint.y > r.clip.YMax()))
        return false;

    const Camera* eventCamera = EventCamera(list);
    Vector3 origin, direction;
    if (list.space == UiSpace::World)
    {
        if (!eventCamera)
            return false;
        const Ray ray = eventCamera->ScreenPointToRay(Vector3{screenPoint, 0.0f});
        origin = ray.origin;
        direction = ray.direction;
    }
    else
    {
        // For a screen canvas the ray runs straight into the screen from far in front of it, so
        // that elements moved or tilted in depth still lie ahead of its origin.
        origin = Vector3{screenPoint, -10000.0f};
        direction = Vec3::Forward;
    }
    const Vector3 planePoint{r.world[3]};
    const Vector3 forward = Vec::Normalized(Vector3{r.world * Vector4{0.0f, 0.0f, 1.0f, 0.0f}});
    // Positive when the ray runs along the graphic's forward axis, negative when it meets the
    // back. Near zero the graphic is seen edge on, and the test below keeps that from becoming a
    // division by zero.
    const float facing = Vec::Dot(direction, forward);
    if (raycaster->IgnoreReversedGraphics() && facing <= 0.0f)
        return false;
    if (std::abs(facing) < 1e-8f)
        return false;
    // An unturned element at z = 0 on a screen canvas gives (0 + 10000) * 1 / 1 = 10000, which
    // puts the hit at the touched pixel. A negative distance means the plane lies behind the ray's
    // origin.
    const float distance = Vec::Dot(planePoint - origin, forward) / facing;
    if (distance < 0.0f)
        return false;
    const Vector3 hit = origin + direction * distance;
    // In local space a turned or scaled graphic is a plain rectangle again: at x = 960 with a
    // scale of 2, a touch at 1060 is 50 units to the right of its pivot.
    const Vector4 local = glm::inverse(r.world) * Vector4{hit, 1.0f};
    const Rect rect = r.graphic->GetRectTransform().GetRect();
    if (local.x < rect.XMin() || local.x > rect.XMax() || local.y < rect.YMin() || local.y > rect.YMax())
        return false;
    out.gameObject = &r.graphic->GetGameObject();
    out.graphic = r.graphic;
    out.screenPosition = screenPoint;
    out.worldPosition = hit;
    out.eventCamera = eventCamera;
    out.sortingOrder = list.sortingOrder;
    return true;
}

void UiSystem::SortHitOrder()
{
    // Screen canvases on top (highest order first, later ones over earlier), then world canvases by order. A
    // few lists: an insertion sort allocates nothing.
    _hitOrder.clear();
    int sequence = 0, records = 0;
    for (const CanvasState& s : _states)
        records += static_cast<int>(s.records.size());
    for (std::size_t c = 0; c < _states.size(); ++c)
    {
        // Starts from the total, so what is left after the subtraction is the number of records in
        // later canvases: sizes 5, 3 and 2 give 5, 2 and 0.
        records -= static_cast<int>(_states[c].records.size());
        for (std::size_t l = 0; l < _states[c].lists.size(); ++l)
            _hitOrder.push_back(HitList{static_cast<int>(c), static_cast<int>(l), sequence++, records});
    }
    auto before = [this](const HitList& a, const HitList& b)
    {
        const List& la = _states[static_cast<std::size_t>(a.canvas)].lists[static_cast<std::size_t>(a.list)];
        const List& lb = _states[static_cast<std::size_t>(b.canvas)].lists[static_cast<std::size_t>(b.list)];
        const bool oa = la.space != UiSpace::World, ob = lb.space != UiSpace::World;
        if (oa != ob)
            return oa;
        if (la.sortingOrder != lb.sortingOrder)
            return la.sortingOrder > lb.sortingOrder;
        // Of equal lists, the one drawn later is tested first, as it lies on top.
        return a.sequence > b.sequence;
    };
    for (std::size_t i = 1; i < _hitOrder.size(); ++i)
        for (std::size_t j = i; j > 0 && before(_hitOrder[j], _hitOrder[j - 1]); --j)
            std::swap(_hitOrder[j], _hitOrder[j - 1]);
}

void UiSystem::RaycastAll(const Vector2& screenPoint, std::vector<RaycastResult>& results)
{
    results.clear();
    SortHitOrder();
    for (const HitList& h : _hitOrder)
    {
        const CanvasState& s = _states[static_cast<std::size_t>(h.canvas)];
        const List& list = s.lists[static_cast<std::size_t>(h.list)];
        // Depth counts every record drawn after this one, over all canvases.
        int depth = h.recordsAfter;
        // Backwards, because the last record is drawn on top. depth also counts the records
        // skipped for belonging to another list, so it gives a record's place in the whole
        // collection.
        for (auto it = s.records.rbegin(); it != s.records.rend(); ++it, ++depth)
        {
            if (it->list != h.list)
                continue;
            RaycastResult hit;
            if (HitRecord(*it, list, screenPoint, hit))
            {
                hit.depth = depth;
                results.push_back(hit);
            }
        }
    }
}

// The same search as RaycastAll, ended at the first hit, which is the topmost one.
bool UiSystem::Raycast(const Vector2& screenPoint, RaycastResult& result)
{
    SortHitOrder();
    for (const HitList& h : _hitOrder)
    {
        const CanvasState& s = _states[static_cast<std::size_t>(h.canvas)];
        const List& list = s.lists[static_cast<std::size_t>(h.list)];
        for (auto it = s.records.rbegin(); it != s.records.rend(); ++it)
            if (it->list == h.list && HitRecord(*it, list, screenPoint, result))
                return true;
    }
    // A miss clears whatever the caller had in result.
    result = RaycastResult{};
    return false;
}

bool UiSystem::IsPointerOverUi(int pointerId) const
{
    for (const Pointer& p : _pointers)
        if (p.data.pointerId == pointerId && p.overUi)
            return true;
    return false;
}

UiSystem::Pointer& UiSystem::PointerFor(int id)
{
    for (Pointer& p : _pointers)
        if (p.active && p.data.pointerId == id)
            return p;
    for (Pointer& p : _pointers)
        if (!p.active)
        {
            // The whole slot is reset, so nothing of an earlier finger, such as its click count or
            // drag target, reaches the new one.
            p = Pointer{};
            p.active = true;
            p.data.pointerId = id;
            return p;
        }
    return _pointers[0];
}

void UiSystem::ProcessPointers()
{
    if (!_input)
        _input = _engine.FindModule<InputSystem>();
    InputSystem* input = _input;
    if (!input)
        return;
    for (int i = 0; i < input->TouchCount(); ++i)
    {
        const Touch& touch = input->GetTouch(i);
        Pointer& p = PointerFor(touch.fingerId);
        PointerEventData& d = p.data;
        // A new touch has no earlier position of its own to be measured from. Later ones are: from
        // (100, 100) to (110, 95) is a delta of (10, -5).
        d.delta = touch.phase == TouchPhase::Began ? Vector2{0.0f} : touch.position - d.position;
        d.position = touch.position;
        RaycastResult hit;
        // Done again for each event, not just for the press, because Release needs to know what
        // lies under the finger when it lifts.
        Raycast(touch.position, hit);
        d.pointerCurrentRaycast = hit;
        p.overUi = hit.IsValid();
        switch (touch.phase)
        {
        case TouchPhase::Began: Press(p); break;
        case TouchPhase::Moved: Drag(p); break;
        case TouchPhase::Stationary: break;
        case TouchPhase::Ended: Release(p, false); break;
        case TouchPhase::Canceled: Release(p, true); break;
        }
    }
}

void UiSystem::Press(Pointer& p)
{
    PointerEventData& d = p.data;
    d.eligibleForClick = true;
    d.dragging = false;
    d.useDragThreshold = true;
    d.used = false;
    d.pressPosition = d.position;
    d.pointerPressRaycast = d.pointerCurrentRaycast;
    d.pressEventCamera = d.pointerCurrentRaycast.eventCamera;
    d.enterEventCamera = d.pressEventCamera;
    GameObject* target = d.pointerCurrentRaycast.gameObject;

    // The three are looked up apart and may be different objects: on a button in a scrolling list,
    // the button can take the press and the click while the list takes the drag.
    GameObject* down = FindHandler<IPointerDownHandler>(target);
    GameObject* click = FindHandler<IPointerClickHandler>(target);
    GameObject* drag = FindHandler<IDragHandler>(target);
    // If nothing handles the press itself, the click handler stands in, so that Release has an
    // object to compare with.
    GameObject* pressed = down ? down : click;
    d.pointerPress = pressed;
    d.pointerDrag = drag;
    p.press.Reset(pressed);
    p.click.Reset(click);
    p.drag.Reset(drag);
    if (down)
        Execute<IPointerDownHandler>(down, d, &IPointerDownHandler::OnPointerDown);
    // Read again through the reference, because the press handler may have destroyed the drag
    // target.
    if (GameObject* dragTarget = p.drag.Get())
        Execute<IInitializePotentialDragHandler>(dragTarget, d,
                                                 &IInitializePotentialDragHandler::OnInitializePotentialDrag);
}

void UiSystem::Drag(Pointer& p)
{
    PointerEventData& d = p.data;
    GameObject* drag = p.drag.Get();
    if (!drag)
        return;
    // The raw pointers in the event data are refreshed from the references before handlers see
    // them, since objects may have gone between frames.
    d.pointerDrag = drag;
    d.pointerPress = p.press.Get();
    // The distance is taken from where the press began, not from the last frame, so a slow
    // movement adds up: a move of (6, 8) in all is 10 pixels. Once begun, the drag goes on even if
    // the finger returns.
    if (!d.dragging && (!d.useDragThreshold || Vec::Distance(d.position, d.pressPosition) >= _settings.dragThreshold))
    {
        Execute<IBeginDragHandler>(drag, d, &IBeginDragHandler::OnBeginDrag);
        d.dragging = true;
    }
    if (!d.dragging)
        return;
    // A drag taken by something other than what was pressed ends the press: no click comes of it.
    if (GameObject* pressed = p.press.Get(); pressed != drag)
    {
        if (pressed)
            Execute<IPointerUpHandler>(pressed, d, &IPointerUpHandler::OnPointerUp);
        // In a scrolling list the button under the finger gets its release here and the list goes
        // on with the drag. When one object takes both press and drag, it stays eligible for a
        // click.
        d.eligibleForClick = false;
        p.press.Reset();
        d.pointerPress = nullptr;
    }
    // The handlers called above may have destroyed the target.
    if (GameObject* still = p.drag.Get())
        Execute<IDragHandler>(still, d, &IDragHandler::OnDrag);
}

void UiSystem::Release(Pointer& p, bool canceled)
{
    PointerEventData& d = p.data;
    d.pointerPress = p.press.Get();
    d.pointerDrag = p.drag.Get();
    if (GameObject* pressed = p.press.Get())
        Execute<IPointerUpHandler>(pressed, d, &IPointerUpHandler::OnPointerUp);
    // Compares handlers, not the graphics touched: pressing a button's label and lifting on its
    // icon leads to the same button and still clicks. Lifting elsewhere doesn't.
    GameObject* upClick = FindHandler<IPointerClickHandler>(d.pointerCurrentRaycast.gameObject);
    // Read again after the release handler, which may have destroyed the object. A cancelled touch
    // gets the release but no click.
    GameObject* pressed = p.press.Get();
    if (!canceled && pressed && pressed == upClick && d.eligibleForClick)
    {
        d.clickCount += 1;
        Execute<IPointerClickHandler>(pressed, d, &IPointerClickHandler::OnPointerClick);
    }
    // The end of a drag comes after the click and is sent on cancelling too, so each begun drag
    // whose target still exists is ended.
    if (d.dragging)
        if (GameObject* drag = p.drag.Get())
            Execute<IEndDragHandler>(drag, d, &IEndDragHandler::OnEndDrag);
    d.dragging = false;
    d.eligibleForClick = false;
    d.pointerPress = nullptr;
    d.pointerDrag = nullptr;
    p.press.Reset();
    p.click.Reset();
    p.drag.Reset();
    // Frees the slot for the next finger. This comes last, so that the handlers above still find
    // the pointer in use.
    p.active = false;
}

} // namespace engine
