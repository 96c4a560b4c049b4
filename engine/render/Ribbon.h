#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/LineTextureMode.h"

#include <span>

namespace engine
{

class RenderContext;
class Material;
class MaterialProperties;
class Gradient;

// A camera-facing strip through world points, as line and trail renderers draw it: the width and colour at
// each point come from its position along the strip (0 at the first point, 1 at the last); u runs along it by
// the texture mode, v across it from 0 to 1.
struct RibbonStyle
{
    float startWidth = 1.0f;
    float endWidth = 1.0f;
    const Gradient* colors = nullptr; // null: white
    bool loop = false;
    LineTextureMode textureMode = LineTextureMode::Stretch;
};

void BuildRibbon(RenderContext& context, std::span<const Vector3> points, const RibbonStyle& style,
                 const Material& material, const MaterialProperties* block, int sortingOrder);

} // namespace engine
