#pragma once

#include "engine/math/Vector.h"
#include "engine/physics/LayerMask.h"
#include "game/core/VFX/Contracts/ParticlesType.h"

namespace engine
{
class FieldVisitor;
}

namespace Quorvane::Level::Weather
{

// One kind of ground particle a weather spawns around the point the camera looks at (rain splashes).
class WeatherParticlesData
{
public:
    VFX::ParticlesType Particles() const { return _particles; }
    // Added to the point hit. [Units: wu]
    engine::Vector3 Offset() const { return _offset; }
    engine::Quaternion DefaultRotation() const { return _defaultRotation; }
    // The range of the random turn about the vertical. [Units: degrees]
    engine::Vector2 MinMaxRandomRotation() const { return _minMaxRandomRotation; }
    // Min + (max - min) x v with one uniform random v in [0, 1] for all three axes.
    engine::Vector3 RandomScale() const;
    // The surfaces they may land on; none: they never spawn.
    engine::LayerMask HitLayer() const { return _hitLayer; }
    // [Units: s]
    float DelayBetweenSpawn() const { return _delayBetweenSpawn; }

    void Reflect(engine::FieldVisitor& visitor);

private:
    VFX::ParticlesType _particles = VFX::ParticlesType::WaterSplashSmall;
    engine::Vector3 _offset{0.0f, 0.15f, 0.0f};
    engine::Quaternion _defaultRotation{1.0f, 0.0f, 0.0f, 0.0f};
    engine::Vector2 _minMaxRandomRotation{0.0f, 360.0f};
    engine::Vector3 _minScale{0.5f, 0.5f, 0.5f};
    engine::Vector3 _maxScale{1.0f, 1.0f, 1.0f};
    engine::LayerMask _hitLayer;
    float _delayBetweenSpawn = 0.1f;
};

} // namespace Quorvane::Level::Weather
