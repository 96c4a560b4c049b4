#include "game/level/Weather/RandomRaidWeather.h"

#include "engine/serialize/FieldType.h"
#include "game/core/Audio/Contracts/IAmbientSFXPlayer.h"
#include "game/level/Weather/Contracts/ILevelWeather.h"

#include <algorithm>
#include <utility>

namespace Quorvane::Level::Weather
{

void RandomRaidWeather::Construct(ILevelWeather* levelWeather, Audio::IAmbientSFXPlayer* ambientSFXPlayer,
                                  int completedRaidsCount, std::string customStartWeather)
{
    _levelWeather.Reset(levelWeather);
    _ambientSFXPlayer.Reset(ambientSFXPlayer);
    _completedRaidsCount = std::max(0, completedRaidsCount);
    _customStartWeather = std::move(customStartWeather);
}

void RandomRaidWeather::Initialize()
{
    if (!_customStartWeather.empty())
        _chosenWeather = _customStartWeather;
    else if (!_weathers.empty())
        _chosenWeather = _weathers[static_cast<std::size_t>(_completedRaidsCount) % _weathers.size()];
}

void RandomRaidWeather::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_weathers", _weathers);
}

} // namespace Quorvane::Level::Weather
