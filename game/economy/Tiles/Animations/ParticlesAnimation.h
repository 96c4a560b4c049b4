#pragma once

#include "engine/core/Ref.h"
#include "game/economy/Tiles/Animations/CustomAnimation.h"

namespace engine
{
class ParticleSystem;
}

namespace Quorvane::Tiles::Animations
{

// Plays a particle system of the scene once its delay has passed, and ends a fixed length after that.
class ParticlesAnimation final : public CustomAnimation
{
public:
    void PlayAnimation() override;
    void UpdateAnimation(float deltaTime) override;
    void CompleteImmediate() override { InvokeAnimationEnded(); }
    // The particle system's node; the piece's own without one.
    engine::Transform& Transform() const override;
    engine::Vector3 Position() const override;
    void SetPosition(const engine::Vector3& position) override;

    bool ParticlesIsPlaying() const { return _particlesIsPlaying; }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void OnInitialized(float delay) override { _totalDelay = delay; }

private:
    void Play();

    // [Units: s]
    float _particlesAnimationLenght = 1.0f;
    engine::Ref<engine::ParticleSystem> _particlesToPlay;
    bool _particlesIsPlaying = false;
    float _totalDelay = 0.0f;
    float _delayPassedTime = 0.0f;
    float _passedTime = 0.0f;
};

} // namespace Quorvane::Tiles::Animations
