#pragma once

#include "engine/core/EngineModule.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Frustum.h"
#include "engine/render/IRenderBackend.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderFrame.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine
{

class Renderer;
class Camera;
class Light;
class ParticleSystem;
class TrailRenderer;
class Material;
class Texture2D;

// The renderer: knows the enabled cameras, renderers and lights, steps particles and trails every frame,
// culls every renderer against every camera (with or without a window: renderers' visibility follows it), and,
// with a backend that draws, builds each camera's pass and hands the frame to the backend. Its UI part
// is filled by the UI system earlier in the same render phase.
class RenderSystem final : public EngineModule
{
public:
    // Without a backend it draws nothing (the null backend).
    explicit RenderSystem(std::unique_ptr<IRenderBackend> backend = nullptr);
    ~RenderSystem() override;

    void OnPhase(FramePhase phase) override;
    int Order() const override { return 100; }
    void OnShutdown() override;

    IRenderBackend& Backend() const { return *_backend; }
    bool Draws() const { return _backend->Draws(); }

    // Kept up to date by the components as they are enabled and disabled.
    void Register(Renderer& renderer);
    void Unregister(Renderer& renderer);
    void Register(Camera& camera);
    void Unregister(Camera& camera);
    void Register(Light& light);
    void Unregister(Light& light);
    void RegisterSimulation(ParticleSystem& system);
    void UnregisterSimulation(ParticleSystem& system);
    void RegisterTrail(TrailRenderer& trail);
    void UnregisterTrail(TrailRenderer& trail);

    const std::vector<Camera*>& Cameras() const { return _cameras; }
    int RendererCount() const { return static_cast<int>(_renderers.size()); }
    Camera* MainCamera() const;

    Color AmbientLight() const { return _ambient; }
    void SetAmbientLight(const Color& color) { _ambient = color; }
    // The light set as the sun, else the brightest enabled directional light, else null.
    Light* Sun() const;
    void SetSun(Light* light);

    Mesh& PrimitiveMesh(PrimitiveType type);
    Material& DefaultMaterial();
    Material& DefaultSpriteMaterial();
    Material& DefaultParticleMaterial();
    Material& DefaultLineMaterial();
    Texture2D& WhiteTexture();
    Texture2D& ParticleTexture();

    void QueueRelease(std::uint64_t resourceId);
    void AddOverlay(IRenderOverlay& overlay);
    void RemoveOverlay(IRenderOverlay& overlay);

    // This frame's drawing; the UI system adds its lists here during the render phase.
    RenderFrame& Frame() { return _frame; }
    // Items drawn in the last frame, for the debug console.
    int LastItemCount() const { return _lastItemCount; }

    // Writes the last drawn frame as a PNG; false (after a warning) when nothing was drawn or it can't write.
    bool SaveScreenshot(const std::string& path) const;

private:
    // What one camera draws this frame, worked out once for culling and drawing.
    struct CameraView
    {
        Frustum frustum;
        int cullingMask = 0;
        bool draws = false; // it has pixels to draw into
    };

    void Cull();
    bool Sees(const CameraView& view, const Renderer& renderer) const;
    void TellVisibilityChanges();
    void BuildFrame();
    void BuildPass(Camera& camera);

    std::unique_ptr<IRenderBackend> _backend;
    std::vector<Renderer*> _renderers;
    std::vector<Camera*> _cameras;
    std::vector<Light*> _lights;
    std::vector<ParticleSystem*> _simulations;
    std::vector<TrailRenderer*> _trails;
    std::vector<Camera*> _sortedCameras;
    std::vector<CameraView> _views;                // by the cameras' registry index
    std::vector<Ref<Renderer>> _visibilityChanged; // told after the frame is drawn
    std::vector<IRenderOverlay*> _overlays;
    std::vector<std::uint64_t> _released;
    Light* _sun = nullptr;
    Color _ambient{0.4f, 0.4f, 0.45f, 1.0f};

    std::array<std::unique_ptr<Mesh>, 6> _primitives;
    std::unique_ptr<Texture2D> _white;
    std::unique_ptr<Texture2D> _particleTexture;
    std::unique_ptr<Material> _defaultMaterial;
    std::unique_ptr<Material> _spriteMaterial;
    std::unique_ptr<Material> _particleMaterial;
    std::unique_ptr<Material> _lineMaterial;

    RenderFrame _frame;
    int _lastItemCount = 0;
};

} // namespace engine
