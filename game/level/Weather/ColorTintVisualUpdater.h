#pragma once

#include "engine/math/Color.h"
#include "game/level/Weather/WeatherVisualUpdater.h"

#include <vector>

namespace Quorvane::Level::Weather
{

// Tints its copies' "_BaseColor" by the sun: each copy's own first colour times the sun colour, alpha too. Its
// copies' toon ramp ("_HighlightRampSmoothAndThreshold") has its lit side's strength (z) halved, once.
class ColorTintVisualUpdater final : public WeatherVisualUpdater
{
protected:
    void OnInitialized(ILevelWeather& levelWeather) override;
    std::string_view TypeName() const override { return "ColorTintVisualUpdater"; }

private:
    void OnWeatherDataUpdated(ILevelWeather& levelWeather);

    std::vector<engine::Color> _defaultMaterialColors;
    int _colorProperty = 0;
};

} // namespace Quorvane::Level::Weather
