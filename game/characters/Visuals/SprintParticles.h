#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine
{
class ParticleSystem;
}

namespace Quorvane::Characters
{
class CharacterMovementBase;
}

namespace Quorvane::Characters::Visual
{

// A burst of dust thrown backward each time the character starts sprinting; the particles of an earlier burst
// that are still alive stay.
class SprintParticles final : public engine::Component
{
public:
    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    // Both fields are required: a missing one is a configuration error.
    void Start() override;
    void OnDestroy() override;

private:
    void OnSprintingStarted(CharacterMovementBase& movement);

    // The hero's direction movement; only the slots every movement has are read.
    engine::Ref<CharacterMovementBase> _directionMovement;
    engine::Ref<engine::ParticleSystem> _particles;
    bool _subscribed = false;
};

} // namespace Quorvane::Characters::Visual
