/*
 * Visits the base asset's fields first, then the preset's own sound, colours, winds and particle
 * lists, each under the name of its private member.
 */
#include "game/level/Weather/Contracts/WeatherData.h"

#include "engine/serialize/FieldType.h"

namespace Quorvane::Level::Weather
{

void WeatherData::Reflect(engine::FieldVisitor& visitor)
{
    engine::Asset::Reflect(visitor);
    visitor("_ambianceSoundType", _ambianceSoundType);
    visitor("_weatherColors", _weatherColors);
    visitor("_treesWindData", _treesWindData);
    visitor("_grassWindData", _grassWindData);
    visitor("_particles", _particles);
    visitor("_constantParticles", _constantParticles);
}

} // namespace Quorvane::Level::Weather
