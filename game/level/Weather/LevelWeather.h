#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "game/level/Weather/Contracts/ILevelWeather.h"
#include "game/level/Weather/Contracts/WeatherData.h"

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

// The scene's weather. So far only its default sun colour, applied at Initialize; changes beyond the default
// weather need the remote switch that Construct is handed.
class LevelWeather final : public engine::Component, public ILevelWeather
{
public:
    void Construct(VFX::IInstancedParticlesPlayer& particlesPlayer,
                   CameraStuff::IMainCameraProvider& mainCameraProvider, bool weatherEnabled);
    void Initialize();

    engine::Color SunColor() const override { return _sunColor; }
    engine::Event<const engine::Color&>& SunColorChanged() override { return _sunColorChanged; }
    bool WeatherEnabled() const { return _weatherEnabled; }
    // Ignored while the remote switch is off.
    void SetWeatherImmediate(WeatherData& weatherData) override;
    WeatherData* CurrentWeather() const { return _currentWeather.Get(); }

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    engine::Color _defaultSunColor{1.0f, 1.0f, 1.0f, 1.0f};

    engine::Ref<VFX::IInstancedParticlesPlayer> _particlesPlayer;
    engine::Ref<CameraStuff::IMainCameraProvider> _mainCameraProvider;
    bool _weatherEnabled = false;
    engine::Ref<WeatherData> _currentWeather;
    engine::Color _sunColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Event<const engine::Color&> _sunColorChanged;
};

} // namespace Quorvane::Level::Weather
