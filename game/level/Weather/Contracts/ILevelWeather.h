#pragma once

#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "game/core/ServiceLocator/Contracts/ILevelService.h"

namespace Quorvane::Level::Weather
{

class WeatherData;

// The scene's weather as characters see it: the sun's colour.
class ILevelWeather : public ILevelService
{
public:
    virtual engine::Color SunColor() const = 0;
    // Raised whenever the weather changes the sun's colour, with the new one.
    virtual engine::Event<const engine::Color&>& SunColorChanged() = 0;
    // Switches to the preset at once (the raid levels' weather).
    virtual void SetWeatherImmediate(WeatherData& weatherData) = 0;
};

} // namespace Quorvane::Level::Weather
