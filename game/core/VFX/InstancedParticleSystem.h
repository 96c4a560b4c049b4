#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "game/core/VFX/Contracts/ParticlesType.h"

#include <vector>

namespace Quorvane::VFX
{

// A place where a designer wants a pooled effect played: at its own world pose, tinted by its colour.
class InstancedParticleSystem final : public engine::Component
{
public:
    // Through the scene's particles player.
    void Play();
    static void PlayMultiple(const std::vector<engine::Ref<InstancedParticleSystem>>& particleSystems);

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    engine::Color _color = engine::Color::White();
    ParticlesType _particlesType = ParticlesType::None;
};

} // namespace Quorvane::VFX
