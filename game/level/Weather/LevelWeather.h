#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "game/level/Weather/Contracts/ILevelWeather.h"
#include "game/level/Weather/Contracts/WeatherColors.h"
#include "game/level/Weather/Contracts/WeatherData.h"
#include "game/level/Weather/WeatherParticlesPlayer.h"

namespace engine
{
class Light;
}

namespace Quorvane::CameraStuff
{
class IMainCameraProvider;
}

namespace Quorvane::VFX
{
class IInstancedParticlesPlayer;
}

namespace Quorvane::Level::Weather
{

// The scene's weather: applies its `_default` preset at Initialize, then changes at once or blends to other
// presets. Applying a preset sets the colours, the winds and the particles, colours the `_sun` light and the
// ambient light, and raises SunColorChanged, then WeatherDataUpdated. With weather switched off for the game
// (Construct's flag, the remote switch) only the default and smooth changes are applied.
class LevelWeather final : public engine::Component, public ILevelWeather
{
public:
    void Construct(VFX::IInstancedParticlesPlayer& particlesPlayer,
                   CameraStuff::IMainCameraProvider& mainCameraProvider, bool weatherEnabled);
    // Applies `_default`, whatever the switch says; a scene without one is misconfigured (throws).
    void Initialize();

    engine::Color SunColor() const override { return _currentColors.SunColor; }
    engine::Color ShallowWaterColor() const override { return _currentColors.ShallowWaterColor; }
    engine::Color DeepWaterColor() const override { return _currentColors.DeepWaterColor; }
    engine::Color FoamColor() const override { return _currentColors.FoamColor; }
    engine::Color AmbientColor() const { return _currentColors.AmbientColor; }
    WeatherWindData TreesWindData() const override { return _currenTreesWindData; }
    WeatherWindData GrassWindData() const override { return _currentGrassWindData; }
    engine::Event<const engine::Color&>& SunColorChanged() override { return _sunColorChanged; }
    engine::Event<ILevelWeather&>& WeatherDataUpdated() override { return _weatherDataUpdated; }
    bool WeatherEnabled() const { return _weatherIsEnabled; }
    // Ignored while the remote switch is off, unless `_forceUpdateWeather`; a running blend goes on.
    void SetWeatherImmediate(WeatherData& weatherData) override;
    void SetWeatherSmooth(WeatherData& weatherData, float animationTime) override;
    // The preset applied last.
    WeatherData* CurrentWeather() const { return _currentWeather.Get(); }
    const WeatherParticlesPlayer& ParticlesPlayer() const { return _particlesPlayer; }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    // The particles, the forced default, then one step of a running blend.
    void Update() override;

private:
    void UpdateWeatherData(WeatherData& weatherData, const WeatherColors& colors);
    void Publish();

    bool _forceUpdateWeather = false;
    engine::Ref<WeatherData> _default;
    WeatherParticlesPlayer _particlesPlayer;
    engine::Ref<engine::Light> _sun;
    bool _weatherIsEnabled = true;
    WeatherColors _startColors;
    WeatherColors _targetColors;
    float _passedTime = 0.0f;    // [Units: s]
    float _animationTime = 0.0f; // [Units: s]
    WeatherColors _currentColors;
    WeatherWindData _currenTreesWindData;
    WeatherWindData _currentGrassWindData;
    engine::Ref<WeatherData> _currentWeather;
    engine::Event<const engine::Color&> _sunColorChanged;
    engine::Event<ILevelWeather&> _weatherDataUpdated;
};

} // namespace Quorvane::Level::Weather
