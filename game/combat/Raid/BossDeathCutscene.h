#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "game/characters/Characters/Contracts/ICharacterDataUser.h"

namespace engine
{
class GameObject;
class ParticleSystem;
} // namespace engine

namespace Quorvane::Audio
{
class IGlobalAudioPlayer;
}

namespace Quorvane::CameraStuff
{
class ICameraController;
}

namespace Quorvane::Combat::Health
{
class IDamageable;
}

namespace Quorvane::Core::Sounds
{
class SoundData;
}

namespace Quorvane::Environment::Raid
{

class PushCharactersAwayZone;

// The boss's fall, an add-on of the boss: timed impacts shake the camera, sound and burst, everyone near is
// knocked away (never the boss), and a blocker takes the place of the body.
class BossDeathCutscene final : public engine::Component, public Characters::ICharacterDataUser
{
public:
    struct DeathImpact
    {
        // [Units: s] after the death
        float DelayBeforePlay = 0.0f;
        engine::Ref<Core::Sounds::SoundData> Sound;
        float ShakePower = 3.0f;
        // [Units: s]
        float ShakeDuration = 0.2f;
        engine::Ref<engine::ParticleSystem> Particles;
        // In the boss's local space.
        engine::Vector3 LocalPositionOffset{};

        void Reflect(engine::FieldVisitor& visitor);
    };

    void SetNewCharacter(Characters::Character& character) override;
    // Takes the camera and the audio player from the scene and project services.
    void Initialize() override;
    void OnLogicEnabled() override {}
    void OnLogicDisabled() override {}
    void Construct(CameraStuff::ICameraController* cameraController, Audio::IGlobalAudioPlayer* globalAudioPlayer);

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void OnDestroy() override;

private:
    void OnBossDied(Combat::Health::IDamageable& damageable);
    void PlayImpact(const DeathImpact& impact);
    void PlaceCollider();

    engine::Ref<PushCharactersAwayZone> _deadPushZone;
    engine::Ref<engine::GameObject> _deadCollider;
    engine::Vector3 _colliderOffset{};
    // [Units: s] [Limit: >= 0]
    float _delayBeforeActivateCollider = 0.4f;
    DeathImpact _firstDeathImpact;
    DeathImpact _lastDeathImpact;

    engine::Ref<Characters::Character> _boss;
    engine::Ref<CameraStuff::ICameraController> _cameraController;
    engine::Ref<Audio::IGlobalAudioPlayer> _audioPlayer;
    bool _initialized = false;
};

} // namespace Quorvane::Environment::Raid
