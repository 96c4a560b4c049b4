/*
 * Copies the weather's shallow, deep and foam colours into each material copy whenever the weather
 * is published. Initialization looks up the property ids, makes sure every copy has the three
 * properties, subscribes, and then calls the handler itself for the first colours.
 */
#include "game/level/Weather/WaterVisualUpdater.h"

#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "game/level/Weather/Contracts/ILevelWeather.h"

namespace Quorvane::Level::Weather
{

void WaterVisualUpdater::OnInitialized(ILevelWeather& levelWeather)
{
    _shallowPropertyId = engine::Shader::PropertyToID(engine::ShaderProperty::ShallowWater);
    _deepPropertyId = engine::Shader::PropertyToID(engine::ShaderProperty::DeepWater);
    _foamPropertyId = engine::Shader::PropertyToID(engine::ShaderProperty::FoamColor);
    // Written by id every update: each copy gets the properties once by name.
    for (std::size_t i = 0; i < MaterialsCount(); ++i)
    {
        engine::Material& copy = MaterialAt(i);
        // White is only a placeholder for a copy lacking the property; the handler call below
        // overwrites it before this method returns.
        for (std::string_view name : {engine::ShaderProperty::ShallowWater, engine::ShaderProperty::DeepWater,
                                      engine::ShaderProperty::FoamColor})
            if (!copy.HasProperty(name))
                copy.SetColor(name, engine::Color::White());
    }
    levelWeather.WeatherDataUpdated().Subscribe(this, &WaterVisualUpdater::OnWeatherDataUpdated);
    OnWeatherDataUpdated(levelWeather);
}

void WaterVisualUpdater::OnWeatherDataUpdated(ILevelWeather& levelWeather)
{
    const engine::Color shallow = levelWeather.ShallowWaterColor();
    const engine::Color deep = levelWeather.DeepWaterColor();
    const engine::Color foam = levelWeather.FoamColor();
    for (std::size_t i = MaterialsCount(); i-- > 0;)
    {
        engine::Material& copy = MaterialAt(i);
        // The weather's colours replace the old ones outright, so no starting colours need
        // keeping.
        copy.SetColor(_shallowPropertyId, shallow);
        copy.SetColor(_deepPropertyId, deep);
        copy.SetColor(_foamPropertyId, foam);
    }
}

} // namespace Quorvane::Level::Weather
