/*
 * Holds the weather now in force and pushes it to the sun light, the ambient light, the particles
 * player and event subscribers. Immediate and smooth changes both pass through UpdateWeatherData,
 * which stores the preset's state and publishes it. A smooth change passes the present colours
 * there, and Update then moves them to the target frame by frame, publishing at each step.
 */
#include "game/level/Weather/LevelWeather.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSystem.h"
#include "engine/serialize/FieldType.h"
#include "game/core/Camera/Contracts/IMainCameraProvider.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/core/VFX/Contracts/IInstancedParticlesPlayer.h"

namespace Quorvane::Level::Weather
{

void LevelWeather::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_forceUpdateWeather", _forceUpdateWeather);
    visitor("_default", _default);
    visitor("_particlesPlayer", _particlesPlayer);
    visitor("_sun", _sun);
}

void LevelWeather::Construct(VFX::IInstancedParticlesPlayer& particlesPlayer,
                             CameraStuff::IMainCameraProvider& mainCameraProvider, bool weatherEnabled)
{
    _weatherIsEnabled = weatherEnabled;
    _particlesPlayer.Construct(particlesPlayer, mainCameraProvider, *this);
}

void LevelWeather::Initialize()
{
    WeatherData* preset = _default.Get();
    if (!preset)
        Helpers::ThrowMisconfigured(*this, "LevelWeather", "has no _default weather preset");
    UpdateWeatherData(*preset, preset->WeatherColors());
}

void LevelWeather::SetWeatherImmediate(WeatherData& weatherData)
{
    if (_weatherIsEnabled || _forceUpdateWeather)
        UpdateWeatherData(weatherData, weatherData.WeatherColors());
}

void LevelWeather::SetWeatherSmooth(WeatherData& weatherData, float animationTime)
{
    // Starting from the present colours lets a new blend take over halfway through an old one
    // without a jump.
    _startColors = _currentColors;
    _targetColors = weatherData.WeatherColors();
    _passedTime = 0.0f;
    _animationTime = animationTime;
    UpdateWeatherData(weatherData, _currentColors);
}

void LevelWeather::Update()
{
    const float dt = engine::Time::DeltaTime();
    _particlesPlayer.Update(dt);
    // Comes before the blend step, so in a frame with both, the blended colours are published last
    // and stay.
    if (_forceUpdateWeather)
        if (WeatherData* preset = _default.Get())
            SetWeatherImmediate(*preset);
    if (_passedTime < _animationTime && _animationTime > 0.0f)
    {
        _passedTime += dt;
        // With a 2 s blend, 1.9 s passed and a 0.2 s frame, 2.1 / 2 = 1.05 is clamped to 1, so the
        // blend ends on the target.
        const float t = engine::Mathf::Clamp01(_passedTime / _animationTime);
        _currentColors = WeatherColors::Lerp(_startColors, _targetColors, t);
        Publish();
    }
}

void LevelWeather::UpdateWeatherData(WeatherData& weatherData, const WeatherColors& colors)
{
    _currentWeather.Reset(&weatherData);
    _currentColors = colors;
    _currenTreesWindData = weatherData.TreesWindData();
    _currentGrassWindData = weatherData.GrassWindData();
    _particlesPlayer.SetParticlesToPlay(weatherData.Particles());
    _particlesPlayer.SetConstantParticlesToPlay(weatherData.ConstantParticles());
    // Comes last because subscribers read colours and winds back through the getters and must find
    // the new ones.
    Publish();
}

void LevelWeather::Publish()
{
    // The light and the render module are optional; the events are raised without them.
    if (engine::Light* sun = _sun.Get())
        sun->SetColor(_currentColors.SunColor);
    if (engine::RenderSystem* render = GetEngine().FindModule<engine::RenderSystem>())
        render->SetAmbientLight(_currentColors.AmbientColor);
    _sunColorChanged.Raise(_currentColors.SunColor);
    _weatherDataUpdated.Raise(*this);
}

} // namespace Quorvane::Level::Weather
