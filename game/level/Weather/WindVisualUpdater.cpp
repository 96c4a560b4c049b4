/*
 * Feeds the tree or grass wind to the material copies that the base class has made. OnInitialized
 * resolves the property ids, makes sure the copies hold both properties, then subscribes and
 * applies the current wind; later weather updates run the same handler.
 */
#include "game/level/Weather/WindVisualUpdater.h"

#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/serialize/FieldType.h"
#include "game/level/Weather/Contracts/ILevelWeather.h"

namespace Quorvane::Level::Weather
{

void WindVisualUpdater::Reflect(engine::FieldVisitor& visitor)
{
    WeatherVisualUpdater::Reflect(visitor);
    visitor("_windType", _windType);
}

void WindVisualUpdater::OnInitialized(ILevelWeather& levelWeather)
{
    _windStrenghtId = engine::Shader::PropertyToID(engine::ShaderProperty::WindStrength);
    _windSpeedId = engine::Shader::PropertyToID(engine::ShaderProperty::WindSpeed);
    // Written by id every update: each copy gets the properties once by name.
    for (std::size_t i = 0; i < MaterialsCount(); ++i)
    {
        engine::Material& copy = MaterialAt(i);
        // A missing property is added at 0, while one the source material already had keeps its
        // value until the first wind is written.
        for (std::string_view name : {engine::ShaderProperty::WindStrength, engine::ShaderProperty::WindSpeed})
            if (!copy.HasProperty(name))
                copy.SetFloat(name, 0.0f);
    }
    levelWeather.WeatherDataUpdated().Subscribe(this, &WindVisualUpdater::OnWeatherDataUpdated);
    // Called once by hand, so the copies have the present wind without waiting for the next
    // update.
    OnWeatherDataUpdated(levelWeather);
}

void WindVisualUpdater::OnWeatherDataUpdated(ILevelWeather& levelWeather)
{
    const WeatherWindData wind =
        _windType == WindDataType::TreeWind ? levelWeather.TreesWindData() : levelWeather.GrassWindData();
    for (std::size_t i = MaterialsCount(); i-- > 0;)
    {
        MaterialAt(i).SetFloat(_windStrenghtId, wind.Strength);
        MaterialAt(i).SetFloat(_windSpeedId, wind.Speed);
    }
}

} // namespace Quorvane::Level::Weather
