#pragma once

#include "game/level/Weather/WeatherVisualUpdater.h"
#include "game/level/Weather/WindDataType.h"

namespace Quorvane::Level::Weather
{

// Gives its copies one of the weather's winds: "_WindStrength" and "_WindSpeed".
class WindVisualUpdater final : public WeatherVisualUpdater
{
public:
    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void OnInitialized(ILevelWeather& levelWeather) override;
    std::string_view TypeName() const override { return "WindVisualUpdater"; }

private:
    void OnWeatherDataUpdated(ILevelWeather& levelWeather);

    WindDataType _windType = WindDataType::TreeWind;
    int _windStrenghtId = 0;
    int _windSpeedId = 0;
};

} // namespace Quorvane::Level::Weather
