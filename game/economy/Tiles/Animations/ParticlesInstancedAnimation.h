#pragma once

#include "engine/core/Ref.h"
#include "game/core/VFX/Contracts/ParticlesType.h"
#include "game/economy/Tiles/Animations/CustomAnimation.h"

namespace Quorvane::VFX
{
class IInstancedParticlesPlayer;
}

namespace Quorvane::Tiles::Animations
{

// Asks the scene's pooled particle player for one effect at its own pose once its delay has passed, and ends a
// fixed length after that.
class ParticlesInstancedAnimation final : public CustomAnimation
{
public:
    void PlayAnimation() override;
    void UpdateAnimation(float deltaTime) override;
    void CompleteImmediate() override { InvokeAnimationEnded(); }
    engine::Transform& Transform() const override { return GetTransform(); }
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
    VFX::ParticlesType _particlesToPlay = VFX::ParticlesType::None;
    engine::Ref<VFX::IInstancedParticlesPlayer> _particlesPlayer;
    bool _constructed = false;
    bool _particlesIsPlaying = false;
    float _totalDelay = 0.0f;
    float _delayPassedTime = 0.0f;
    float _passedTime = 0.0f;
};

} // namespace Quorvane::Tiles::Animations
