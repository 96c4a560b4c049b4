#pragma once

#include "engine/core/Ref.h"
#include "game/core/VFX/Contracts/ParticlesType.h"
#include "game/level/Progression/Contracts/ProgressionAction.h"

#include <vector>

namespace Quorvane::VFX
{
class IInstancedParticlesPlayer;
}

namespace Quorvane::Level::Progression::Actions
{

// Plays each listed effect at the action's own place, turned and scaled as it is.
class PlayInstancedParticlesProgressionAction final : public Quorvane::Progression::ProgressionAction
{
public:
    void Construct() override;
    void Initialize() override {}
    void InvokeAction() override;

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    std::vector<VFX::ParticlesType> _particlesToPlay;
    engine::Ref<VFX::IInstancedParticlesPlayer> _particlesPlayer;
};

} // namespace Quorvane::Level::Progression::Actions
