#pragma once

#include "engine/core/Ref.h"
#include "game/core/Helpers/Contracts/LocalTransformData.h"

namespace engine
{
class FieldVisitor;
class ParticleSystem;
} // namespace engine

namespace Quorvane::Level::Weather
{

// One particle system a weather carries with the main camera (falling rain).
class WeatherConstantParticles
{
public:
    engine::ParticleSystem* ParticlesPrefab() const { return _particlesPrefab.Get(); }
    // Its pose relative to the main camera.
    const LocalTransformData& PositionFromCamera() const { return _positionFromCamera; }
    // How long a stopped system lives on, its particles falling out. [Units: s]
    float DelayBeforeDestroy() const { return _delayBeforeDestroy; }

    void Reflect(engine::FieldVisitor& visitor);

private:
    engine::Ref<engine::ParticleSystem> _particlesPrefab;
    LocalTransformData _positionFromCamera = LocalTransformData::Default();
    float _delayBeforeDestroy = 0.0f;
};

} // namespace Quorvane::Level::Weather
