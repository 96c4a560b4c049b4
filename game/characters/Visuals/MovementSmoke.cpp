/*
 * Drives a particle system from a movement component. Start checks both references and subscribes
 * to the movement's logic events, which play and stop the particles; LateUpdate does not depend on
 * those events and rewrites emission rate and start size from the current movement. OnDestroy
 * undoes the subscription, and _subscribed tells it whether Start got that far.
 */
#include "game/characters/Visuals/MovementSmoke.h"

#include "engine/math/Vec.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleValues.h"
#include "engine/serialize/FieldType.h"
#include "game/characters/Movement/Contracts/CharacterMovementBase.h"
#include "game/core/Helpers/Misconfigured.h"

#include <algorithm>

namespace Quorvane::Characters::Visual
{

void MovementSmoke::Start()
{
    if (!_particles)
        Helpers::ThrowMisconfigured(*this, "MovementSmoke", "has no _particles");
    CharacterMovementBase* movement = _movement.Get();
    if (!movement)
        Helpers::ThrowMisconfigured(*this, "MovementSmoke", "has no _movement");
    movement->LogicBecameEnabled().Add<&MovementSmoke::OnMovementLogicEnabled>(*this);
    movement->LogicBecameDisabled().Add<&MovementSmoke::OnMovementLogicDisabled>(*this);
    _subscribed = true;
}

void MovementSmoke::LateUpdate()
{
    engine::ParticleSystem* particles = _particles.Get();
    const CharacterMovementBase* movement = _movement.Get();
    if (!particles || !movement)
        return;
    // The blend factor, 0 at a standstill and 1 at full speed; the clamp keeps the blends below
    // within their minimum and maximum when the product exceeds 1.
    const float t =
        std::clamp(engine::Vec::Magnitude(movement->MoveDirection()) * movement->AccelerationMultiplier(), 0.0f, 1.0f);
    const float multiplier = movement->IsSprinting() ? _sprintMultiplier : DEFAULT_MULTIPLIER;
    // With the default fields, t = 0.5 gives 0.1 + 0.5 * 0.4 = 0.3 particles per unit, doubled to
    // 0.6 while sprinting.
    particles->SetRateOverDistance(
        engine::MinMaxCurve((_minSpeedEmission + t * (_maxSpeedEmission - _minSpeedEmission)) * multiplier));
    // The sprint factor is not applied here: at t = 0.5 the defaults give sizes from 0.2 to 0.65,
    // sprinting or not.
    particles->SetStartSize(
        engine::MinMaxCurve(_minSpeedSizeRange.x + t * (_maxSpeedSizeRange.x - _minSpeedSizeRange.x),
                            _minSpeedSizeRange.y + t * (_maxSpeedSizeRange.y - _minSpeedSizeRange.y)));
}

void MovementSmoke::OnMovementLogicEnabled(engine::Object&)
{
    if (engine::ParticleSystem* particles = _particles.Get())
        particles->Play();
}

void MovementSmoke::OnMovementLogicDisabled(engine::Object&)
{
    if (engine::ParticleSystem* particles = _particles.Get())
        particles->Stop();
}

void MovementSmoke::OnDestroy()
{
    if (!_subscribed)
        return;
    _subscribed = false;
    // The movement may be gone before this component; then there is nothing to remove the handlers
    // from.
    if (CharacterMovementBase* movement = _movement.Get())
    {
        movement->LogicBecameEnabled().Remove<&MovementSmoke::OnMovementLogicEnabled>(*this);
        movement->LogicBecameDisabled().Remove<&MovementSmoke::OnMovementLogicDisabled>(*this);
    }
}

void MovementSmoke::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_particles", _particles);
    visitor("_movement", _movement);
    visitor("_minSpeedEmission", _minSpeedEmission);
    visitor("_maxSpeedEmission", _maxSpeedEmission);
    visitor("_sprintMultiplier", _sprintMultiplier);
    visitor("_minSpeedSizeRange", _minSpeedSizeRange);
    visitor("_maxSpeedSizeRange", _maxSpeedSizeRange);
}

} // namespace Quorvane::Characters::Visual
