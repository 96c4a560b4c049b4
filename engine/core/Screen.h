#pragma once

#include "engine/core/ScreenInfo.h"
#include "engine/math/Rect.h"

namespace engine
{

// The screen the game draws on. Reads the current engine's screen; without an engine, the default screen.
class Screen
{
public:
    static int Width();
    static int Height();
    static float Dpi();
    // Pixels from the bottom-left corner; the whole screen where nothing is cut out.
    static Rect SafeArea();
    static const ScreenInfo& Info();
};

} // namespace engine
