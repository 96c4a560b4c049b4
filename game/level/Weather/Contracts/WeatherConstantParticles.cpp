/*
 * Hands the prefab, camera-relative pose and destroy delay of a camera-carried particle system to
 * a field visitor, each under its member's name.
 */
#include "game/level/Weather/Contracts/WeatherConstantParticles.h"

#include "engine/render/ParticleSystem.h"
#include "engine/serialize/FieldType.h"

namespace Quorvane::Level::Weather
{

void WeatherConstantParticles::Reflect(engine::FieldVisitor& visitor)
{
    visitor("_particlesPrefab", _particlesPrefab);
    visitor("_positionFromCamera", _positionFromCamera);
    visitor("_delayBeforeDestroy", _delayBeforeDestroy);
}

} // namespace Quorvane::Level::Weather
