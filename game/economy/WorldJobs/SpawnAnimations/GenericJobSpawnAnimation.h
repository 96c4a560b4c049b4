#pragma once

#include "engine/core/Ref.h"
#include "game/economy/WorldJobs/Contracts/SpawnAnimation.h"

#include <vector>

namespace engine
{
class ParticleSystem;
}

namespace Quorvane::GenericAnimations
{
class GenericAnimation;
}

namespace Quorvane::VFX
{
class InstancedParticleSystem;
}

namespace Quorvane::WorldJobs::SpawnAnimations
{

// A job's appearance: its spawn particles restart, the pooled ones play, and its generic animation plays.
class GenericJobSpawnAnimation final : public SpawnAnimation
{
public:
    void Show() override;

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    engine::Ref<GenericAnimations::GenericAnimation> _spawnAnimation;
    std::vector<engine::Ref<engine::ParticleSystem>> _spawnParticles;
    std::vector<engine::Ref<VFX::InstancedParticleSystem>> _instancedSpawnParticles;
};

} // namespace Quorvane::WorldJobs::SpawnAnimations
