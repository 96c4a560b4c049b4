#pragma once

#include "engine/math/Rect.h"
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

// What the game knows of the screen: its size in pixels, dots per inch and the safe area (pixels from the
// bottom-left; the whole screen on desktop).
struct ScreenInfo
{
    int width = 1280;
    int height = 720;
    float dpi = 96.0f;
    Rect safeArea{0.0f, 0.0f, 0.0f, 0.0f}; // empty: the whole screen
};

} // namespace engine
