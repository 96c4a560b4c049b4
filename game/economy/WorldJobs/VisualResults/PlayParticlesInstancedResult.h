#pragma once

#include "engine/core/Ref.h"
#include "game/core/VFX/Contracts/ParticlesType.h"
#include "game/economy/WorldJobs/Contracts/VisualResult.h"

namespace Quorvane::VFX
{
class IInstancedParticlesPlayer;
}

namespace Quorvane::WorldJobs::VisualResults
{

// Plays a pooled particle effect of the type at this result's pose; completes at once.
class PlayParticlesInstancedResult final : public VisualResult
{
public:
    void UpdateVisualAnimation(float) override {}
    void Play() override;

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void OnInitialized() override;

private:
    VFX::ParticlesType _particlesType{};
    engine::Ref<VFX::IInstancedParticlesPlayer> _particlesPlayer;
};

} // namespace Quorvane::WorldJobs::VisualResults
