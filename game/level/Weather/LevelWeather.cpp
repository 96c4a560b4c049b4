#include "game/level/Weather/LevelWeather.h"

#include "engine/serialize/FieldType.h"
#include "game/core/Camera/Contracts/IMainCameraProvider.h"
#include "game/core/VFX/Contracts/IInstancedParticlesPlayer.h"
#include "game/level/Weather/Contracts/WeatherData.h"

namespace Quorvane::Level::Weather
{

void LevelWeather::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_defaultSunColor", _defaultSunColor);
}

void LevelWeather::Construct(VFX::IInstancedParticlesPlayer& particlesPlayer,
                             CameraStuff::IMainCameraProvider& mainCameraProvider, bool weatherEnabled)
{
    _particlesPlayer = engine::Ref<VFX::IInstancedParticlesPlayer>(particlesPlayer);
    _mainCameraProvider = engine::Ref<CameraStuff::IMainCameraProvider>(mainCameraProvider);
    _weatherEnabled = weatherEnabled;
}

void LevelWeather::Initialize()
{
    _sunColor = _defaultSunColor;
    _sunColorChanged.Raise(_sunColor);
}

void LevelWeather::SetWeatherImmediate(WeatherData& weatherData)
{
    if (_weatherEnabled)
        _currentWeather.Reset(&weatherData);
}

} // namespace Quorvane::Level::Weather
