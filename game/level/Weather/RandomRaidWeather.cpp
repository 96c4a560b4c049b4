/*
 * Picks one weather preset for a raid scene and plays it through the weather service and the
 * ambience player. Construct must run before Initialize, which reads the services, the raid count
 * and the custom preset stored there.
 */
#include "game/level/Weather/RandomRaidWeather.h"

#include "engine/serialize/FieldType.h"
#include "game/core/Audio/Contracts/IAmbientSFXPlayer.h"
#include "game/level/Weather/Contracts/ILevelWeather.h"
#include "game/level/Weather/Contracts/WeatherData.h"

#include <algorithm>

namespace Quorvane::Environment::Raid
{

void RandomRaidWeather::Construct(Level::Weather::ILevelWeather* levelWeather,
                                  Audio::IAmbientSFXPlayer* ambientSFXPlayer, int completedRaidsCount,
                                  Level::Weather::WeatherData* customStartWeather)
{
    _levelWeather.Reset(levelWeather);
    _ambientSFXPlayer.Reset(ambientSFXPlayer);
    // Keeps the count from going negative, since the size_t cast in Initialize would turn -1 into
    // a huge number.
    _completedRaidsCount = std::max(0, completedRaidsCount);
    _customStartWeather.Reset(customStartWeather);
}

void RandomRaidWeather::Initialize()
{
    Level::Weather::WeatherData* weather = _customStartWeather.Get();
    // With three entries and 7 completed raids, 7 % 3 = 1 picks the second; the emptiness test
    // also guards the modulo against zero.
    if (!weather && !_weathersToPlay.empty())
        weather = _weathersToPlay[static_cast<std::size_t>(_completedRaidsCount) % _weathersToPlay.size()].Get();
    _chosenWeather.Reset(weather);
    if (weather)
        PlayWeather(*weather);
}

void RandomRaidWeather::PlayWeather(Level::Weather::WeatherData& weatherData)
{
    if (Level::Weather::ILevelWeather* levelWeather = _levelWeather.Get())
        levelWeather->SetWeatherImmediate(weatherData);
    if (Audio::IAmbientSFXPlayer* ambience = _ambientSFXPlayer.Get())
        ambience->ChangeMainAmbianceTheme(weatherData.AmbianceSoundType());
}

void RandomRaidWeather::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_weathersToPlay", _weathersToPlay);
}

} // namespace Quorvane::Environment::Raid
