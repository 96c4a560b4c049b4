/*
 * Multiplies the remembered starting colour of each material copy by the weather's sun colour
 * whenever the weather is published. Initialization records those colours, subscribes, then runs
 * the handler once so the copies match the current weather straight away.
 */
#include "game/level/Weather/ColorTintVisualUpdater.h"

#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "game/level/Weather/Contracts/ILevelWeather.h"

namespace Quorvane::Level::Weather
{

void ColorTintVisualUpdater::OnInitialized(ILevelWeather& levelWeather)
{
    _colorProperty = engine::Shader::PropertyToID(engine::ShaderProperty::BaseColor);
    const int rampProperty = engine::Shader::PropertyToID(engine::ShaderProperty::HighlightRampSmoothAndThreshold);
    _defaultMaterialColors.clear();
    // Runs upward so that _defaultMaterialColors[i] belongs to MaterialAt(i), which the handler
    // relies on.
    for (std::size_t i = 0; i < MaterialsCount(); ++i)
    {
        engine::Material& copy = MaterialAt(i);
        const engine::Color initial = copy.GetColor(_colorProperty, engine::Color::White());
        if (!copy.HasProperty(_colorProperty))
            copy.SetColor(engine::ShaderProperty::BaseColor, initial); // once by name; by id from then on
        _defaultMaterialColors.push_back(initial);
        if (copy.HasProperty(rampProperty))
        {
            engine::Vector4 ramp = copy.GetVector(rampProperty, engine::Vector4{0.0f});
            ramp.z *= 0.5f;
            copy.SetVector(rampProperty, ramp);
        }
    }
    levelWeather.WeatherDataUpdated().Subscribe(this, &ColorTintVisualUpdater::OnWeatherDataUpdated);
    OnWeatherDataUpdated(levelWeather);
}

void ColorTintVisualUpdater::OnWeatherDataUpdated(ILevelWeather& levelWeather)
{
    const engine::Color sun = levelWeather.SunColor();
    // Starts from the stored colour, not the present one, so repeated updates don't compound: 0.5
    // under a sun of 0.8 gives 0.4 each time.
    for (std::size_t i = MaterialsCount(); i-- > 0;)
        MaterialAt(i).SetColor(_colorProperty, _defaultMaterialColors[i] * sun);
}

} // namespace Quorvane::Level::Weather
