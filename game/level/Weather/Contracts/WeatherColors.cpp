/*
 * Blends two weather colour sets component by component and names the five colours for
 * serialization.
 */
#include "game/level/Weather/Contracts/WeatherColors.h"

#include "engine/serialize/FieldType.h"

namespace Quorvane::Level::Weather
{

WeatherColors WeatherColors::Lerp(const WeatherColors& from, const WeatherColors& to, float t)
{
    // Arguments follow the constructor's order; all five share one type, so a swapped pair would
    // still compile. A channel going from 0.2 to 0.6 gives 0.3 at t = 0.25 and 0.8 at t = 1.5.
    return WeatherColors{engine::Color::LerpUnclamped(from.AmbientColor, to.AmbientColor, t),
                         engine::Color::LerpUnclamped(from.SunColor, to.SunColor, t),
                         engine::Color::LerpUnclamped(from.ShallowWaterColor, to.ShallowWaterColor, t),
                         engine::Color::LerpUnclamped(from.DeepWaterColor, to.DeepWaterColor, t),
                         engine::Color::LerpUnclamped(from.FoamColor, to.FoamColor, t)};
}

void WeatherColors::Reflect(engine::FieldVisitor& visitor)
{
    visitor("AmbientColor", AmbientColor);
    visitor("SunColor", SunColor);
    visitor("ShallowWaterColor", ShallowWaterColor);
    visitor("DeepWaterColor", DeepWaterColor);
    visitor("FoamColor", FoamColor);
}

} // namespace Quorvane::Level::Weather
