#pragma once

#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "game/core/ServiceLocator/Contracts/ILevelService.h"
#include "game/level/Weather/Contracts/WeatherWindData.h"

namespace Quorvane::Level::Weather
{

class WeatherData;

// The scene's weather: its current colours and winds, and the two ways to change it.
class ILevelWeather : public ILevelService
{
public:
    virtual engine::Color SunColor() const = 0;
    virtual engine::Color ShallowWaterColor() const = 0;
    virtual engine::Color DeepWaterColor() const = 0;
    virtual engine::Color FoamColor() const = 0;
    virtual WeatherWindData TreesWindData() const = 0;
    virtual WeatherWindData GrassWindData() const = 0;
    // Raised whenever the weather changes the sun's colour, with the new one; before WeatherDataUpdated.
    virtual engine::Event<const engine::Color&>& SunColorChanged() = 0;
    // Raised with the weather whenever any of its colours, winds or particles change.
    virtual engine::Event<ILevelWeather&>& WeatherDataUpdated() = 0;
    // Switches to the preset at once (the raid levels' weather); ignored while weather is switched off for the
    // game, unless the scene forces its weather.
    virtual void SetWeatherImmediate(WeatherData& weatherData) = 0;
    // Blends the colours from where they are to the preset's over `animationTime` seconds (none at 0 or less);
    // wind and particles change at once. Applied whether weather is switched off or not.
    virtual void SetWeatherSmooth(WeatherData& weatherData, float animationTime) = 0;
};

} // namespace Quorvane::Level::Weather
