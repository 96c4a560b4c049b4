#pragma once

#include "engine/core/Ref.h"
#include "game/economy/WorldJobs/Contracts/VisualResult.h"

namespace engine
{
class ParticleSystem;
}

namespace Quorvane::WorldJobs::VisualResults
{

// Restarts a particle system with its children; completes once none of them is alive any more.
class PlayParticlesResult final : public VisualResult
{
public:
    void UpdateVisualAnimation(float deltaTime) override;
    void Play() override;

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void OnInitialized() override {}

private:
    engine::Ref<engine::ParticleSystem> _particles;
};

} // namespace Quorvane::WorldJobs::VisualResults
