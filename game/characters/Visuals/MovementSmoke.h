#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

namespace engine
{
class Object;
class ParticleSystem;
} // namespace engine

namespace Quorvane::Characters
{
class CharacterMovementBase;
}

namespace Quorvane::Characters::Visual
{

// The dust under a walking character: after the frame's work it sets how many particles each unit walked leaves
// and how big they start by the movement's speed (more and bigger while sprinting); it plays while the
// movement's logic is on.
class MovementSmoke final : public engine::Component
{
public:
    static constexpr float DEFAULT_MULTIPLIER = 1.0f;

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    // Both fields are required: a missing one is a configuration error.
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void OnMovementLogicEnabled(engine::Object& movement);
    void OnMovementLogicDisabled(engine::Object& movement);

    engine::Ref<engine::ParticleSystem> _particles;
    // The hero's direction movement; only the slots every movement has are read.
    engine::Ref<CharacterMovementBase> _movement;
    // Particles per unit walked at a standstill and at full speed. [Units: 1/wu] [Limit: >= 0]
    float _minSpeedEmission = 0.1f;
    float _maxSpeedEmission = 0.5f;
    // Emission factor while sprinting.
    float _sprintMultiplier = 2.0f;
    // The start size is picked between x and y: this pair when slow, the next at full speed. [Units: wu]
    engine::Vector2 _minSpeedSizeRange{0.1f, 0.3f};
    engine::Vector2 _maxSpeedSizeRange{0.3f, 1.0f};
    bool _subscribed = false;
};

} // namespace Quorvane::Characters::Visual
