#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine
{
class ParticleSystem;
}

namespace Quorvane::WorldJobs
{
class WorldJob;
}

namespace Quorvane::WorldJobs::VisualResults
{
class PlayParticlesAtThisPositionResult;
}

namespace Quorvane::WorldJobs::JobAdditions
{

// Gives the listed particle results the particle system of the job's chosen look, once the job has started.
class ChangeParticlesOnJobVariant final : public engine::Component
{
public:
    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void Start() override;

private:
    void OnJobStarted(WorldJob& job);
    void Apply(const WorldJob& job);

    engine::Ref<WorldJob> _mainJob;
    std::vector<engine::Ref<engine::ParticleSystem>> _particleVariants;
    std::vector<engine::Ref<VisualResults::PlayParticlesAtThisPositionResult>> _playParticlesVisualResults;
};

} // namespace Quorvane::WorldJobs::JobAdditions
