/*
 * Reports the Screen's current width and height as the drawable size.
 */
#include "engine/core/Screen.h"
#include "engine/render/IRenderBackend.h"

namespace engine
{

Vector2Int NullRenderBackend::DrawableSize() const
{
    return Vector2Int{Screen::Width(), Screen::Height()};
}

} // namespace engine
