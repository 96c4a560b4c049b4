#pragma once

#include "engine/render/Renderer.h"

namespace engine
{

// Draws the mesh of the object's MeshFilter with its material.
class MeshRenderer final : public Renderer
{
public:
    Bounds WorldBounds() const override;
    void Submit(RenderContext& context) override;
};

} // namespace engine
