/*
 * Implements IRenderBackend with OpenGL in an SDL window that the backend owns. GPU copies sit in
 * three tables keyed by resource id, and each entry carries the version it was made from, so that
 * a stale copy can be told from a current one. Render takes a whole frame, and the private steps
 * break it down into camera passes, single items and UI lists.
 */
#pragma once

#include "engine/render/IRenderBackend.h"
#include "engine/render/SdlWindow.h"

#include <cstdint>
#include <epoxy/gl.h>
#include <memory>
#include <unordered_map>

namespace engine
{

class Mesh;
class Texture;
class Texture2D;
class RenderTexture;
struct DrawItem;
struct CameraPass;
struct UiList;

// Draws frames with OpenGL 3.3 core in the game's window. Meshes and textures are copied to the GPU on first
// use and again when their version changes. Every frame is drawn into an offscreen target that is then shown,
// so that the last frame can be read back for screenshots.
class GlRenderBackend final : public IRenderBackend
{
public:
    explicit GlRenderBackend(const WindowSettings& settings);
    ~GlRenderBackend() override;

    bool Draws() const override { return true; }
    Vector2Int DrawableSize() const override { return _window->DrawableSize(); }
    void Render(const RenderFrame& frame, std::span<IRenderOverlay* const> overlays) override;
    // Only the id arrives, because a GpuResource queues its release from its destructor, when the
    // mesh or texture data can no longer be read.
    void ReleaseResource(std::uint64_t resourceId) override;
    bool ReadLastFrame(std::vector<std::uint8_t>& rgba, int& width, int& height) override;

    SdlWindow& Window() const { return *_window; }

private:
    struct GpuMesh
    {
        GLuint vao = 0, vbo = 0, ibo = 0;
        GLsizei indexCount = 0;
        // A GpuResource starts at version 1, so the 0 of a new entry cannot match a fresh
        // resource.
        std::uint32_t version = 0;
    };
    struct GpuTexture
    {
        GLuint texture = 0;
        std::uint32_t version = 0;
    };
    struct GpuTarget
    {
        // Framebuffer 0 is the window's own in OpenGL, so a target needs a real fbo before it can
        // be drawn to offscreen.
        GLuint fbo = 0, color = 0, depth = 0;
        int width = 0, height = 0;
        std::uint32_t version = 0;
    };
    struct Stream
    {
        GLuint vao = 0, vbo = 0, ibo = 0;
        std::size_t vboBytes = 0, iboBytes = 0;
    };
    struct WorldProgram
    {
        GLuint id = 0;
        // Unlike id, these have no initial value and must be set before they are read.
        GLint model, viewProjection, normalMatrix, mainTexST, mainTex, color, tint, sunDirection, sunColor, ambient,
            mode, ramp, shallow, deep, foam, wind, time;
    };
    struct UiProgram
    {
        GLuint id = 0;
        GLint viewProjection, texture;
    };

    void CreatePrograms();
    void EnsureScreenTarget(int width, int height);
    GpuTarget& EnsureTarget(const RenderTexture& texture);
    GLuint TextureName(const Texture* texture);
    GpuMesh& EnsureMesh(const Mesh& mesh);
    void UploadStreams(const RenderFrame& frame);
    void DrawPass(const RenderFrame& frame, const CameraPass& pass);
    void DrawOne(const engine::DrawItem& item);
    void DrawUiList(const RenderFrame& frame, const UiList& list, const Matrix4x4& viewProjection);
    void DeleteAll();

    std::unique_ptr<SdlWindow> _window;
    WorldProgram _world;
    UiProgram _ui;
    Stream _dynamic;
    Stream _uiStream;
    GpuTarget _screen;
    GLuint _whiteTexture = 0;
    // Ids restart at 1 with a fresh engine, so entries must not be carried over from one engine to
    // the next.
    std::unordered_map<std::uint64_t, GpuMesh> _meshes;
    std::unordered_map<std::uint64_t, GpuTexture> _textures;
    std::unordered_map<std::uint64_t, GpuTarget> _targets;
    bool _framed = false;
};

} // namespace engine
