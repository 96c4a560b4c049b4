/*
 * Runs the render phase over flat lists of cameras, renderers, lights, particle systems and
 * trails. OnPhase releases queued resources, steps particles and trails, culls, builds and draws
 * the frame if the backend draws, then reports visibility changes. Cull leaves its results in
 * _views and in the renderers' _seenBy bits, both keyed by the camera's registry index, and
 * BuildPass reads them, so the camera list must not change between the two. Default meshes,
 * textures and materials are made on first request and then kept.
 */
#include "engine/render/RenderSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/render/TrailRenderer.h"

#include <algorithm>
#include <cmath>
#include <stb_image_write.h>

namespace engine
{

namespace
{
// The item stores its own slot in the list, with -1 for absent, so adding it twice does nothing.
template <class T> void AddTo(std::vector<T*>& list, T& item, int T::*index)
{
    if (item.*index >= 0)
        return;
    item.*index = static_cast<int>(list.size());
    list.push_back(&item);
}

// Removal takes constant time by moving the last item into the gap, so the list's order is not
// kept. Removing A from [A, B, C] leaves [C, B], with C's index now 0.
template <class T> void RemoveFrom(std::vector<T*>& list, T& item, int T::*index)
{
    const int i = item.*index;
    // An item that was never added, or whose slot holds another item, is left alone.
    if (i < 0 || i >= static_cast<int>(list.size()) || list[static_cast<std::size_t>(i)] != &item)
        return;
    T* last = list.back();
    list[static_cast<std::size_t>(i)] = last;
    last->*index = i;
    list.pop_back();
    // Must come last: when the item is itself the last one, the step above has just written i into
    // its index.
    item.*index = -1;
}

} // namespace

// A null backend is replaced by NullRenderBackend, so the other methods use _backend without a
// null check.
RenderSystem::RenderSystem(std::unique_ptr<IRenderBackend> backend)
    : _backend(backend ? std::move(backend) : std::make_unique<NullRenderBackend>())
{
    // Only capacity is set aside, to spare early frames some reallocation; the lists start empty
    // and may outgrow these numbers.
    _renderers.reserve(256);
    _cameras.reserve(8);
    _sortedCameras.reserve(8);
    _views.reserve(8);
    _visibilityChanged.reserve(64);
    _lights.reserve(8);
    _simulations.reserve(64);
    _trails.reserve(16);
    _released.reserve(64);
    _frame.passes.reserve(8);
    _frame.items.reserve(1024);
    _frame.dynamicVertices.reserve(8192);
    _frame.dynamicIndices.reserve(12288);
    _frame.uiVertices.reserve(8192);
    _frame.uiIndices.reserve(12288);
    _frame.uiBatches.reserve(256);
    _frame.uiLists.reserve(32);
}

// Defined here, where Material and Texture2D are complete types: the header only declares them,
// and unique_ptr needs the full type to delete.
RenderSystem::~RenderSystem() = default;

void RenderSystem::OnShutdown()
{
    // Components unregister as their scenes go; nothing may point at them afterwards.
    _sun = nullptr;
}

void RenderSystem::Register(Renderer& r)
{
    AddTo(_renderers, r, &Renderer::_registryIndex);
}
void RenderSystem::Unregister(Renderer& r)
{
    RemoveFrom(_renderers, r, &Renderer::_registryIndex);
}
void RenderSystem::Register(Camera& c)
{
    AddTo(_cameras, c, &Camera::_registryIndex);
}
void RenderSystem::Unregister(Camera& c)
{
    RemoveFrom(_cameras, c, &Camera::_registryIndex);
}
void RenderSystem::Register(Light& l)
{
    AddTo(_lights, l, &Light::_registryIndex);
}

// A light that leaves the list also stops being the chosen sun, so Sun goes back to picking the
// brightest one.
void RenderSystem::Unregister(Light& l)
{
    RemoveFrom(_lights, l, &Light::_registryIndex);
    if (_sun == &l)
        _sun = nullptr;
}

void RenderSystem::RegisterSimulation(ParticleSystem& s)
{
    AddTo(_simulations, s, &ParticleSystem::_simulationIndex);
}
void RenderSystem::UnregisterSimulation(ParticleSystem& s)
{
    RemoveFrom(_simulations, s, &ParticleSystem::_simulationIndex);
}
void RenderSystem::RegisterTrail(TrailRenderer& t)
{
    AddTo(_trails, t, &TrailRenderer::_trailIndex);
}
void RenderSystem::UnregisterTrail(TrailRenderer& t)
{
    RemoveFrom(_trails, t, &TrailRenderer::_trailIndex);
}

// With several tagged cameras the first in the list wins, and a removal that reorders the list can
// change which one that is.
Camera* RenderSystem::MainCamera() const
{
    for (Camera* c : _cameras)
        if (c->GetGameObject().CompareTag("MainCamera"))
            return c;
    return nullptr;
}

Light* RenderSystem::Sun() const
{
    if (_sun)
        return _sun;
    Light* best = nullptr;
    // Only a strictly brighter light replaces the best so far, so intensities 1, 2, 2 give the
    // second light.
    for (Light* l : _lights)
        if (l->Type() == LightType::Directional && (!best || l->Intensity() > best->Intensity()))
            best = l;
    return best;
}

// Null, or a light that is not active and enabled, clears the choice. Such a light is not
// remembered for when it is enabled later.
void RenderSystem::SetSun(Light* light)
{
    _sun = light && light->IsActiveAndEnabled() ? light : nullptr;
}

// The type's value picks one of six slots without a range check, so it must lie from 0 to 5.
Mesh& RenderSystem::PrimitiveMesh(PrimitiveType type)
{
    auto& slot = _primitives[static_cast<std::size_t>(type)];
    if (!slot)
        slot = Mesh::CreatePrimitive(type);
    return *slot;
}

Texture2D& RenderSystem::WhiteTexture()
{
    if (!_white)
    {
        _white = Texture2D::CreateSolid(4, 4, Color::White());
        _white->SetName("White");
    }
    return *_white;
}

Texture2D& RenderSystem::ParticleTexture()
{
    if (!_particleTexture)
    {
        constexpr int size = 64;
        _particleTexture = std::make_unique<Texture2D>(size, size);
        _particleTexture->SetName("Default-Particle");
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
            {
                // Pixel centres are mapped to the range -1 to 1: x = 0 gives 0.5 / 64 * 2 - 1 =
                // -0.984, and x = 32 gives about 0.016.
                const float dx = (static_cast<float>(x) + 0.5f) / size * 2.0f - 1.0f;
                const float dy = (static_cast<float>(y) + 0.5f) / size * 2.0f - 1.0f;
                const float d = std::sqrt(dx * dx + dy * dy);
                // The distance passes 1 towards the corners (about 1.39 at the outermost pixels),
                // and the clamp makes those fully transparent. Squaring below softens the edge: at
                // half the radius alpha is 0.25, not 0.5.
                const float a = Mathf::Clamp01(1.0f - d);
                _particleTexture->SetPixel(x, y, Color{1.0f, 1.0f, 1.0f, a * a});
            }
        _particleTexture->Apply();
    }
    return *_particleTexture;
}

Material& RenderSystem::DefaultMaterial()
{
    if (!_defaultMaterial)
    {
        _defaultMaterial = std::make_unique<Material>(Shader::Get(ShaderKind::Lit));
        _defaultMaterial->SetName("Default-Material");
    }
    return *_defaultMaterial;
}

Material& RenderSystem::DefaultSpriteMaterial()
{
    if (!_spriteMaterial)
    {
        _spriteMaterial = std::make_unique<Material>(Shader::Get(ShaderKind::Transparent));
        _spriteMaterial->SetName("Sprites-Default");
    }
    return *_spriteMaterial;
}

Material& RenderSystem::DefaultParticleMaterial()
{
    if (!_particleMaterial)
    {
        _particleMaterial = std::make_unique<Material>(Shader::Get(ShaderKind::Particles));
        _particleMaterial->SetName("Default-Particle");
        // The class declares the texture before the materials, so it is destroyed after them.
        _particleMaterial->SetMainTexture(&ParticleTexture());
    }
    return *_particleMaterial;
}

Material& RenderSystem::DefaultLineMaterial()
{
    if (!_lineMaterial)
    {
        _lineMaterial = std::make_unique<Material>(Shader::Get(ShaderKind::Transparent));
        _lineMaterial->SetName("Default-Line");
    }
    return *_lineMaterial;
}

// The id waits for the next render phase, where OnPhase passes it to the backend before anything
// is drawn.
void RenderSystem::QueueRelease(std::uint64_t resourceId)
{
    _released.push_back(resourceId);
}

// Adding the same overlay twice keeps one entry. Only its address is stored, so it must be removed
// before it is destroyed.
void RenderSystem::AddOverlay(IRenderOverlay& overlay)
{
    if (std::find(_overlays.begin(), _overlays.end(), &overlay) == _overlays.end())
        _overlays.push_back(&overlay);
}

void RenderSystem::RemoveOverlay(IRenderOverlay& overlay)
{
    std::erase(_overlays, &overlay);
}

void RenderSystem::OnPhase(FramePhase phase)
{
    if (phase != FramePhase::Render)
        return;
    for (std::uint64_t id : _released)
        _backend->ReleaseResource(id);
    _released.clear();

    const float dt = Time::DeltaTime();
    const float unscaled = Time::UnscaledDeltaTime();
    // Walking by index, with the size read again each time, stays valid if a simulation registers
    // another and the vector grows.
    for (std::size_t i = 0; i < _simulations.size(); ++i)
        _simulations[i]->Simulate(dt, unscaled);
    const float now = Time::TimeSinceStart();
    for (std::size_t i = 0; i < _trails.size(); ++i)
        _trails[i]->Sample(now);

    // Comes after particles and trails have been stepped, so that culling works with this frame's
    // state.
    Cull();
    if (_backend->Draws())
    {
        BuildFrame();
        _backend->Render(_frame, _overlays);
        _lastItemCount = static_cast<int>(_frame.items.size());
    }
    // Runs without a drawing backend too; otherwise the UI added in each frame would pile up.
    _frame.ClearUi();
    // After drawing: a handler may switch renderers and cameras on and off.
    TellVisibilityChanges();
}

// Makes Cull's test for one pair, for cameras at index 64 and up, which have no bit in _seenBy.
// The two tests must stay in step, or those cameras would draw a different set.
bool RenderSystem::Sees(const CameraView& view, const Renderer& renderer) const
{
    if (!view.draws)
        return false;
    const int layer = renderer.GetGameObject().Layer();
    if (layer < 0 || layer > 31 || !(view.cullingMask & (1 << layer)))
        return false;
    return !renderer.CullsByBounds() || view.frustum.Intersects(renderer.WorldBounds());
}

void RenderSystem::Cull()
{
    _views.resize(_cameras.size());
    for (std::size_t i = 0; i < _cameras.size(); ++i)
    {
        const Camera& camera = *_cameras[i];
        CameraView& view = _views[i];
        const Rect viewport = camera.PixelRect();
        view.draws = viewport.width > 0.0f && viewport.height > 0.0f;
        view.cullingMask = camera.CullingMask();
        // A camera without pixels may keep a stale frustum from an earlier frame; draws being
        // false keeps it from being read.
        if (view.draws)
            view.frustum = Frustum(camera.ProjectionMatrix() * camera.WorldToCameraMatrix());
    }
    for (Renderer* r : _renderers)
    {
        // The renderer's layer and box are read once, for the first camera that may see it.
        const int layer = r->GetGameObject().Layer();
        // Layer 3 gives the value 8. A layer outside 0 to 31 gives 0, which matches no mask, so no
        // camera sees that renderer.
        const int layerBit = layer >= 0 && layer <= 31 ? 1 << layer : 0;
        const bool bounded = r->CullsByBounds();
        bool hasBox = false;
        Bounds box;
        std::uint64_t seenBy = 0;
        bool seen = false;
        for (std::size_t i = 0; i < _views.size(); ++i)
        {
            const CameraView& view = _views[i];
            if (!view.draws || !(view.cullingMask & layerBit))
                continue;
            if (bounded)
            {
                if (!hasBox)
                {
                    box = r->WorldBounds();
                    hasBox = true;
                }
                if (!view.frustum.Intersects(box))
                    continue;
            }
            seen = true;
            // Cameras past the 64th still count towards visibility but get no bit, since shifting
            // a 64-bit value by 64 or more is undefined.
            if (i < 64)
                seenBy |= std::uint64_t{1} << i;
        }
        r->_seenBy = seenBy;
        // Only a change is queued. _visible starts out true, so a new renderer that no camera sees
        // is reported at its first culling.
        if (seen != r->_visible)
        {
            r->_visible = seen;
            _visibilityChanged.push_back(Ref<Renderer>(r));
        }
    }
}

void RenderSystem::TellVisibilityChanges()
{
    for (std::size_t i = 0; i < _visibilityChanged.size(); ++i)
    {
        const Renderer* renderer = _visibilityChanged[i].Get();
        // An earlier handler in this loop may have destroyed the renderer, which leaves the Ref
        // empty.
        if (!renderer)
            continue;
        const bool visible = renderer->_visible;
        const GameObject& object = renderer->GetGameObject();
        // By index: a handler may add components to the object.
        for (std::size_t c = 0; c < object.Components().size(); ++c)
        {
            Component* component = object.Components()[c].get();
            if (component && !component->IsDestroyed())
                component->OnVisibilityChanged(visible);
            // Has to come before the loop condition runs again, since that would read the
            // components of a destroyed object.
            if (!_visibilityChanged[i].Get())
                break; // the handler destroyed the object at once
        }
    }
    _visibilityChanged.clear();
}

void RenderSystem::BuildFrame()
{
    // Only the scene part is emptied, because this frame's UI lists are already in place.
    _frame.ClearScene();
    const Vector2Int size = _backend->DrawableSize();
    _frame.width = size.x;
    _frame.height = size.y;
    _frame.ambient = _ambient;
    _frame.time = Time::TimeSinceStart();
    if (const Light* sun = Sun())
    {
        _frame.sunDirection = sun->GetTransform().Forward();
        _frame.sunColor = sun->GetColor() * sun->Intensity();
    }
    else
        _frame.sunColor = Color{0.0f, 0.0f, 0.0f, 1.0f};

    // Cameras that draw into textures go first, so that the screen's cameras and the UI can show them. A few
    // cameras: an insertion sort keeps equal ones in order and allocates nothing.
    _sortedCameras.assign(_cameras.begin(), _cameras.end());
    // A texture camera of depth 5 with screen cameras of depth 0 and -1 gives the order 5, -1, 0.
    auto before = [](const Camera* a, const Camera* b)
    {
        const bool ta = a->TargetTexture() != nullptr, tb = b->TargetTexture() != nullptr;
        if (ta != tb)
            return ta;
        return a->Depth() < b->Depth();
    };
    for (std::size_t i = 1; i < _sortedCameras.size(); ++i)
        for (std::size_t j = i; j > 0 && before(_sortedCameras[j], _sortedCameras[j - 1]); --j)
            std::swap(_sortedCameras[j], _sortedCameras[j - 1]);
    for (Camera* camera : _sortedCameras)
        BuildPass(*camera);

    // std::sort is not stable, so the sequence number settles ties between lists of equal sorting
    // order.
    std::sort(_frame.uiLists.begin(), _frame.uiLists.end(),
              [](const UiList& a, const UiList& b)
              { return a.sortingOrder != b.sortingOrder ? a.sortingOrder < b.sortingOrder : a.sequence < b.sequence; });
}

// Appends the camera's items to the shared item list and records the range they fill, so passes
// have to be built one after another.
void RenderSystem::BuildPass(Camera& camera)
{
    CameraPass pass;
    pass.camera = &camera;
    pass.view = camera.WorldToCameraMatrix();
    pass.projection = camera.ProjectionMatrix();
    pass.position = camera.GetTransform().Position();
    pass.viewport = camera.PixelRect();
    pass.clearFlags = camera.ClearFlags();
    pass.background = camera.BackgroundColor();
    pass.target = camera.TargetTexture();
    pass.cullingMask = camera.CullingMask();
    // Kept as an index, since submitting items may grow the vector and invalidate an iterator.
    pass.firstItem = static_cast<int>(_frame.items.size());
    if (pass.viewport.width <= 0.0f || pass.viewport.height <= 0.0f)
        return;

    // This frame's culling already knows which renderers the camera sees.
    const std::size_t index = static_cast<std::size_t>(camera._registryIndex);
    RenderContext context(*this, _frame, pass, camera);
    for (std::size_t i = 0; i < _renderers.size(); ++i)
    {
        Renderer* r = _renderers[i];
        // The shift binds tighter than the &: _seenBy = 5 (binary 101) at index 2 gives 1, so the
        // renderer is drawn.
        const bool seen = index < 64 ? (r->_seenBy >> index & 1u) != 0 : Sees(_views[index], *r);
        if (seen)
            r->Submit(context);
    }

    auto begin = _frame.items.begin() + pass.firstItem;
    // Queues from 2500 up are the see-through group. An item of queue 2000 and two of queue 3000
    // at depths 5 and 8, with equal sorting orders, come out as the 2000 one, then depth 8, then
    // depth 5.
    std::sort(begin, _frame.items.end(),
              [](const DrawItem& a, const DrawItem& b)
              {
                  const bool ta = a.queue >= 2500, tb = b.queue >= 2500;
                  if (ta != tb)
                      return tb; // opaque first
                  if (a.queue != b.queue)
                      return a.queue < b.queue;
                  if (!ta)
                  {
                      // Comparing addresses serves only to put items that share a material side by
                      // side; the order between materials means nothing.
                      if (a.material != b.material)
                          return a.material < b.material;
                      if (a.depth != b.depth)
                          return a.depth < b.depth; // front to back
                      return a.sequence < b.sequence;
                  }
                  // Sorting order outranks depth here, so a far item with a higher order is drawn
                  // after a nearer one.
                  if (a.sortingOrder != b.sortingOrder)
                      return a.sortingOrder < b.sortingOrder;
                  if (a.depth != b.depth)
                      return a.depth > b.depth; // back to front
                  return a.sequence < b.sequence;
              });
    pass.itemCount = static_cast<int>(_frame.items.size()) - pass.firstItem;
    _frame.passes.push_back(pass);
}

bool RenderSystem::SaveScreenshot(const std::string& path) const
{
    std::vector<std::uint8_t> pixels;
    int w = 0, h = 0;
    if (!_backend->ReadLastFrame(pixels, w, h) || w <= 0 || h <= 0)
    {
        Log::Warning("Screenshot '" + path + "' not written: nothing was drawn (there is no window)");
        return false;
    }
    // Rows are tightly packed with four one-byte channels, so the stride is w * 4, or 3200 bytes
    // for 800 pixels. A result of 0 means the write failed.
    if (!stbi_write_png(path.c_str(), w, h, 4, pixels.data(), w * 4))
    {
        Log::Warning("Screenshot '" + path + "' could not be written");
        return false;
    }
    Log::Message("Screenshot written to '" + path + "'");
    return true;
}

} // namespace engine
