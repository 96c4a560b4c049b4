/*
 * Maps screen-related positions to canvas coordinates by scaling them to the canvas size and then
 * moving the origin from the corner to the centre.
 */
#include "game/core/Helpers/CanvasUtils.h"

#include "engine/core/Screen.h"

namespace Quorvane::Helpers
{

engine::Vector2 CanvasUtils::ConvertViewportPositionToCanvas(const engine::Vector2& viewportPosition,
                                                             const engine::Rect& canvasRect)
{
    const float width = canvasRect.width;
    const float height = canvasRect.height;
    // On a 1920 by 1080 canvas, (1, 0.25) becomes (960, -270). Nothing is clamped, so positions
    // outside [0, 1] land outside the canvas.
    return {viewportPosition.x * width - width * 0.5f, viewportPosition.y * height - height * 0.5f};
}

engine::Vector2 CanvasUtils::ConvertPixelPositionToCanvas(const engine::Vector2& pixelPosition,
                                                          const engine::Rect& canvasRect)
{
    const float width = canvasRect.width;
    const float height = canvasRect.height;
    // Read on every call, so a changed resolution takes effect at once. Both dimensions must be
    // non-zero, as they are divisors below.
    const float screenWidth = static_cast<float>(engine::Screen::Width());
    const float screenHeight = static_cast<float>(engine::Screen::Height());
    return {width * pixelPosition.x / screenWidth - width * 0.5f,
            height * pixelPosition.y / screenHeight - height * 0.5f};
}

} // namespace Quorvane::Helpers
