/*
 * Requests one effect from a particle player service after a delay, then raises the end event when
 * a fixed length has passed. The first PlayAnimation looks the service up and keeps it, while
 * every play resets the playing flag and both clocks. Nothing is read back from the player, so the
 * piece ends on time even without one.
 */
#include "game/economy/Tiles/Animations/ParticlesInstancedAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/serialize/FieldType.h"
#include "game/core/ServiceLocator/LevelServices.h"
#include "game/core/VFX/Contracts/IInstancedParticlesPlayer.h"

#include <limits>

namespace Quorvane::Tiles::Animations
{

engine::Vector3 ParticlesInstancedAnimation::Position() const
{
    return GetTransform().Position();
}

void ParticlesInstancedAnimation::SetPosition(const engine::Vector3& position)
{
    GetTransform().SetPosition(position);
}

void ParticlesInstancedAnimation::PlayAnimation()
{
    // The flag, not the reference, marks the lookup as done, so it is not repeated even if it
    // yields no player.
    if (!_constructed)
    {
        _constructed = true;
        _particlesPlayer.Reset(Core::LevelServices::GetService<VFX::IInstancedParticlesPlayer>());
    }
    _particlesIsPlaying = false;
    // At most the smallest positive float counts as no delay: it plays in this call, not a frame later.
    if (_totalDelay <= std::numeric_limits<float>::denorm_min())
        Play();
    _delayPassedTime = 0.0f;
    _passedTime = 0.0f;
}

void ParticlesInstancedAnimation::UpdateAnimation(float deltaTime)
{
    _delayPassedTime += deltaTime;
    if (_delayPassedTime < _totalDelay)
        return;
    // Reached on every frame after the delay; the flag keeps it to one request per play.
    if (!_particlesIsPlaying)
        Play();
    _passedTime += deltaTime;
    if (_passedTime > _particlesAnimationLenght)
        InvokeAnimationEnded();
}

void ParticlesInstancedAnimation::Play()
{
    _particlesIsPlaying = true;
    GetGameObject().SetActive(true);
    if (VFX::IInstancedParticlesPlayer* player = _particlesPlayer.Get())
    {
        // The pose is read at the moment of the request, so a move made during the delay counts
        // and a later one is not passed on.
        const engine::Transform& own = GetTransform();
        player->PlayParticles(_particlesToPlay, own.Position(), own.Rotation(), own.LossyScale());
    }
}

void ParticlesInstancedAnimation::Reflect(engine::FieldVisitor& visitor)
{
    CustomAnimation::Reflect(visitor);
    visitor("_particlesAnimationLenght", _particlesAnimationLenght);
    visitor("_particlesToPlay", _particlesToPlay);
}

} // namespace Quorvane::Tiles::Animations
