#pragma once

#include "engine/core/Ref.h"
#include "game/characters/Characters/HandInstrument.h"

namespace engine
{
class ParticleSystem;
}

namespace Quorvane::Characters
{

// A hand instrument with an effect of its own (sparks of a pick, drops of a watering can) that plays while its
// additional effects are on.
class ParticlesHandInstrument final : public HandInstrument
{
public:
    void ActivateAdditionalEffects() override;
    void DeactivateAdditionalEffects() override;

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    engine::Ref<engine::ParticleSystem> _particles;
};

} // namespace Quorvane::Characters
