#include "game/core/Helpers/CanvasUtils.h"

namespace Quorvane::Helpers
{

engine::Vector2 CanvasUtils::ConvertViewportPositionToCanvas(const engine::Vector2& viewportPosition,
                                                             const engine::Rect& canvasRect)
{
    const float width = canvasRect.width;
    const float height = canvasRect.height;
    return {viewportPosition.x * width - width * 0.5f, viewportPosition.y * height - height * 0.5f};
}

} // namespace Quorvane::Helpers
