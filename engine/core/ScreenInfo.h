#pragma once

#include "engine/math/Rect.h"

namespace engine
{

// What the game knows of the screen: its size in pixels, dots per inch and the safe area (pixels from the
// bottom-left; the whole screen on desktop). The engine holds one (Engine::ScreenState()); the input source
// reports changes to it.
struct ScreenInfo
{
    int width = 1280;
    int height = 720;
    float dpi = 96.0f;
    Rect safeArea{0.0f, 0.0f, 0.0f, 0.0f}; // empty: the whole screen

    // The safe area, or the whole screen where it is empty.
    Rect UsableArea() const
    {
        if (safeArea.width <= 0.0f || safeArea.height <= 0.0f)
            return Rect{0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)};
        return safeArea;
    }
};

} // namespace engine
