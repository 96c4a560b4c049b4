#pragma once

#include "engine/math/Color.h"

namespace engine
{

class Light;

// The scene's lighting: the ambient colour and the sun. Reads the current engine's RenderSystem.
class RenderSettings
{
public:
    static Color AmbientLight();
    static void SetAmbientLight(const Color& color);
    // The light used as the sun; null picks the brightest enabled directional light.
    static Light* Sun();
    static void SetSun(Light* light);
};

} // namespace engine
