#pragma once

#include "engine/core/Ref.h"
#include "game/economy/WorldJobs/Contracts/VisualResult.h"

namespace engine
{
class ParticleSystem;
}

namespace Quorvane::WorldJobs::VisualResults
{

// Moves the particle system (a sibling node) to this result's local pose and plays it; completes at once.
class PlayParticlesAtThisPositionResult final : public VisualResult
{
public:
    void UpdateVisualAnimation(float) override {}
    void Play() override;
    engine::ParticleSystem* Particles() const { return _particles.Get(); }
    void SetParticles(engine::ParticleSystem* particles);

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void OnInitialized() override {}

private:
    engine::Ref<engine::ParticleSystem> _particles;
};

} // namespace Quorvane::WorldJobs::VisualResults
