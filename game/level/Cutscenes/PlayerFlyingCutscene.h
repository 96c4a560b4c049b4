#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/core/Animations/Contracts/UberTransformLocalAnimation.h"

#include <vector>

namespace engine
{
class ParticleSystem;
class Transform;
} // namespace engine

namespace Quorvane::Audio
{
class IGlobalAudioPlayer;
}

namespace Quorvane::CameraStuff
{
class ICameraController;
}

namespace Quorvane::Characters
{
class Player;
}

namespace Quorvane::Core::Sounds
{
class SoundData;
}

namespace Quorvane::Level::Cutscenes
{

// The intro's hero thrown through the air into the water. StartPlayerFlying switches his logic off (his animator
// driver stays on), plays "Flying", turns him away from `_targetPoint`'s forward direction, hides his hand
// weapon if he holds one and flies him along `_flyAnimation` (curves, time range and channels as the designer
// set them) to the water point; the landing (HitWater) splashes, shakes the camera, plays "Drown" and raises
// PlayerHitWater; from then on he drifts backwards along the water point's forward direction at `_swimSpeed`
// until EndPlayerSwim.
class PlayerFlyingCutscene final : public engine::Component
{
public:
    void Construct(CameraStuff::ICameraController* cameraController, Audio::IGlobalAudioPlayer* audioPlayer);
    // The flight aims at the water point; particles stopped, no per-frame work. Without a water point it is a
    // configuration error naming the field.
    void Initialize();

    void StartPlayerFlying(Characters::Player& player);
    // The landing: ends the flight where it is; once.
    void HitWater();
    // Per-frame work off: the hero no longer drifts.
    void EndPlayerSwim();

    // Null until the flight starts.
    Characters::Player* FlyingPlayer() const;
    bool IsInitialized() const { return _initialized; }
    bool IsSwimming() const { return _isSwimming; }
    const Helpers::UberTransformLocalAnimation& FlyAnimation() const { return _flyAnimation; }

    engine::Event<> PlayerHitWater;

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void Update() override;

private:
    // Of the hero drifting after the landing. [Units: wu/s]
    float _swimSpeed = 2.0f;
    // The water point: where the flight ends; its forward direction sets the hero's facing and drift.
    engine::Ref<engine::Transform> _targetPoint;
    float _cameraShakePower = 4.0f;
    // [Units: s]
    float _shakeTime = 0.2f;
    engine::Ref<Core::Sounds::SoundData> _waterHitSound;
    // Follows the hero from the landing on.
    engine::Ref<engine::ParticleSystem> _rippleParticles;
    std::vector<engine::Ref<engine::ParticleSystem>> _waterSplashParticles;
    Helpers::UberTransformLocalAnimation _flyAnimation;

    engine::Ref<CameraStuff::ICameraController> _cameraController;
    engine::Ref<Audio::IGlobalAudioPlayer> _audioPlayer;
    engine::Ref<Characters::Player> _player;
    bool _isSwimming = false;
    bool _initialized = false;
};

} // namespace Quorvane::Level::Cutscenes
