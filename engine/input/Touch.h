#pragma once

#include "engine/core/ScreenInfo.h"
#include "engine/math/Vector.h"

namespace engine
{

enum class TouchPhase
{
    Began,
    Moved,
    Stationary,
    Ended,
    Canceled,
};

// One finger on the screen (on desktop the left mouse button is finger 0). Positions are in pixels from the
// bottom-left corner.
struct Touch
{
    int fingerId = 0;
    Vector2 position{0.0f};
    Vector2 deltaPosition{0.0f};
    TouchPhase phase = TouchPhase::Began;
    int tapCount = 1;
};

} // namespace engine
