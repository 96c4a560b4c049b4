#pragma once

#include "engine/math/Vector.h"

#include <cstdint>
#include <span>
#include <vector>

namespace engine
{

struct RenderFrame;

// Drawn by a backend over the finished frame, before it is shown (the debug console).
class IRenderOverlay
{
public:
    virtual ~IRenderOverlay() = default;
    virtual void DrawOverlay() = 0;
};

// Where frames go: the window's OpenGL context, or nowhere (headless).
class IRenderBackend
{
public:
    virtual ~IRenderBackend() = default;

    // False for the null backend: the renderer then skips building what would be drawn.
    virtual bool Draws() const = 0;
    // Pixels of the screen it draws to.
    virtual Vector2Int DrawableSize() const = 0;
    // Draws the frame, then the overlays, and shows it.
    virtual void Render(const RenderFrame& frame, std::span<IRenderOverlay* const> overlays) = 0;
    // Frees the GPU copy of a mesh or texture that is gone.
    virtual void ReleaseResource(std::uint64_t resourceId) = 0;
    // The last shown frame as RGBA bytes, top row first; false when there is none.
    virtual bool ReadLastFrame(std::vector<std::uint8_t>& rgba, int& width, int& height) = 0;
};

// Draws nothing; the screen size is the engine's screen.
class NullRenderBackend final : public IRenderBackend
{
public:
    bool Draws() const override { return false; }
    Vector2Int DrawableSize() const override;
    void Render(const RenderFrame&, std::span<IRenderOverlay* const>) override {}
    void ReleaseResource(std::uint64_t) override {}
    bool ReadLastFrame(std::vector<std::uint8_t>&, int&, int&) override { return false; }
};

} // namespace engine
