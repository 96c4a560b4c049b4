/*
 * Waits out a delay, then activates the object and plays a particle system, and raises the end
 * event once a fixed length has passed. PlayAnimation resets the state; UpdateAnimation runs one
 * clock for the delay and one for the length. The length alone decides the end, not the state of
 * the particles.
 */
#include "game/economy/Tiles/Animations/ParticlesAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/serialize/FieldType.h"

#include <limits>

namespace Quorvane::Tiles::Animations
{

engine::Transform& ParticlesAnimation::Transform() const
{
    if (const engine::ParticleSystem* particles = _particlesToPlay.Get())
        return particles->GetTransform();
    return GetTransform();
}

engine::Vector3 ParticlesAnimation::Position() const
{
    return Transform().Position();
}

void ParticlesAnimation::SetPosition(const engine::Vector3& position)
{
    Transform().SetPosition(position);
}

void ParticlesAnimation::PlayAnimation()
{
    _particlesIsPlaying = false;
    if (engine::ParticleSystem* particles = _particlesToPlay.Get())
        particles->Stop(true, engine::ParticleSystemStopBehavior::StopEmitting);
    // At most the smallest positive float counts as no delay: it plays in this call, not a frame later.
    if (_totalDelay <= std::numeric_limits<float>::denorm_min())
        Play();
    _delayPassedTime = 0.0f;
    _passedTime = 0.0f;
}

void ParticlesAnimation::UpdateAnimation(float deltaTime)
{
    _delayPassedTime += deltaTime;
    if (_delayPassedTime < _totalDelay)
        return;
    if (!_particlesIsPlaying)
        Play();
    // The frame that completes the delay counts in full: with a delay of 0.5 and frames of 0.2,
    // the third frame reaches 0.6, plays, and already adds 0.2 here.
    _passedTime += deltaTime;
    // The clock does not stop itself: the caller has to drop the piece on this event, or the next
    // update raises it again.
    if (_passedTime > _particlesAnimationLenght)
        InvokeAnimationEnded();
}

void ParticlesAnimation::Play()
{
    _particlesIsPlaying = true;
    GetGameObject().SetActive(true);
    if (engine::ParticleSystem* particles = _particlesToPlay.Get())
        particles->Play(true);
}

void ParticlesAnimation::Reflect(engine::FieldVisitor& visitor)
{
    CustomAnimation::Reflect(visitor);
    visitor("_particlesAnimationLenght", _particlesAnimationLenght);
    visitor("_particlesToPlay", _particlesToPlay);
}

} // namespace Quorvane::Tiles::Animations
