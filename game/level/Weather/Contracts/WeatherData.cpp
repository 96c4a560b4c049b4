#include "game/level/Weather/Contracts/WeatherData.h"

#include "engine/serialize/FieldType.h"

namespace Quorvane::Level::Weather
{

void WeatherData::Reflect(engine::FieldVisitor& visitor)
{
    engine::Asset::Reflect(visitor);
    visitor("_ambianceSoundType", _ambianceSoundType);
}

} // namespace Quorvane::Level::Weather
