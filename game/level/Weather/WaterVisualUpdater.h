#pragma once

#include "game/level/Weather/WeatherVisualUpdater.h"

namespace Quorvane::Level::Weather
{

// Gives its copies the weather's water colours: "_ShallowWater", "_DeepWater" and "_FoamColor".
class WaterVisualUpdater final : public WeatherVisualUpdater
{
protected:
    void OnInitialized(ILevelWeather& levelWeather) override;
    std::string_view TypeName() const override { return "WaterVisualUpdater"; }

private:
    void OnWeatherDataUpdated(ILevelWeather& levelWeather);

    int _shallowPropertyId = 0;
    int _deepPropertyId = 0;
    int _foamPropertyId = 0;
};

} // namespace Quorvane::Level::Weather
