#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine
{
class GameObject;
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

namespace Quorvane::Environment::Projectiles
{
class ICombatStuffCreator;
}

namespace Quorvane::Triggers
{
class PlayerTrigger;
}

namespace Quorvane::Level::Intro
{

// A fireball shuts a side gate: the first time the hero walks into `_startTrigger` one flies, with its sound,
// from the start point to the target point; where it lands the particles play, the hit sounds, the camera shakes
// and the block collider comes on. Until then the collider is off and the particles stopped and cleared.
class BlockGatesCutscene final : public engine::Component
{
public:
    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    // Without its trigger, collider or either point, or in a scene without the audio player, the camera rig or
    // the combat-stuff creator, it is a configuration error.
    void Start() override;
    void OnDestroy() override;

private:
    void OnEntered(Characters::Player& hero);
    void OnFireballLanded();

    engine::Ref<Triggers::PlayerTrigger> _startTrigger;
    engine::Ref<engine::GameObject> _blockCollider;
    std::vector<engine::Ref<engine::ParticleSystem>> _particlesToPlay;
    engine::Ref<engine::Transform> _startProjectilePoint;
    engine::Ref<engine::Transform> _targetProjectilePoint;
    engine::Ref<Core::Sounds::SoundData> _startFlySound;
    engine::Ref<Core::Sounds::SoundData> _hitSound;
    // [Limit: > 0; 0 or less shakes not]
    float _cameraShakePower = 7.0f;
    // [Units: s] [Limit: > 0]
    float _shakeTime = 0.5f;
    engine::Ref<Audio::IGlobalAudioPlayer> _globalAudioPlayer;
    engine::Ref<Environment::Projectiles::ICombatStuffCreator> _combatStuffCreator;
    engine::Ref<CameraStuff::ICameraController> _cameraController;
};

} // namespace Quorvane::Level::Intro
