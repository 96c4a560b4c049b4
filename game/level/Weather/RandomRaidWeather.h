#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

namespace Quorvane::Audio
{
class IAmbientSFXPlayer;
}

namespace Quorvane::Level::Weather
{
class ILevelWeather;
class WeatherData;
} // namespace Quorvane::Level::Weather

namespace Quorvane::Environment::Raid
{

// A raid scene's weather, changing with each replay: the raid's custom start weather when it has one, else the
// list's entry at the completed count modulo its length; an empty list keeps the scene's weather.
class RandomRaidWeather final : public engine::Component
{
public:
    void Construct(Level::Weather::ILevelWeather* levelWeather, Audio::IAmbientSFXPlayer* ambientSFXPlayer,
                   int completedRaidsCount, Level::Weather::WeatherData* customStartWeather);
    void Initialize();
    // Sets the weather at once and switches the ambience to the weather's own.
    void PlayWeather(Level::Weather::WeatherData& weatherData);

    // Null when none was picked.
    Level::Weather::WeatherData* ChosenWeather() const { return _chosenWeather.Get(); }

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    std::vector<engine::Ref<Level::Weather::WeatherData>> _weathersToPlay;
    engine::Ref<Level::Weather::ILevelWeather> _levelWeather;
    engine::Ref<Audio::IAmbientSFXPlayer> _ambientSFXPlayer;
    int _completedRaidsCount = 0;
    engine::Ref<Level::Weather::WeatherData> _customStartWeather;
    engine::Ref<Level::Weather::WeatherData> _chosenWeather;
};

} // namespace Quorvane::Environment::Raid
