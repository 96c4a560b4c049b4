#pragma once

#include "engine/math/Color.h"

namespace engine
{
class FieldVisitor;
}

namespace Quorvane::Level::Weather
{

// The five colours of a weather, RGBA each; in this order in content.
struct WeatherColors
{
    engine::Color AmbientColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color SunColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color ShallowWaterColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color DeepWaterColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color FoamColor{1.0f, 1.0f, 1.0f, 1.0f};

    WeatherColors() = default;
    WeatherColors(const engine::Color& ambientColor, const engine::Color& sunColor,
                  const engine::Color& shallowWaterColor, const engine::Color& deepWaterColor,
                  const engine::Color& foamColor)
        : AmbientColor(ambientColor), SunColor(sunColor), ShallowWaterColor(shallowWaterColor),
          DeepWaterColor(deepWaterColor), FoamColor(foamColor)
    {
    }

    // Each colour t of the way from `from` to `to`, every RGBA component on its own; t is not clamped.
    static WeatherColors Lerp(const WeatherColors& from, const WeatherColors& to, float t);

    bool operator==(const WeatherColors&) const = default;
    void Reflect(engine::FieldVisitor& visitor);
};

} // namespace Quorvane::Level::Weather
