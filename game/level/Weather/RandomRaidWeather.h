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

// A raid scene's weather, changing with each replay: the raid's custom start weather when it has one, else the
// list's entry at the completed count modulo its length; an empty list keeps the scene's weather.
class RandomRaidWeather final : public engine::Component
{
public:
    void Construct(ILevelWeather* levelWeather, Audio::IAmbientSFXPlayer* ambientSFXPlayer, int completedRaidsCount,
                   WeatherData* customStartWeather);
    void Initialize();
    // Sets the weather at once and switches the ambience to the weather's own.
    void PlayWeather(WeatherData& weatherData);

    // Null when none was picked.
    WeatherData* ChosenWeather() const { return _chosenWeather.Get(); }

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    std::vector<engine::Ref<WeatherData>> _weathersToPlay;
    engine::Ref<ILevelWeather> _levelWeather;
    engine::Ref<Audio::IAmbientSFXPlayer> _ambientSFXPlayer;
    int _completedRaidsCount = 0;
    engine::Ref<WeatherData> _customStartWeather;
    engine::Ref<WeatherData> _chosenWeather;
};

} // namespace Quorvane::Level::Weather
