#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vector.h"

namespace Quorvane::Helpers
{

class CanvasUtils
{
public:
    // A viewport position ([0, 1] on both axes) in the space of a canvas rectangle whose origin is its centre.
    static engine::Vector2 ConvertViewportPositionToCanvas(const engine::Vector2& viewportPosition,
                                                           const engine::Rect& canvasRect);
    // A position in screen pixels in the same canvas space.
    static engine::Vector2 ConvertPixelPositionToCanvas(const engine::Vector2& pixelPosition,
                                                        const engine::Rect& canvasRect);
};

} // namespace Quorvane::Helpers
