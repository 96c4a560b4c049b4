#pragma once

#include "engine/core/Ref.h"
#include "game/economy/WorldJobs/Contracts/UninterruptedAnimation.h"

#include <vector>

namespace engine
{
class ParticleSystem;
}

namespace Quorvane::WorldJobs::VisualResults::UninterruptedAnimations
{

// Particles that run while a timed state is worked: restarted on play, stopped on stop and reset.
class UninterruptedParticlesAnimation final : public UninterruptedAnimation
{
public:
    void Initialize() override {}
    void ResetAnimation() override { StopAll(); }
    void PlayAnimation() override;
    void StopAnimation() override { StopAll(); }
    void SetAnimationSpeedMultiplier(float) override {}

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    void StopAll();

    std::vector<engine::Ref<engine::ParticleSystem>> _allParticles;
    engine::Ref<engine::ParticleSystem> _particles;
};

} // namespace Quorvane::WorldJobs::VisualResults::UninterruptedAnimations
