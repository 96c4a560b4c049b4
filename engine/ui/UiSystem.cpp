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
Matrix4x4 LocalMatrix(const Transform& t)
{
    return glm::translate(Matrix4x4(1.0f), t.LocalPosition()) * glm::mat4_cast(t.LocalRotation()) *
           glm::scale(Matrix4x4(1.0f), t.LocalScale());
}

Rect Intersect(const Rect& a, const Rect& b)
{
    const float x0 = std::max(a.XMin(), b.XMin()), y0 = std::max(a.YMin(), b.YMin());
    const float x1 = std::min(a.XMax(), b.XMax()), y1 = std::min(a.YMax(), b.YMax());
    return Rect{x0, y0, std::max(x1 - x0, 0.0f), std::max(y1 - y0, 0.0f)};
}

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
    for (Transform* t = go ? &go->GetTransform() : nullptr; t; t = t->Parent())
        if (HasHandler<H>(t->GetGameObject()))
            return &t->GetGameObject();
    return nullptr;
}
} // namespace

UiSystem::UiSystem(Engine& engine, UiSettings settings) : _engine(engine), _settings(std::move(settings))
{
    _canvases.reserve(32);
    _scrolling.reserve(8);
    _records.reserve(1024);
    _lists.reserve(32);
    _hitOrder.reserve(32);
}

UiSystem::~UiSystem() = default;

void UiSystem::Register(Canvas& canvas)
{
    if (canvas._registryIndex >= 0)
        return;
    canvas._registryIndex = static_cast<int>(_canvases.size());
    _canvases.push_back(&canvas);
}

void UiSystem::Unregister(Canvas& canvas)
{
    const int i = canvas._registryIndex;
    if (i < 0 || i >= static_cast<int>(_canvases.size()) || _canvases[static_cast<std::size_t>(i)] != &canvas)
        return;
    // Order matters for canvases of equal sorting: keep it.
    _canvases.erase(_canvases.begin() + i);
    for (std::size_t k = static_cast<std::size_t>(i); k < _canvases.size(); ++k)
        _canvases[k]->_registryIndex = static_cast<int>(k);
    canvas._registryIndex = -1;
    ForgetLayout();
}

void UiSystem::ForgetLayout()
{
    // Records point at graphics that may be going: forget them until the next layout.
    _records.clear();
    _lists.clear();
}

void UiSystem::StartScrolling(ScrollRect& scroll)
{
    for (const Ref<ScrollRect>& s : _scrolling)
        if (s.Get() == &scroll)
            return;
    _scrolling.emplace_back(&scroll);
}

Font* UiSystem::DefaultFont()
{
    if (!_fontTried)
    {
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
        UpdateLayout();
        ProcessPointers();
        break;
    case FramePhase::LateUpdate:
    {
        const float dt = Time::UnscaledDeltaTime();
        for (std::size_t i = 0; i < _scrolling.size(); ++i)
            if (ScrollRect* s = _scrolling[i].Get())
                s->Step(dt);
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
        UpdateLayout();
        RenderSystem* render = _engine.FindModule<RenderSystem>();
        if (render && render->Draws())
            BuildGeometry();
        break;
    }
    default: break;
    }
}

void UiSystem::PrepareRoot(Canvas& canvas)
{
    RectTransform* rt = canvas.GetComponent<RectTransform>();
    if (!rt)
        rt = &canvas.GetGameObject().AddComponent<RectTransform>();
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
    const Vector2 size{w / s, h / s};
    if (rt->SizeDelta() != size)
        rt->SetSizeDelta(size);
    Transform& t = canvas.GetTransform();
    t.SetPosition(Vector3{w * 0.5f, h * 0.5f, 0.0f});
    t.SetRotation(Quat::Identity);
    const Vector3 parentScale = t.Parent() ? t.Parent()->LossyScale() : Vector3{1.0f};
    auto div = [](float a, float b) { return std::abs(b) < 1e-8f ? a : a / b; };
    t.SetLocalScale(Vector3{div(s, parentScale.x), div(s, parentScale.y), div(s, parentScale.z)});
}

void UiSystem::LayoutAxis(Transform& t, int axis)
{
    GameObject& go = t.GetGameObject();
    if (!go.ActiveInHierarchy())
        return;
    RectTransform* rt = go.GetComponent<RectTransform>();
    if (!rt)
        return;
    rt->SyncWithTransform();
    if (ContentSizeFitter* fitter = go.GetComponent<ContentSizeFitter>(); fitter && fitter->IsActiveAndEnabled())
        fitter->Apply(axis);
    if (LayoutGroup* group = go.GetComponent<LayoutGroup>(); group && group->IsActiveAndEnabled())
        group->SetLayoutAxis(axis);
    for (std::size_t i = 0; i < t.Children().size(); ++i)
        LayoutAxis(*t.Children()[i], axis);
}

void UiSystem::Collect(Transform& t, const State& parent, bool isRoot)
{
    GameObject& go = t.GetGameObject();
    if (!go.ActiveInHierarchy())
        return;
    RectTransform* rt = go.GetComponent<RectTransform>();
    if (!rt)
        return;
    rt->SyncWithTransform();
    State state = parent;
    state.world = isRoot ? t.LocalToWorldMatrix() : parent.world * LocalMatrix(t);

    if (Canvas* canvas = go.GetComponent<Canvas>())
    {
        if (!isRoot)
        {
            if (!canvas->Enabled())
                state.hidden = true;
            else if (canvas->OverrideSorting())
            {
                List list = _lists[static_cast<std::size_t>(parent.list)];
                list.canvas = canvas;
                list.sortingOrder = canvas->SortingOrder();
                list.sequence = static_cast<int>(_lists.size());
                state.list = static_cast<int>(_lists.size());
                _lists.push_back(list);
            }
        }
        state.canvas = canvas;
    }
    if (CanvasGroup* group = go.GetComponent<CanvasGroup>(); group && group->IsActiveAndEnabled())
    {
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
    const Mask* mask = go.GetComponent<Mask>();
    const bool masking = mask && mask->IsActiveAndEnabled();
    if (Graphic* graphic = go.GetComponent<Graphic>(); graphic && graphic->IsActiveAndEnabled())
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
        r.drawn = !masking || mask->ShowMaskGraphic();
        r.list = state.list;
        _records.push_back(r);
    }
    if (masking && _lists[static_cast<std::size_t>(state.list)].space != UiSpace::World)
    {
        // Children are clipped to the mask's rectangle on the screen.
        const Rect local = rt->GetRect();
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
        state.clip = state.clipped ? Intersect(state.clip, screen) : screen;
        state.clipped = true;
    }
    for (std::size_t i = 0; i < t.Children().size(); ++i)
        Collect(*t.Children()[i], state, false);
}

void UiSystem::UpdateLayout()
{
    _records.clear();
    _lists.clear();
    for (std::size_t i = 0; i < _canvases.size(); ++i)
    {
        Canvas& canvas = *_canvases[i];
        if (!canvas.IsActiveAndEnabled() || !canvas.IsRootCanvas())
            continue;
        PrepareRoot(canvas);
        Transform& root = canvas.GetTransform();
        LayoutAxis(root, 0);
        LayoutAxis(root, 1);

        List list;
        list.canvas = &canvas;
        list.sortingOrder = canvas.SortingOrder();
        list.sequence = static_cast<int>(_lists.size());
        list.layer = canvas.GetGameObject().Layer();
        switch (canvas._renderMode)
        {
        case RenderMode::ScreenSpaceOverlay: list.space = UiSpace::Overlay; break;
        case RenderMode::ScreenSpaceCamera:
            list.camera = canvas.WorldCamera();
            list.space = list.camera ? UiSpace::Camera : UiSpace::Overlay;
            break;
        case RenderMode::WorldSpace:
            list.space = UiSpace::World;
            list.eventCamera = canvas.EventCamera();
            break;
        }
        State state;
        state.canvas = &canvas;
        state.list = static_cast<int>(_lists.size());
        _lists.push_back(list);
        Collect(root, state, true);
    }
}

int UiSystem::DrawnGraphicCount() const
{
    int n = 0;
    for (const Record& r : _records)
        n += (!r.hidden && r.drawn) ? 1 : 0;
    return n;
}

void UiSystem::BuildGeometry()
{
    RenderFrame& frame = _engine.Module<RenderSystem>().Frame();
    for (std::size_t li = 0; li < _lists.size(); ++li)
    {
        const List& list = _lists[li];
        UiList out;
        out.space = list.space;
        out.camera = list.camera;
        out.layer = list.layer;
        out.sortingOrder = list.sortingOrder;
        out.sequence = list.sequence;
        out.firstBatch = static_cast<int>(frame.uiBatches.size());
        for (const Record& r : _records)
        {
            if (r.list != static_cast<int>(li) || r.hidden || !r.drawn || r.alpha <= 0.0f)
                continue;
            _geometry.Clear();
            r.graphic->PopulateMesh(_geometry, r.graphic->GetRectTransform().GetRect());
            if (_geometry.Indices().empty())
                continue;
            const Texture* texture = r.graphic->MainTexture();
            const bool depthTest = list.space == UiSpace::World && !r.graphic->DrawsOverGeometry();
            const bool extend =
                static_cast<int>(frame.uiBatches.size()) > out.firstBatch &&
                frame.uiBatches.back().texture == texture && frame.uiBatches.back().clipped == r.clipped &&
                (!r.clipped || frame.uiBatches.back().clip == r.clip) && frame.uiBatches.back().depthTest == depthTest;
            if (!extend)
            {
                UiBatch batch;
                batch.firstIndex = static_cast<int>(frame.uiIndices.size());
                batch.texture = texture;
                batch.clip = r.clip;
                batch.clipped = r.clipped;
                batch.depthTest = depthTest;
                frame.uiBatches.push_back(batch);
            }
            const Color tint = r.graphic->RendererColor() * Color{1.0f, 1.0f, 1.0f, r.alpha};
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

bool UiSystem::HitRecord(const Record& r, const List& list, const Vector2& screenPoint, RaycastResult& out) const
{
    if (r.hidden || !r.blocksRaycasts || !r.graphic->RaycastTarget() || !r.canvas)
        return false;
    const GraphicRaycaster* raycaster = r.canvas->GetComponent<GraphicRaycaster>();
    if (!raycaster || !raycaster->IsActiveAndEnabled())
        return false;
    if (r.clipped && (screenPoint.x < r.clip.XMin() || screenPoint.x > r.clip.XMax() || screenPoint.y < r.clip.YMin() ||
                      screenPoint.y > r.clip.YMax()))
        return false;

    Vector3 origin, direction;
    if (list.space == UiSpace::World)
    {
        if (!list.eventCamera)
            return false;
        const Ray ray = list.eventCamera->ScreenPointToRay(Vector3{screenPoint, 0.0f});
        origin = ray.origin;
        direction = ray.direction;
    }
    else
    {
        origin = Vector3{screenPoint, -10000.0f};
        direction = Vec3::Forward;
    }
    const Vector3 planePoint{r.world[3]};
    const Vector3 forward = Vec::Normalized(Vector3{r.world * Vector4{0.0f, 0.0f, 1.0f, 0.0f}});
    const float facing = Vec::Dot(direction, forward);
    if (raycaster->IgnoreReversedGraphics() && facing <= 0.0f)
        return false;
    if (std::abs(facing) < 1e-8f)
        return false;
    const float distance = Vec::Dot(planePoint - origin, forward) / facing;
    if (distance < 0.0f)
        return false;
    const Vector3 hit = origin + direction * distance;
    const Vector4 local = glm::inverse(r.world) * Vector4{hit, 1.0f};
    const Rect rect = r.graphic->GetRectTransform().GetRect();
    if (local.x < rect.XMin() || local.x > rect.XMax() || local.y < rect.YMin() || local.y > rect.YMax())
        return false;
    out.gameObject = &r.graphic->GetGameObject();
    out.graphic = r.graphic;
    out.screenPosition = screenPoint;
    out.worldPosition = hit;
    out.eventCamera = list.space == UiSpace::World ? list.eventCamera : nullptr;
    out.sortingOrder = list.sortingOrder;
    return true;
}

void UiSystem::SortHitOrder()
{
    // Screen canvases on top (highest order first, later ones over earlier), then world canvases by order. A
    // few lists: an insertion sort allocates nothing.
    _hitOrder.clear();
    for (std::size_t i = 0; i < _lists.size(); ++i)
        _hitOrder.push_back(static_cast<int>(i));
    auto before = [this](int a, int b)
    {
        const List& la = _lists[static_cast<std::size_t>(a)];
        const List& lb = _lists[static_cast<std::size_t>(b)];
        const bool oa = la.space != UiSpace::World, ob = lb.space != UiSpace::World;
        if (oa != ob)
            return oa;
        if (la.sortingOrder != lb.sortingOrder)
            return la.sortingOrder > lb.sortingOrder;
        return la.sequence > lb.sequence;
    };
    for (std::size_t i = 1; i < _hitOrder.size(); ++i)
        for (std::size_t j = i; j > 0 && before(_hitOrder[j], _hitOrder[j - 1]); --j)
            std::swap(_hitOrder[j], _hitOrder[j - 1]);
}

void UiSystem::RaycastAll(const Vector2& screenPoint, std::vector<RaycastResult>& results)
{
    results.clear();
    SortHitOrder();
    for (int li : _hitOrder)
    {
        const List& list = _lists[static_cast<std::size_t>(li)];
        int depth = 0;
        for (auto it = _records.rbegin(); it != _records.rend(); ++it, ++depth)
        {
            if (it->list != li)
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

bool UiSystem::Raycast(const Vector2& screenPoint, RaycastResult& result)
{
    SortHitOrder();
    for (int li : _hitOrder)
    {
        const List& list = _lists[static_cast<std::size_t>(li)];
        for (auto it = _records.rbegin(); it != _records.rend(); ++it)
            if (it->list == li && HitRecord(*it, list, screenPoint, result))
                return true;
    }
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
            p = Pointer{};
            p.active = true;
            p.data.pointerId = id;
            return p;
        }
    return _pointers[0];
}

void UiSystem::ProcessPointers()
{
    InputSystem* input = _engine.FindModule<InputSystem>();
    if (!input)
        return;
    for (int i = 0; i < input->TouchCount(); ++i)
    {
        const Touch& touch = input->GetTouch(i);
        Pointer& p = PointerFor(touch.fingerId);
        PointerEventData& d = p.data;
        d.delta = touch.phase == TouchPhase::Began ? Vector2{0.0f} : touch.position - d.position;
        d.position = touch.position;
        RaycastResult hit;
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

    GameObject* down = FindHandler<IPointerDownHandler>(target);
    GameObject* click = FindHandler<IPointerClickHandler>(target);
    GameObject* drag = FindHandler<IDragHandler>(target);
    GameObject* pressed = down ? down : click;
    d.pointerPress = pressed;
    d.pointerDrag = drag;
    p.press.Reset(pressed);
    p.click.Reset(click);
    p.drag.Reset(drag);
    if (down)
        Execute<IPointerDownHandler>(down, d, &IPointerDownHandler::OnPointerDown);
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
    d.pointerDrag = drag;
    d.pointerPress = p.press.Get();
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
        d.eligibleForClick = false;
        p.press.Reset();
        d.pointerPress = nullptr;
    }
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
    GameObject* upClick = FindHandler<IPointerClickHandler>(d.pointerCurrentRaycast.gameObject);
    GameObject* pressed = p.press.Get();
    if (!canceled && pressed && pressed == upClick && d.eligibleForClick)
    {
        d.clickCount += 1;
        Execute<IPointerClickHandler>(pressed, d, &IPointerClickHandler::OnPointerClick);
    }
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
    p.active = false;
}

} // namespace engine
