/*
 * Draws a random scale for one ground particle and lists its spawn settings for a field visitor.
 */
#include "game/level/Weather/Contracts/WeatherParticlesData.h"

#include "engine/core/Random.h"
#include "engine/serialize/FieldType.h"

namespace Quorvane::Level::Weather
{

engine::Vector3 WeatherParticlesData::RandomScale() const
{
    // One draw serves all axes, so they grow together: 0.5 to 1.0 with a draw of 0.4 gives 0.7 on
    // each.
    return _minScale + (_maxScale - _minScale) * engine::Random::Value();
}

void WeatherParticlesData::Reflect(engine::FieldVisitor& visitor)
{
    visitor("_particles", _particles);
    visitor("_offset", _offset);
    visitor("_defaultRotation", _defaultRotation);
    visitor("_minMaxRandomRotation", _minMaxRandomRotation);
    visitor("_minScale", _minScale);
    visitor("_maxScale", _maxScale);
    visitor("_hitLayer", _hitLayer);
    visitor("_delayBetweenSpawn", _delayBetweenSpawn);
}

} // namespace Quorvane::Level::Weather
